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

}  // namespace
}  // namespace xc4000
