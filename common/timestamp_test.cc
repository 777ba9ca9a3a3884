#include "common/timestamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "tests/support/fake_console.h"

namespace common {
namespace {

using testing_support::LocalTime;

TEST(TimestampTest, FormatsTheDosStyleLine) {
  EXPECT_EQ(TimestampLine(LocalTime(1996, 6, 1, 6, 9, 5, 0)),
            "Sat Jun 01 09:05:00 1996\n");
  EXPECT_EQ(TimestampLine(LocalTime(1997, 3, 6, 4, 14, 20, 0)),
            "Thu Mar 06 14:20:00 1997\n");
  EXPECT_EQ(TimestampLine(LocalTime(2026, 12, 31, 4, 23, 59, 59)),
            "Thu Dec 31 23:59:59 2026\n");
}

TEST(TimestampTest, SystemClockGivesALineOf24Characters) {
  SystemClock clock;
  std::string line = TimestampLine(clock.Now());
  // The 24 characters of the test's name, and the newline.
  EXPECT_EQ(line.size(), 25u);
  EXPECT_EQ(line.back(), '\n');
}

// SOURCE_DATE_EPOCH, where it holds a count of seconds, rules, in UTC;
// anything else leaves the machine's clock.
TEST(TimestampTest, ReproducibleClockTakesSourceDateEpoch) {
  struct Case {
    const char* epoch;
    const char* line;  // nullptr: the machine's clock
  } cases[] = {
      {"0", "Thu Jan 01 00:00:00 1970\n"},
      {"951782400", "Tue Feb 29 00:00:00 2000\n"},
      {"1766534400", "Wed Dec 24 00:00:00 2025\n"},
      {"2147483648", "Tue Jan 19 03:14:08 2038\n"},  // past 32 bits
      {"1099511627776", "Mon Feb 20 00:36:16 36812\n"},
      {"1099511627777", nullptr},  // past 2^40 seconds
      {"", nullptr},
      {"12x", nullptr},
      {"-5", nullptr},
  };
  for (const Case& c : cases) {
    setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
    const std::tm now = ReproducibleClock().Now();
    if (c.line != nullptr) {
      EXPECT_EQ(TimestampLine(now), c.line) << c.epoch;
    } else {
      EXPECT_GE(now.tm_year + 1900, 2026) << c.epoch;
    }
  }
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GE(ReproducibleClock().Now().tm_year + 1900, 2026);
}

// The count of seconds is digits alone and at most the latest the clock
// takes: the most a time_t of 32 bits or of 64 bits holds, whatever the
// time_t of the machine the test runs on.
TEST(TimestampTest, EpochSecondsHoldInEachWidth) {
  constexpr int64_t k32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t k64 = std::numeric_limits<int64_t>::max();
  const struct {
    const char* text;
    int64_t latest;
    std::optional<int64_t> seconds;
  } cases[] = {
      {"2147483647", k32, k32},
      {"2147483648", k32, std::nullopt},
      {"21474836470", k32, std::nullopt},
      {"4294967297", k32, std::nullopt},  // 2^32 + 1: no wrap to 1
      {"0000000000000000000000001", k32, 1},
      {"2147483648", k64, int64_t{2147483648}},
      {"9223372036854775807", k64, k64},
      {"9223372036854775808", k64, std::nullopt},
      {"99999999999999999999", k64, std::nullopt},
      {"3", 3, 3},
      {"5", 3, std::nullopt},
      {"10", 9, std::nullopt},
      {"", k64, std::nullopt},
      {" 5", k64, std::nullopt},
      {"+5", k64, std::nullopt},
      {"-5", k64, std::nullopt},
      {"5 ", k64, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EpochSeconds(c.text, c.latest), c.seconds)
        << c.text << " up to " << c.latest;
  }
  EXPECT_EQ(EpochSeconds(nullptr, k64), std::nullopt);
}

}  // namespace
}  // namespace common
