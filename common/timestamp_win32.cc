/*
 * Reads the local time and converts to UTC with the Microsoft runtime's localtime_s and gmtime_s,
 * which take the destination first.
 */
#include "common/timestamp.h"

namespace common {

std::tm SystemClock::Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return local;
}

std::tm UtcTime(std::time_t seconds) {
  std::tm utc{};
  gmtime_s(&utc, &seconds);
  return utc;
}

}  // namespace common
