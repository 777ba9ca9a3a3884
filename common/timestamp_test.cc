/*
 * Pins the exact text of the timestamp line and the rule by which the reproducible clock picks its
 * source. The expected lines hold UTC times, so they don't depend on the machine's time zone.
 */
#include "common/timestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
      // The year tells the two sources apart: "12x" read as 12 would give 1970, and "-5" would
      // give 1969. The machine's clock must stand in 2026 or later.
      EXPECT_GE(now.tm_year + 1900, 2026) << c.epoch;
    }
  }
  // Clears the variable for later tests, and sets up the last case, in which it is not set at all.
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GE(ReproducibleClock().Now().tm_year + 1900, 2026);
}

}  // namespace
}  // namespace common
