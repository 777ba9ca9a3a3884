#include "common/timestamp.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(line.size(), 25u);
  EXPECT_EQ(line.back(), '\n');
}

}  // namespace
}  // namespace common
