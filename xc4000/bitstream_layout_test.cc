#include "xc4000/bitstream_layout.h"

#include <gtest/gtest.h>

namespace xc4000 {
namespace {

// The XC4003's 428 frames of 126 bits stand from position 40 to 53967, its
// postamble from 53968 to 53975; the XC4005's 572 frames of 166 bits up to
// 94991, its postamble to 94999.
TEST(BitstreamLayoutTest, FramesAndRegionsOfPositions) {
  EXPECT_FALSE(FrameOf(kXC4003, 39));
  EXPECT_EQ(FrameOf(kXC4003, 40)->frame, 0u);
  EXPECT_EQ(FrameOf(kXC4003, 47407)->frame, 375u);
  EXPECT_EQ(FrameOf(kXC4003, 47407)->offset, 117u);
  EXPECT_EQ(FrameOf(kXC4003, 53967)->frame, 427u);
  EXPECT_EQ(FrameOf(kXC4003, 53967)->offset, 125u);
  EXPECT_FALSE(FrameOf(kXC4003, 53968));
  EXPECT_EQ(FrameOf(kXC4005, 94991)->frame, 571u);
  EXPECT_EQ(FrameOf(kXC4005, 94991)->offset, 165u);
  struct Case {
    const Device* device;
    uint64_t position;
    const char* region;
  } cases[] = {
      {&kXC4003, 0, "header"},        {&kXC4003, 39, "header"},
      {&kXC4003, 40, "frame"},        {&kXC4003, 53967, "frame"},
      {&kXC4003, 53968, "postamble"}, {&kXC4003, 53975, "postamble"},
      {&kXC4003, 53976, "fill"},      {&kXC4003, 94991, "fill"},
      {&kXC4005, 94991, "frame"},     {&kXC4005, 94992, "postamble"},
      {&kXC4005, 94999, "postamble"}, {&kXC4005, 95000, "fill"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(RegionName(RegionOf(*c.device, c.position)), c.region)
        << c.device->name << " " << c.position;
  }
}

TEST(BitstreamLayoutTest, DevicesByName) {
  EXPECT_EQ(kXC4003.total(), 53976u);
  EXPECT_EQ(kXC4005.total(), 95000u);
  EXPECT_EQ(FindDevice("xc4005"), &kXC4005);
  EXPECT_EQ(FindDevice("XC4003"), &kXC4003);
  EXPECT_EQ(FindDevice("XC4010"), nullptr);
  EXPECT_EQ(FindDevice(""), nullptr);
}

// The header of the XC4003 bitstream with a length count of 53976, read
// from its bit characters, and the first bit of each kind of break.
TEST(BitstreamLayoutTest, HeaderFieldsAndWhereTheHeaderBreaks) {
  auto bits_of = [](const std::string& text) {
    return HeaderBitsOf([&](int i) { return text[i] - '0'; });
  };
  const std::string good =
      "11111111"
      "0010"
      "000000001101001011011000"
      "1111";
  const HeaderFields read = ReadHeader(bits_of(good));
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.length_count, 53976u);
  struct Case {
    int flipped;  // the bit turned round
    int broken_at;
  } cases[] = {{0, -1},  {7, -1},  {8, 8},   {10, 10}, {11, 11},
               {12, -1}, {35, -1}, {36, 36}, {39, 39}};
  for (const Case& c : cases) {
    std::string text = good;
    text[c.flipped] = text[c.flipped] == '0' ? '1' : '0';
    const HeaderFields fields = ReadHeader(bits_of(text));
    EXPECT_EQ(fields.broken_at, c.broken_at) << c.flipped;
    EXPECT_EQ(fields.fault == nullptr, c.broken_at < 0) << c.flipped;
  }
  // quendar's reading of a count three bits later.
  EXPECT_EQ(HeaderField(bits_of(good), 15, 24), (53976u << 3 & 0xffffff) | 0x7);
}

}  // namespace
}  // namespace xc4000
