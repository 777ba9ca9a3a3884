#include "formats/bitstream_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_reader.h"
#include "formats/rawbits.h"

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

// |text| as UTF-16 of the byte order |little|, the mark FF FE or FE FF
// before it when |mark|.
std::string Utf16(const std::string& text, bool little, bool mark) {
  std::string wide;
  if (mark) wide = little ? "\xff\xfe" : "\xfe\xff";
  for (char c : text) {
    wide += little ? c : '\0';
    wide += little ? '\0' : c;
  }
  return wide;
}

// The header of a rawbits file as the vendor's tools write it.
const std::string kRbtHead =
    "Xilinx ASCII Bitstream\r\nDesign name:\tx.lca\r\nBits:\t53976\r\n";
// Its first bits: dummy bits, preamble, length count 53976, 1111.
const std::string kRbtBits = "1111111100100000110100101101100011110\r\n";
const std::string kMcs = ":0E00000048656C6C6F2C20576F726C64210A7F\r\n";
// A .bit file's magic bytes, then its field a.
const std::string kBitMagic =
    std::string("\x00\x09\x0f\xf0\x0f\xf0\x0f\xf0\x0f\xf0\x00\x00\x01", 13) +
    "a";

struct DetectCase {
  const char* what;
  std::string bytes;
  std::optional<FileFormat> format;
  NoFormat none;  // when there is no format
};

template <size_t N>
void ExpectDetected(const DetectCase (&cases)[N]) {
  for (const DetectCase& c : cases) {
    const Detected found = DetectFormat(c.bytes);
    EXPECT_EQ(found.format, c.format) << c.what;
    if (!c.format) {
      EXPECT_EQ(found.none, c.none) << c.what;
    }
  }
}

// A first block of 64 KiB that holds no bit character.
const std::string kLongHead(70000, 'x');

TEST(BitstreamFileTest, DetectionTellsUtf16FromStreams) {
  const DetectCase cases[] = {
      {"rbt LE, mark", Utf16(kRbtHead + kRbtBits, true, true), std::nullopt,
       NoFormat::kUtf16},
      {"rbt LE", Utf16(kRbtHead + kRbtBits, true, false), std::nullopt,
       NoFormat::kUtf16},
      {"rbt BE, mark", Utf16(kRbtHead + kRbtBits, false, true), std::nullopt,
       NoFormat::kUtf16},
      {"rbt BE", Utf16(kRbtHead + kRbtBits, false, false), std::nullopt,
       NoFormat::kUtf16},
      {"mcs LE, mark", Utf16(kMcs, true, true), std::nullopt, NoFormat::kUtf16},
      {"mcs LE", Utf16(kMcs, true, false), std::nullopt, NoFormat::kUtf16},
      {"mcs BE, mark", Utf16(kMcs, false, true), std::nullopt,
       NoFormat::kUtf16},
      {"mcs BE", Utf16(kMcs, false, false), std::nullopt, NoFormat::kUtf16},
      {"one unit", std::string("1\0", 2), std::nullopt, NoFormat::kUtf16},
      // Streams: dummy bits, then the preamble 0010 and the length count,
      // msb first and bit-swapped.
      {"bin", std::string("\xff\x20\x0d\x2d\x8f\xff\x00\xff", 8),
       FileFormat::kBin, NoFormat::kOther},
      {"bin lsb", std::string("\xff\x04\xb0\xb4\xf1\xff\x00\xff", 8),
       FileFormat::kBin, NoFormat::kOther},
      {"bin, count 0", std::string("\xff\x20\x00\x00\x0f\x00\x00\x00", 8),
       FileFormat::kBin, NoFormat::kOther},
      {"bin of 1s", std::string(300, '\xff'), FileFormat::kBin,
       NoFormat::kOther},
      {"bin FF FF FE", "\xff\xff\xfe\xff", FileFormat::kBin, NoFormat::kOther},
      {"bit", kBitMagic + std::string("\0\x0b", 2), FileFormat::kBit,
       NoFormat::kOther},
      {"NUL bytes", std::string(8, '\0'), std::nullopt, NoFormat::kOther},
      // quendar passes over the mark as over any character that is no bit.
      {"rbt behind FF FE", "\xff\xfe" + kRbtHead + kRbtBits, FileFormat::kRbt,
       NoFormat::kOther},
      {"UTF-8 rbt", "\xef\xbb\xbf" + kRbtHead + kRbtBits, FileFormat::kRbt,
       NoFormat::kOther},
      {"UTF-8 mcs", "\xef\xbb\xbf" + kMcs, FileFormat::kMcs, NoFormat::kOther},
      {"UTF-8 hex",
       "\xef\xbb\xbf"
       "FF04 e88c\r\n",
       FileFormat::kHex, NoFormat::kOther},
  };
  ExpectDetected(cases);
}

// Text that quendar converts is rawbits, whatever stands before its dummy
// bits; text in which it finds none is no bitstream file.
TEST(BitstreamFileTest, RawbitsWhereQuendarFindsTheDummyBits) {
  const DetectCase cases[] = {
      {"NUL", std::string("Xilinx\0\r\n", 9) + kRbtBits, FileFormat::kRbt,
       NoFormat::kOther},
      {"controls", "Xilinx\a\x1b\x7f\x01\r\n" + kRbtBits, FileFormat::kRbt,
       NoFormat::kOther},
      {"long head", kLongHead + "\r\n" + kRbtBits, FileFormat::kRbt,
       NoFormat::kOther},
      {"long head, control", "\x01" + kLongHead + kRbtBits, FileFormat::kRbt,
       NoFormat::kOther},
      {"run over a CR", "Xilinx\x01\r\n1111\r1111" + kRbtBits.substr(8),
       FileFormat::kRbt, NoFormat::kOther},
      {"long head, no bits", kLongHead, std::nullopt, NoFormat::kOther},
      {"control, no run", "Xilinx\x01\r\n1111111011111110\r\n", std::nullopt,
       NoFormat::kOther},
      {"run behind a Ctrl-Z", "Xilinx\x01\x1a\r\n" + kRbtBits, std::nullopt,
       NoFormat::kOther},
      {"run broken by a LF", "Xilinx\x01\r\n1111\n1111\r\n", std::nullopt,
       NoFormat::kOther},
      // Text without a control character keeps its bits for the reader,
      // which names what is missing.
      {"no run", "Xilinx\r\n1111111011111110\r\n", FileFormat::kRbt,
       NoFormat::kOther},
      {"empty", "", std::nullopt, NoFormat::kEmpty},
  };
  ExpectDetected(cases);
}

// Detection that read on leaves the reader at the file's start; standard
// input, which cannot go back, is decided on its first block.
TEST(BitstreamFileTest, ReadingOnRewindsAndStandardInputLooksOnce) {
  const std::string file = kLongHead + "\r\n" + kRbtBits;
  auto reader = common::TextReader::FromString(file);
  EXPECT_EQ(DetectFileFormat(*reader, true).format, FileFormat::kRbt);
  std::string line;
  ASSERT_TRUE(reader->ReadLine(&line, 8));
  EXPECT_EQ(line, "xxxxxxx");
  auto piped = common::TextReader::FromString(file);
  EXPECT_EQ(DetectFileFormat(*piped, false).format, std::nullopt);
  auto nul = common::TextReader::FromString("\x01\r\n" + kRbtBits);
  EXPECT_EQ(DetectFileFormat(*nul, false).format, FileFormat::kRbt);
}

// The search for the dummy bits reads |limit| bytes at most: a run that
// ends at the limit's byte is found, one a byte later is not, and there the
// search gives up; data that ends within the limit holds none. Carriage
// returns count as the bytes they are.
TEST(BitstreamFileTest, TheSearchForTheDummyBitsEndsAtItsLimit) {
  const std::string text = std::string(9, '\0') + "\r11111111\r\n0010";
  const struct {
    uint64_t limit;
    DummySearch search;
    NoFormat none;
  } cases[] = {
      {18, DummySearch::kFound, NoFormat::kOther},
      {17, DummySearch::kGaveUp, NoFormat::kPastSearch},
      {kDummyBitsSearchLimit, DummySearch::kFound, NoFormat::kOther},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    for (size_t block : {1, 7, 0}) {
      auto reader = common::TextReader::FromString(text, block);
      EXPECT_EQ(FindDummyBits(*reader, c.limit), c.search);
      if (c.search == DummySearch::kFound) {
        EXPECT_EQ(reader->Getc(), '\n');
      }
      auto positions = common::TextReader::FromString(text, block);
      EXPECT_EQ(RawbitsPositions(*positions).FindDummyBits(c.limit), c.search);
      auto detected = common::TextReader::FromString(text, block);
      const Detected found = DetectFileFormat(*detected, true, c.limit);
      EXPECT_EQ(found.format == FileFormat::kRbt,
                c.search == DummySearch::kFound);
      if (!found.format) {
        EXPECT_EQ(found.none, c.none);
      }
    }
  }
  const std::string none(17, '\0');
  for (uint64_t limit : {17, 18}) {
    auto reader = common::TextReader::FromString(none);
    EXPECT_EQ(FindDummyBits(*reader, limit), DummySearch::kAbsent);
    auto detected = common::TextReader::FromString(none);
    EXPECT_EQ(DetectFileFormat(*detected, true, limit).none, NoFormat::kOther);
  }
  auto reader = common::TextReader::FromString(none);
  EXPECT_EQ(FindDummyBits(*reader, 16), DummySearch::kGaveUp);
}

}  // namespace
}  // namespace formats
