/*
 * Checks how CLB words, edge words and driver words become numbers, and which failure a bad word
 * raises. Row and column cases share one table: a wrapper turns the thrown failure into a marker
 * value, so good and bad words are compared the same way.
 */
#include "talven/record_fields.h"

#include <gtest/gtest.h>

#include "common/failure.h"

namespace talven {
namespace {

constexpr int kBad = -1000;

// Runs |f| and gives kBad when it throws. The marker lies outside 1..grid, so it cannot be
// mistaken for a row or column that was read.
template <typename F>
int32_t OrBad(F f) {
  try {
    return f();
  } catch (const common::Failure& failure) {
    EXPECT_EQ(failure.text(), kFormatError);
    EXPECT_EQ(failure.status(), 1);
    return kBad;
  }
}

// R65537 would pass as row 1 if it were cut to 16 bits before the range check. In RC5 no digit
// follows the R, which reads as 0 and is refused, while the column 5 is still found.
TEST(RecordFieldsTest, ReadsRowAndColumn) {
  struct Case {
    const char* clb;
    int grid;
    int32_t row, col;
  } cases[] = {
      {"R3C12", 14, 3, 12},
      {"C12R3", 14, 3, 12},
      {"R3", 14, 3, kBad},
      {"R0C1", 14, kBad, 1},
      {"RC5", 14, kBad, 5},
      {"r3c12", 14, kBad, kBad},
      {"R+3C4", 14, 3, 4},
      {"R-1C2", 14, kBad, 2},
      {"R10C10", 10, 10, 10},
      {"R11C1", 10, kBad, 1},
      {"R1C11", 10, 1, kBad},
      {"R14C14", 14, 14, 14},
      {"R15C14", 14, kBad, 14},
      {"R65537C1", 14, kBad, 1},
      {"R99999999C1", 14, kBad, 1},
      {"R3xC4y", 14, 3, 4},
      {"R000000003C1", 14, kBad, 1},  // only eight characters are read
      {"R00000003C1", 14, 3, 1},
      {"R1C1000000000000000000000000000000000000000", 14, 1, kBad},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OrBad([&] { return row(c.clb, c.grid); }), c.row) << c.clb;
    EXPECT_EQ(OrBad([&] { return col(c.clb, c.grid); }), c.col) << c.clb;
  }
}

TEST(RecordFieldsTest, EdgeAndDriverWords) {
  EXPECT_EQ(GetEdge("T"), 0);
  EXPECT_EQ(GetEdge("R"), 1);
  EXPECT_EQ(GetEdge("B"), 2);
  EXPECT_EQ(GetEdge("L"), 3);
  EXPECT_EQ(GetIo("IO1"), 0);
  EXPECT_EQ(GetIo("IO2"), 1);
  EXPECT_EQ(GetIo("LOG"), 2);
  for (const char* word : {"t", "TOP", "", "TT"}) {
    try {
      GetEdge(word);
      // Reached when no failure was thrown; without it a word wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << word;
    } catch (const common::Failure& failure) {
      EXPECT_EQ(failure.text(),
                " Input file format error ![CLB Edge code incorrect]");
    }
  }
  for (const char* word : {"io1", "IO3", "LOGIC", ""}) {
    try {
      GetIo(word);
      ADD_FAILURE() << word;
    } catch (const common::Failure& failure) {
      EXPECT_EQ(failure.text(),
                " Input file format error ![IO1/IO2 code incorrect]");
    }
  }
}

}  // namespace
}  // namespace talven
