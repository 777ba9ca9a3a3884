#include "common/timestamp.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "common/format.h"

namespace common {

std::optional<int64_t> EpochSeconds(const char* text, int64_t latest) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  int64_t seconds = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    const int digit = *c - '0';
    if (seconds > latest / 10 ||
        (seconds == latest / 10 && digit > latest % 10)) {
      return std::nullopt;
    }
    seconds = seconds * 10 + digit;
  }
  return seconds;
}

std::tm ReproducibleClock::Now() {
  // Digits alone, as the convention has it; anything else is no date, and
  // so is a count past what time_t holds (2038 where it has 32 bits) or
  // past 2^40 seconds (the year 36812), whose year a tm still holds.
  const int64_t latest = std::min<int64_t>(
      std::numeric_limits<std::time_t>::max(), int64_t{1} << 40);
  if (const auto seconds =
          EpochSeconds(std::getenv("SOURCE_DATE_EPOCH"), latest)) {
    return UtcTime(static_cast<std::time_t>(*seconds));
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
