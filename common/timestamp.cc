/*
 * Supplies the reproducible clock and the one-line text form of a time. The clock prefers a valid
 * SOURCE_DATE_EPOCH and falls back on the system clock.
 */
#include "common/timestamp.h"

#include <cstdlib>

#include "common/format.h"

namespace common {

std::tm ReproducibleClock::Now() {
  // Digits alone, as the convention has it; anything else is no date.
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  // A set but empty variable would otherwise pass the digit test and give second 0, in 1970.
  if (epoch != nullptr && *epoch != '\0') {
    std::time_t seconds = 0;
    bool digits = true;
    for (const char* c = epoch; *c != '\0' && digits; ++c) {
      // The bound is tested before each further digit, so the count stays below about 1.1e13 and
      // cannot overflow 64 bits. For "12x" the x ends the loop and the system clock is used.
      digits = *c >= '0' && *c <= '9' && seconds < (std::time_t{1} << 40);
      seconds = seconds * 10 + (*c - '0');
    }
    if (digits) return UtcTime(seconds);
  }
  return SystemClock().Now();
}

std::string TimestampLine(const std::tm& time) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed",
                                      "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr",
                                        "May", "Jun", "Jul", "Aug",
                                        "Sep", "Oct", "Nov", "Dec"};
  const char* day =
      time.tm_wday >= 0 && time.tm_wday < 7 ? kDays[time.tm_wday] : "???";
  const char* month =
      time.tm_mon >= 0 && time.tm_mon < 12 ? kMonths[time.tm_mon] : "???";
  return Format("%s %s %02d %02d:%02d:%02d %4d\n", day, month, time.tm_mday,
                time.tm_hour, time.tm_min, time.tm_sec, time.tm_year + 1900);
}

}  // namespace common
