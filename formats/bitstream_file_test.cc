#include "formats/bitstream_file.h"

#include <gtest/gtest.h>

#include <string>

namespace formats {
namespace {

struct FormatFacts {
  FileFormat format;
  const char* name;
  const char* description;
  const char* path;  // a file name of it, its extension in another case
  BitOrder written;
  bool prom;
  bool binary;
};

const FormatFacts kFacts[] = {
    {FileFormat::kRbt, "rbt", "rawbits (.rbt)", "a/b.RBT", BitOrder::kMsbFirst,
     false, false},
    {FileFormat::kBit, "bit", ".bit", "b.Bit", BitOrder::kMsbFirst, false,
     true},
    {FileFormat::kBin, "bin", "binary (.bin)", "b.BIN", BitOrder::kMsbFirst,
     false, true},
    {FileFormat::kMcs, "mcs", "Intel MCS-86 (.mcs)", "dir.x/b.MCS",
     BitOrder::kLsbFirst, true, false},
    {FileFormat::kExo, "exo", "Motorola EXORmacs (.exo)", "b.EXO",
     BitOrder::kLsbFirst, true, false},
    {FileFormat::kTek, "tek", "Tektronix hex (.tek)", "b.Tek",
     BitOrder::kLsbFirst, true, false},
    {FileFormat::kHex, "hex", "bare hex digits (.hex)", "c:\\fw\\b.HEX",
     BitOrder::kLsbFirst, true, false},
    {FileFormat::kC, "c", "C array", "fw/board.H", BitOrder::kMsbFirst, false,
     false},
};

TEST(BitstreamFileTest, EachFormatsNamesAndOrder) {
  for (const FormatFacts& f : kFacts) {
    SCOPED_TRACE(f.name);
    EXPECT_STREQ(FormatName(f.format), f.name);
    EXPECT_STREQ(FormatDescription(f.format), f.description);
    EXPECT_EQ(FormatNamed(f.name), f.format);
    EXPECT_EQ(FormatOfPath(f.path), f.format);
    EXPECT_EQ(WrittenOrder(f.format), f.written);
    EXPECT_EQ(IsPromFormat(f.format), f.prom);
    EXPECT_EQ(IsBinaryFormat(f.format), f.binary);
  }
  EXPECT_EQ(FormatOfPath("board.c"), FileFormat::kC);
  EXPECT_EQ(FormatNamed("h"), std::nullopt);
  EXPECT_EQ(FormatNamed("MCS"), std::nullopt);
  EXPECT_EQ(FormatOfPath("dir.mcs/board"), std::nullopt);
  EXPECT_EQ(FormatOfPath("board.txt"), std::nullopt);
}

TEST(BitstreamFileTest, ListsOfFormatsForUsageAndHelp) {
  EXPECT_EQ(InputFormatNames(), "rbt, bit, bin, mcs, exo, tek or hex");
  EXPECT_EQ(OutputFormatNames(), "rbt, bit, bin, mcs, exo, tek, hex or c");
  EXPECT_EQ(FormatExtensions(), ".rbt .bit .bin .mcs .exo .tek .hex .c .h");
}

}  // namespace
}  // namespace formats
