#include "xc4000/decoder_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace xc4000 {
namespace {

struct Expected {
  const Device* device;
  int row, col;  // counted from 1
  int nedge, nio, line;
  BitBytes bit0, bit1;
};

bool operator==(const BitBytes& a, const BitBytes& b) {
  return a.byteoffseth == b.byteoffseth && a.byteoffsetl == b.byteoffsetl &&
         a.bitoffset == b.bitoffset;
}

// Every line of the golden table of connections and their two bits.
TEST(BitPositionTest, GoldenTable) {
  std::ifstream table(XC4000_TESTDATA "/bit_positions.txt");
  ASSERT_TRUE(table.good());
  int checked = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string device, clb, edge, driver;
    int decoder_line = 0;
    char colon = 0;
    fields >> device >> clb >> edge >> driver >> decoder_line >> colon;
    int bytes[6];
    for (int& byte : bytes) fields >> std::hex >> byte;
    ASSERT_TRUE(fields && colon == ':') << line;
    const Device& chip = *FindDevice(device);
    int row = 0, col = 0;
    ASSERT_EQ(std::sscanf(clb.c_str(), "R%dC%d", &row, &col), 2) << line;
    RecordBits bits = ComputeRecordBits(chip, row - 1, col - 1, *EdgeCode(edge),
                                        *DriverCode(driver), decoder_line);
    const int got[6] = {bits.bit0.byteoffseth, bits.bit0.byteoffsetl,
                        bits.bit0.bitoffset,   bits.bit1.byteoffseth,
                        bits.bit1.byteoffsetl, bits.bit1.bitoffset};
    EXPECT_TRUE(std::equal(got, got + 6, bytes)) << line;
    ++checked;
  }
  EXPECT_EQ(checked, 2 * 2 * 48 + (10 + 10) + (14 + 14));
}

TEST(BitPositionTest, WorkedExamples) {
  const Expected cases[] = {
      {&kXC4003, 1, 1, 0, 2, 1, {0x16, 0xf6, 0x46}, {0x16, 0xf6, 0x45}},
      {&kXC4005, 14, 3, 1, 1, 3, {0x00, 0x98, 0x85}, {0x00, 0x98, 0x84}},
      {&kXC4003, 5, 10, 3, 0, 4, {0x1a, 0x04, 0x00}, {0x1a, 0x04, 0x01}},
      {&kXC4005, 2, 7, 2, 2, 2, {0x18, 0xbe, 0x42}, {0x18, 0xbe, 0x43}},
      // bit0 and bit1 in consecutive bytes
      {&kXC4003, 1, 1, 0, 0, 3, {0x17, 0x25, 0x07}, {0x17, 0x26, 0x00}},
  };
  for (const Expected& c : cases) {
    RecordBits bits = ComputeRecordBits(*c.device, c.row - 1, c.col - 1,
                                        c.nedge, c.nio, c.line);
    EXPECT_TRUE(bits.bit0 == c.bit0) << c.device->name << " R" << c.row;
    EXPECT_TRUE(bits.bit1 == c.bit1) << c.device->name << " R" << c.row;
  }
}

// Recomputes a bit's position in the bitstream from its three bytes.
int32_t TotalBit(const BitBytes& b) {
  return (b.byteoffseth * 256 + b.byteoffsetl) * 8 + (b.bitoffset & 7);
}

// Top and bottom ignore the row, right and left ignore the column.
TEST(BitPositionTest, AnchorsFollowTheEdge) {
  for (const Device* device : {&kXC4003, &kXC4005}) {
    for (int line = 1; line <= 4; ++line) {
      for (int nio = 0; nio < 3; ++nio) {
        for (int nedge : {0, 2}) {
          RecordBits a = ComputeRecordBits(*device, 0, 3, nedge, nio, line);
          RecordBits b =
              ComputeRecordBits(*device, device->grid - 1, 3, nedge, nio, line);
          EXPECT_TRUE(a.bit0 == b.bit0 && a.bit1 == b.bit1);
        }
        for (int nedge : {1, 3}) {
          RecordBits a = ComputeRecordBits(*device, 4, 0, nedge, nio, line);
          RecordBits b =
              ComputeRecordBits(*device, 4, device->grid - 1, nedge, nio, line);
          EXPECT_TRUE(a.bit0 == b.bit0 && a.bit1 == b.bit1);
        }
      }
    }
  }
}

// The right edge anchors at frame 4, the left at column 1's frame + 36
// (402 and 546), row 1's offset (104 and 144) for both. Worked out by
// hand: IO1's line 1 bit0 lies (1, 4) from the right edge's anchor and
// (13, 4) from the left's, LOG's (1, 6) and (13, 7); a position is
// frame * BITS_PER_FRAME + offset + 40.
TEST(BitPositionTest, AnchorsOfTheRightAndLeftEdges) {
  struct Case {
    const Device* device;
    int nedge, nio;
    int32_t bit0;
  } cases[] = {
      {&kXC4003, 1, 0, 5 * 126 + 108 + 40},    // 778
      {&kXC4003, 1, 2, 5 * 126 + 110 + 40},    // 780
      {&kXC4003, 3, 0, 415 * 126 + 108 + 40},  // 52438
      {&kXC4003, 3, 2, 415 * 126 + 111 + 40},  // 52441
      {&kXC4005, 1, 0, 5 * 166 + 148 + 40},    // 1018
      {&kXC4005, 1, 2, 5 * 166 + 150 + 40},    // 1020
      {&kXC4005, 3, 0, 559 * 166 + 148 + 40},  // 92982
      {&kXC4005, 3, 2, 559 * 166 + 151 + 40},  // 92985
  };
  for (const Case& c : cases) {
    for (int col : {0, 5}) {
      const RecordBits bits =
          ComputeRecordBits(*c.device, 0, col, c.nedge, c.nio, 1);
      EXPECT_EQ(TotalBit(bits.bit0), c.bit0)
          << c.device->name << " edge " << c.nedge << " driver " << c.nio;
    }
  }
}

TEST(BitPositionTest, ThirdByteCarriesTheDriverKind) {
  for (const Device* device : {&kXC4003, &kXC4005}) {
    for (int row = 0; row < device->grid; ++row) {
      for (int col = 0; col < device->grid; ++col) {
        for (int nedge = 0; nedge < 4; ++nedge) {
          for (int nio = 0; nio < 3; ++nio) {
            for (int line = 1; line <= 4; ++line) {
              RecordBits bits =
                  ComputeRecordBits(*device, row, col, nedge, nio, line);
              const int kind[] = {0x00, 0x80, 0x40};
              for (const BitBytes& b : {bits.bit0, bits.bit1}) {
                ASSERT_EQ(b.bitoffset & 0xf8, kind[nio]);
                ASSERT_GE(b.byteoffseth, 0);
                ASSERT_LE(b.byteoffseth, device == &kXC4003 ? 26 : 46);
                ASSERT_GE(b.byteoffsetl, 0);
                ASSERT_LE(b.byteoffsetl, 255);
              }
              // bit0 and bit1 share a frame at adjacent positions.
              ASSERT_EQ(std::abs(TotalBit(bits.bit0) - TotalBit(bits.bit1)), 1);
            }
          }
        }
      }
    }
  }
}

// Across the middle of the array a column lies 37 frames from the last:
// column 6 of the XC4003 anchors at frame 185 (column 5 at 222), column 8
// of the XC4005 at 257 (column 7 at 294). LOG's top line 1 bit0 lies
// (6, 4) from the anchor, whose offset is row 1's plus 10.
TEST(BitPositionTest, MiddleOfTheArrayStepsFurther) {
  EXPECT_EQ(TotalBit(ComputeRecordBits(kXC4003, 0, 5, 0, 2, 1).bit0),
            (185 + 6) * 126 + 114 + 4 + 40);
  EXPECT_EQ(TotalBit(ComputeRecordBits(kXC4003, 0, 4, 0, 2, 1).bit0),
            (222 + 6) * 126 + 114 + 4 + 40);
  EXPECT_EQ(TotalBit(ComputeRecordBits(kXC4005, 0, 7, 0, 2, 1).bit0),
            (257 + 6) * 166 + 154 + 4 + 40);
  EXPECT_EQ(TotalBit(ComputeRecordBits(kXC4005, 0, 6, 0, 2, 1).bit0),
            (294 + 6) * 166 + 154 + 4 + 40);
}

}  // namespace
}  // namespace xc4000
