#ifndef COMMON_TIMESTAMP_H_
#define COMMON_TIMESTAMP_H_

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace common {

/// Source of the local time; tests pass a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  /// The current local date and time.
  virtual std::tm Now() = 0;
};

/// The machine's own clock, in local time.
class SystemClock : public Clock {
 public:
  std::tm Now() override;
};

/// The time that SOURCE_DATE_EPOCH names, in UTC, where it is set to a
/// count of seconds since 1970 (the reproducible-builds convention: what a
/// build makes is then the same bytes twice); the machine's local time
/// otherwise.
class ReproducibleClock : public Clock {
 public:
  std::tm Now() override;
};

/// The count of seconds that |text| gives as SOURCE_DATE_EPOCH does, where
/// it is digits alone and at most |latest|; nullopt otherwise. The clock
/// asks for no more than its time_t holds, of 32 or 64 bits.
std::optional<int64_t> EpochSeconds(const char* text, int64_t latest);

/// |seconds| since 1970, in UTC.
std::tm UtcTime(std::time_t seconds);

/// "Sat Jun 01 09:05:00 1996\n": English names, two-digit fields, the year.
std::string TimestampLine(const std::tm& time);

}  // namespace common

#endif  // COMMON_TIMESTAMP_H_
