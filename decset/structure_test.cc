#include "decset/structure.h"

#include <gtest/gtest.h>

#include "decset/problem.h"
#include "decset/scan.h"
#include "tests/support/bitstream.h"
#include "tests/support/scratch_dir.h"

namespace decset {
namespace {

using testing_support::Bitstream;
using testing_support::BitstreamShape;
using testing_support::HeaderBits;

Structure CheckText(const std::string& text,
                    const xc4000::Device* device = nullptr) {
  testing_support::ScratchDir dir;
  const std::string path = dir.Write("x.rbt", text);
  std::vector<formats::BitChar> none;
  auto reader = OpenInput(path);
  Structure s = ScanRawbits(*reader, path, device, {}, &none);
  // Messages name the file as given: keep only its last part here.
  if (s.fault_place.file == path) s.fault_place.file = "x.rbt";
  return s;
}

TEST(StructureTest, BitstreamsThatHold) {
  for (const BitstreamShape& shape :
       {BitstreamShape(), testing_support::XC4005Shape()}) {
    BitstreamShape with_fill = shape;
    with_fill.fill = 20;
    with_fill.line_end = "\n";
    for (const BitstreamShape& s : {shape, with_fill}) {
      const Structure found = CheckText(Bitstream(s));
      EXPECT_TRUE(found.ok()) << found.fault;
      EXPECT_EQ(found.layout, s.device);
      EXPECT_EQ(found.error_check, "0110");
      EXPECT_EQ(found.frames_with_other_check, 0u);
      EXPECT_TRUE(found.postamble);
      EXPECT_EQ(found.fill_bits, static_cast<uint64_t>(s.fill));
      EXPECT_EQ(found.bits, found.layout->total() + s.fill);
    }
  }
  EXPECT_EQ(xc4000::kXC4003.total(), 53976u);
  EXPECT_EQ(xc4000::kXC4005.total(), 95000u);
}

// Each fault named with its place: the line counts from the text header's
// two lines, the header bits' line, then one frame a line.
TEST(StructureTest, FaultsAndTheirPlaces) {
  struct Case {
    const char* name;
    BitstreamShape shape;
    std::string fault;
  } cases[] = {
      {"start bit",
       [] {
         BitstreamShape s;
         s.bad_start_frame = 212;
         return s;
       }(),
       "x.rbt:216:1: frame 212: start bit is 1"},
      {"postamble",
       [] {
         BitstreamShape s;
         s.bad_postamble = true;
         return s;
       }(),
       "x.rbt:432:1: the postamble is 01111110, not 01111111"},
      {"fill",
       [] {
         BitstreamShape s;
         s.fill = 10;
         s.zero_in_fill = true;
         return s;
       }(),
       "x.rbt:433:6: fill bit 53981 is 0"},
      {"cut short",
       [] {
         BitstreamShape s;
         s.cut_at = 30000;
         return s;
       }(),
       "x.rbt:241:98: cut short: the length count announces 53,976 bits; "
       "30,000 are present"},
  };
  for (const Case& c : cases) {
    const Structure s = CheckText(Bitstream(c.shape), &xc4000::kXC4003);
    EXPECT_FALSE(s.ok()) << c.name;
    EXPECT_EQ(Located(s.fault_place, s.fault), c.fault) << c.name;
  }
}

TEST(StructureTest, HeaderFaults) {
  const std::string good = Bitstream(BitstreamShape());
  std::string preamble = good;
  preamble[preamble.find("11111111") + 10] = '0';
  std::string ones = good;
  ones[ones.find("11111111") + 37] = '0';
  struct Case {
    std::string text;
    std::string fault;
  } cases[] = {
      {"text\n11111111001000\n",
       "x.rbt:2:14: the header is cut short: 14 bits of 40"},
      {preamble, "x.rbt:3:11: the preamble is not 0010"},
      {ones, "x.rbt:3:38: bits 36 to 39 are not 1111"},
  };
  for (const Case& c : cases) {
    const Structure s = CheckText(c.text);
    EXPECT_EQ(Located(s.fault_place, s.fault), c.fault);
  }
  const Structure none = CheckText("no bits at all 1111111 0");
  EXPECT_EQ(none.layout, nullptr);
  EXPECT_EQ(Located(none.fault_place, none.fault),
            "x.rbt: no dummy bits (eight 1 characters in a row)");
}

// Bits that reach the end of neither device's postamble are no bitstream
// of either, whatever else is wrong with them, unless the length count
// names the layout that they hold to where they end: that file is cut
// short.
TEST(StructureTest, AFileThatFitsNeitherDeviceSaysSo) {
  BitstreamShape shape;
  shape.cut_at = 221;
  const Structure cut = CheckText(Bitstream(shape));
  EXPECT_FALSE(cut.fits_neither);
  EXPECT_TRUE(cut.cut_short);
  EXPECT_EQ(cut.layout, &xc4000::kXC4003);
  EXPECT_EQ(cut.frames_read, 1u);
  EXPECT_FALSE(cut.all_frames);
  EXPECT_EQ(Located(cut.fault_place, cut.fault),
            "x.rbt:5:55: cut short: the length count announces 53,976 bits; "
            "221 are present");
  // A count of no layout's length.
  std::string text = Bitstream(shape);
  const size_t header = text.find(HeaderBits(53976));
  text.replace(header, xc4000::kHeaderBits, HeaderBits(100000));
  const Structure s = CheckText(text);
  EXPECT_TRUE(s.fits_neither);
  EXPECT_FALSE(s.cut_short);
  EXPECT_EQ(Located(s.fault_place, s.fault),
            "x.rbt: fits none of the layouts XC4003A (45,676 bits), XC4003 "
            "or XC4003H (53,976 bits), XC4005A (81,372 bits) and XC4005 or "
            "XC4005H (95,000 bits): 221 bits present");
  // A file that reaches the XC4003's end but not the XC4005's is an
  // XC4003 file, faults and all.
  BitstreamShape long3;
  long3.fill = 3000;
  long3.zero_in_fill = true;
  const Structure l = CheckText(Bitstream(long3));
  EXPECT_FALSE(l.fits_neither);
  EXPECT_EQ(l.layout, &xc4000::kXC4003);
  // Each member's layout is found: the A members' frames are shorter.
  for (const xc4000::Device* device : xc4000::kLayouts) {
    BitstreamShape member;
    member.device = device;
    const Structure m = CheckText(Bitstream(member));
    EXPECT_TRUE(m.ok()) << device->name << ": " << m.fault;
    EXPECT_EQ(m.layout, device);
    // Cut short, it is still told by the layout that held longest.
    member.cut_at = device->total() - 500;
    EXPECT_EQ(CheckText(Bitstream(member)).layout, device) << device->name;
  }
  // Named, the device is the one checked against.
  const Structure named = CheckText(Bitstream(shape), &xc4000::kXC4005);
  EXPECT_TRUE(named.named);
  EXPECT_FALSE(named.fits_neither);
}

TEST(StructureTest, DeviceIsTheOneTheFileFitsOrTheNearest) {
  EXPECT_EQ(CheckText(Bitstream(BitstreamShape())).layout, &xc4000::kXC4003);
  EXPECT_EQ(CheckText(Bitstream(testing_support::XC4005Shape())).layout,
            &xc4000::kXC4005);
  // Neither fits: the faults are those of the nearer length.
  BitstreamShape near5 = testing_support::XC4005Shape();
  near5.bad_start_frame = 500;
  const Structure s = CheckText(Bitstream(near5));
  EXPECT_EQ(s.layout, &xc4000::kXC4005);
  EXPECT_EQ(s.fault, "frame 500: start bit is 1");
  // A named device is checked as named.
  const Structure named =
      CheckText(Bitstream(BitstreamShape()), &xc4000::kXC4005);
  EXPECT_EQ(named.layout, &xc4000::kXC4005);
  EXPECT_FALSE(named.ok());
}

TEST(StructureTest, VaryingErrorCheckFieldsAreCounted) {
  BitstreamShape shape;
  shape.crc_frames = 12;
  const Structure s = CheckText(Bitstream(shape));
  EXPECT_TRUE(s.ok());
  EXPECT_FALSE(s.constant_check());
  EXPECT_EQ(s.error_check, "0110");
  EXPECT_EQ(s.frames_with_other_check, 12u);
}

// The bulk read, which passes over groups of data bits, finds what the
// check of every single bit finds.
TEST(StructureTest, BulkReadAgreesWithBitByBit) {
  std::vector<BitstreamShape> shapes(8, BitstreamShape());
  shapes[6].fill = 5000;
  shapes[7].fill = 5000;
  shapes[7].zero_in_fill = true;
  shapes[1].bad_start_frame = 100;
  shapes[2].crc_frames = 5;
  shapes[3].bad_postamble = true;
  shapes[4].fill = 30;
  shapes[4].zero_in_fill = true;
  shapes[5] = testing_support::XC4005Shape();
  shapes[5].cut_at = 60001;
  for (const BitstreamShape& shape : shapes) {
    const std::string text = Bitstream(shape);
    for (size_t block : {5, 64, 0}) {
      auto one = common::TextReader::FromString(text, block);
      formats::RawbitsPositions single(*one);
      ASSERT_EQ(single.FindDummyBits(), formats::DummySearch::kFound);
      StructureCheck by_bit("x.rbt", nullptr);
      formats::BitChar bit;
      Place last{"x.rbt"};
      while (single.Next(&bit)) {
        by_bit.Add(bit);
        last.line = bit.line;
        last.column = bit.column;
      }
      const Structure a = by_bit.Finish(last);

      auto two = common::TextReader::FromString(text, block);
      formats::RawbitsPositions bulk(*two);
      ASSERT_EQ(bulk.FindDummyBits(), formats::DummySearch::kFound);
      StructureCheck in_groups("x.rbt", nullptr);
      bulk.ReadAll(in_groups);
      const Structure b = in_groups.Finish(
          Place{"x.rbt", bulk.last_line(), bulk.last_column()});
      EXPECT_EQ(Located(b.fault_place, b.fault),
                Located(a.fault_place, a.fault));
      EXPECT_EQ(b.bits, a.bits);
      EXPECT_EQ(b.layout, a.layout);
      EXPECT_EQ(b.error_check, a.error_check);
      EXPECT_EQ(b.frames_with_other_check, a.frames_with_other_check);
      EXPECT_EQ(b.fill_bits, a.fill_bits);
      EXPECT_EQ(b.postamble, a.postamble);
    }
  }
}

TEST(StructureTest, CountsWithTheirThousandsMarked) {
  EXPECT_EQ(Thousands(53976), "53,976");
  EXPECT_EQ(Thousands(999), "999");
  EXPECT_EQ(Thousands(1000000), "1,000,000");
}

}  // namespace
}  // namespace decset
