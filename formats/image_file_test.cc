#include "formats/image_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "formats/bitstream_file.h"

namespace formats {
namespace {

// "Hello, World!\n" in each PROM format, as srec_cat writes it (the
// extended Tektronix file with -execution-start-address=0, for its end
// record), and the same with its first byte made 'J' (0x4a), also
// srec_cat's.
const std::string kHello = "Hello, World!\n";

struct PromCase {
  FileFormat format;
  std::string text;
  uint64_t address;
  std::string jello;  // the text once the first byte is 'J'
  size_t records;     // the records it holds, each kept once
};

const PromCase kPromCases[] = {
    {FileFormat::kMcs,
     ":020000040002F8\r\n"
     ":0E00000048656C6C6F2C20576F726C64210A7F\r\n"
     ":00000001FF\r\n",
     0x20000,
     ":020000040002F8\r\n"
     ":0E0000004A656C6C6F2C20576F726C64210A7D\r\n"
     ":00000001FF\r\n",
     3},
    {FileFormat::kExo,
     "S0220000687474703A2F2F737265636F72642E736F75726365666F7267652E6E65742F1D"
     "\n"
     "S21202000048656C6C6F2C20576F726C64210A78\n"
     "S5030001FB\n",
     0x20000,
     "S0220000687474703A2F2F737265636F72642E736F75726365666F7267652E6E65742F1D"
     "\n"
     "S2120200004A656C6C6F2C20576F726C64210A76\n"
     "S5030001FB\n",
     3},
    {FileFormat::kTek, "/01000E0F48656C6C6F2C20576F726C64210AB3\n", 0x100,
     "/01000E0F4A656C6C6F2C20576F726C64210AB5\n", 1},
    {FileFormat::kTek,
     "%2A6CF80002000048656C6C6F2C20576F726C64210A\n"
     "%0E81E800000000\n",
     0x20000,
     "%2A6D18000200004A656C6C6F2C20576F726C64210A\n"
     "%0E81E800000000\n",
     2},
    // Symbol records are passed over, and a patch leaves them as they are.
    {FileFormat::kTek,
     "%0E319800000000\n"
     "%2A6CF80002000048656C6C6F2C20576F726C64210A\n"
     "%123188000000001234\n"
     "%0E81E800000000\n",
     0x20000,
     "%0E319800000000\n"
     "%2A6D18000200004A656C6C6F2C20576F726C64210A\n"
     "%123188000000001234\n"
     "%0E81E800000000\n",
     2},
    // Bare hex has no records.
    {FileFormat::kHex, "48656C6C6F2C 20576F726C64\r\n210A\x1a", 0, "", 0},
};

TEST(ImageFileTest, ReadsWhatSrecCatWrites) {
  for (const PromCase& c : kPromCases) {
    SCOPED_TRACE(c.text);
    const ImageFile file = ReadImageFile(c.text, c.format, "x");
    EXPECT_EQ(std::string(file.image.begin(), file.image.end()), kHello);
    EXPECT_EQ(file.prom.address, c.address);
    EXPECT_EQ(file.prom.records.size(), c.records);
    EXPECT_EQ(DetectFormat(c.text).format, c.format);
  }
}

TEST(ImageFileTest, ChangedBytesGetTheirRecordsChecksumsAnew) {
  for (const PromCase& c : kPromCases) {
    if (c.jello.empty()) continue;
    SCOPED_TRACE(c.text);
    const ImageFile file = ReadImageFile(c.text, c.format, "x");
    EXPECT_EQ(PatchedImageFile(file, {{0, 'J'}}), c.jello);
  }
  // Lower-case digits stay lower-case, the checksum too.
  const std::string lower = ":0e00000048656c6c6f2c20576f726c64210a7f\n";
  const ImageFile file = ReadImageFile(lower, FileFormat::kMcs, "x");
  EXPECT_EQ(PatchedImageFile(file, {{0, 'J'}}),
            ":0e0000004a656c6c6f2c20576f726c64210a7d\n");
  // Each line keeps its own case, where CR alone ends it too.
  const std::string mixed =
      ":020000040000FA\r:0e00000048656c6c6f2c20576f726c64210a7f\r";
  EXPECT_EQ(PatchedImageFile(ReadImageFile(mixed, FileFormat::kMcs, "x"),
                             {{0, 0xfa}}),
            ":020000040000FA\r:0e000000fa656c6c6f2c20576f726c64210acd\r");
  // Bare hex has no checksum; a byte split by a blank keeps the blank.
  const ImageFile hex = ReadImageFile("4 8 65\n", FileFormat::kHex, "x");
  EXPECT_EQ(PatchedImageFile(hex, {{0, 0x4a}, {1, 0x00}}), "4 A 00\n");
}

// Patched in place, a file gets what its patched copy holds, its image the
// changed bytes: a lower-case line whose letters all become digits keeps
// its checksum in lower case, as the line was read.
TEST(ImageFileTest, PatchingInPlaceWritesWhatTheCopyHolds) {
  struct Case {
    FileFormat format;
    const char* text;
    std::map<uint64_t, uint8_t> changed;
    const char* patched;
  } cases[] = {
      {FileFormat::kMcs, ":01000000ab54\n", {{0, 0x12}}, ":0100000012ed\n"},
      {FileFormat::kMcs, ":01000000AB54\n", {{0, 0x12}}, ":0100000012ED\n"},
      {FileFormat::kHex, "ab cd\n", {{1, 0x3e}}, "ab 3e\n"},
      {FileFormat::kBin, "\xff\x01\x02", {{2, 0x7f}}, "\xff\x01\x7f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ImageFile file = ReadImageFile(c.text, c.format, "x");
    EXPECT_EQ(PatchedImageFile(file, c.changed), c.patched);
    std::vector<uint8_t> image = file.image;
    for (const auto& [index, value] : c.changed) image[index] = value;
    PatchImageFile(&file, c.changed);
    EXPECT_EQ(file.bytes, c.patched);
    EXPECT_EQ(file.image, image);
  }
}

TEST(ImageFileTest, PlacesOfBits) {
  const ImageFile file =
      ReadImageFile(kPromCases[0].text, FileFormat::kMcs, "x.mcs");
  uint64_t offset = 0;
  // Byte 1's first bit, msb first, is the high digit: line 2, column 12.
  Place place = PlaceOfImageBit(file, "x.mcs", 8, BitOrder::kMsbFirst, &offset);
  EXPECT_EQ(Located(place, "t"), "x.mcs:2:12: t");
  EXPECT_EQ(file.bytes[offset], '6');
  // lsb first, it is the low one.
  place = PlaceOfImageBit(file, "x.mcs", 8, BitOrder::kLsbFirst, &offset);
  EXPECT_EQ(Located(place, "t"), "x.mcs:2:13: t");
  const ImageFile bin = ReadImageFile("\xff\x20", FileFormat::kBin, "x.bin");
  place = PlaceOfImageBit(bin, "x.bin", 9, BitOrder::kMsbFirst, &offset);
  EXPECT_EQ(Located(place, "t"), "x.bin: byte 1, bit 6: t");
}

TEST(ImageFileTest, BitOrderFromTheHeader) {
  // Dummy bits, preamble 0010, length count 53976 (0x00d2d8), 1111.
  const std::vector<uint8_t> msb = {0xff, 0x20, 0x0d, 0x2d, 0x8f};
  std::vector<uint8_t> lsb;
  for (uint8_t byte : msb) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i) r |= ((byte >> i) & 1) << (7 - i);
    lsb.push_back(r);
  }
  EXPECT_EQ(lsb[1], 0x04);
  EXPECT_EQ(FindBitOrder(msb, FileFormat::kMcs), BitOrder::kMsbFirst);
  EXPECT_EQ(FindBitOrder(lsb, FileFormat::kBin), BitOrder::kLsbFirst);
  // Neither holds a header: the format's own order.
  const std::vector<uint8_t> none = {0x00, 0x00};
  // Both read a header: FF 24 00 X FF gives the preamble 0010 and the
  // ones 1111 msb first and lsb first alike, and the length counts
  // 0x40000F | X << 4 msb first and 0x40000F | reversed(X) << 4 lsb first.
  // For X 01 they are 4194335 and 4196367 bits.
  struct BothCase {
    uint8_t x;
    size_t bytes;
    FileFormat format;
    BitOrder order;
  };
  const BothCase both[] = {
      // 4195328 bits: only msb first's count fits; only lsb first's.
      {0x01, 0x80080, FileFormat::kMcs, BitOrder::kMsbFirst},
      {0x80, 0x80080, FileFormat::kBin, BitOrder::kLsbFirst},
      // 4198400 bits: both fit; the nearer count wins.
      {0x01, 0x80200, FileFormat::kBin, BitOrder::kLsbFirst},
      {0x80, 0x80200, FileFormat::kMcs, BitOrder::kMsbFirst},
      // Both as near: the format's own order.
      {0x00, 0x80200, FileFormat::kMcs, BitOrder::kLsbFirst},
      {0x00, 0x80200, FileFormat::kBin, BitOrder::kMsbFirst},
      // 4194304 bits: neither fits.
      {0x01, 0x80000, FileFormat::kMcs, BitOrder::kLsbFirst},
      {0x80, 0x80000, FileFormat::kBin, BitOrder::kMsbFirst},
  };
  for (const BothCase& c : both) {
    std::vector<uint8_t> image(c.bytes);
    const uint8_t header[] = {0xff, 0x24, 0x00, c.x, 0xff};
    std::copy(std::begin(header), std::end(header), image.begin());
    EXPECT_STREQ(BitOrderName(FindBitOrder(image, c.format)),
                 BitOrderName(c.order))
        << int{c.x} << " " << c.bytes << " " << FormatName(c.format);
  }
  EXPECT_EQ(FindBitOrder(none, FileFormat::kMcs), BitOrder::kLsbFirst);
  EXPECT_EQ(FindBitOrder(none, FileFormat::kBin), BitOrder::kMsbFirst);
  // The dummy bits may start anywhere in a byte.
  EXPECT_EQ(FindOnesRun({0x7f, 0x80}, BitOrder::kMsbFirst), 1u);
  EXPECT_EQ(FindOnesRun({0x7f, 0x00}, BitOrder::kMsbFirst), std::nullopt);
}

struct BadCase {
  FileFormat format;
  std::string text;
  std::string message;
};

TEST(ImageFileTest, BadRecordsAreNamedWhereTheyBreak) {
  const BadCase cases[] = {
      {FileFormat::kMcs, ":0E00000048656C6C6F2C20576F726C64210A7E\n",
       "x:1:38: checksum 0x7E, the record needs 0x7F"},
      {FileFormat::kMcs, ":0E00000048656C6C6F2C20576F726C64210G7F\n",
       "x:1:37: 'G' is no hex digit"},
      {FileFormat::kMcs, ":0E00000048656C6C6F2C20576F72\n",
       "x:1:30: record cut short"},
      {FileFormat::kMcs, ":00000006FA\n",
       "x:1:8: no Intel HEX record type: 0x06"},
      {FileFormat::kMcs, ":0100000041BE\n:0100020042BB\n",
       "x:2:1: a gap in the addresses: this record starts at 2, the data "
       "before it ended at 1"},
      {FileFormat::kMcs, ":0200000041427B\n:0100010042BC\n",
       "x:2:1: the addresses overlap: this record starts at 1, the data "
       "before it ended at 2"},
      {FileFormat::kMcs, ":00000001FF\n:0100000041BE\n",
       "x:2:1: a record behind the end record"},
      {FileFormat::kMcs, "\n :00000001FF\n", "x: no data records"},
      {FileFormat::kMcs, "0100000041BE\n", "x:1:1: no Intel HEX record (':')"},
      {FileFormat::kExo, "S111000048656C6C6F2C20576F726C64210A7B\nS5030002FA\n",
       "x:2:5: the count record says 2 data records, the file has 1"},
      {FileFormat::kExo, "S41100004865\n", "x:1:2: no S-record type: S4"},
      {FileFormat::kExo, "S111000048656C6C6F2C20576F726C64210A7C\n",
       "x:1:37: checksum 0x7C, the record needs 0x7B"},
      {FileFormat::kTek, "/01000E0E48656C6C6F2C20576F726C64210AB3\n",
       "x:1:8: checksum 0x0E, the record needs 0x0F"},
      {FileFormat::kTek, "/01000E0F48656C6C6F2C20576F726C64210AB4\n",
       "x:1:38: checksum 0xB4, the record needs 0xB3"},
      {FileFormat::kTek, "%2A6CE80002000048656C6C6F2C20576F726C64210A\n",
       "x:1:5: checksum 0xCE, the record needs 0xCF"},
      {FileFormat::kTek, "%2B6CF80002000048656C6C6F2C20576F726C64210A\n",
       "x:1:2: the record's length field says 43 characters, it has 42"},
      {FileFormat::kTek, "%0E7CC800000000\n",
       "x:1:4: no Tektronix record type: 7"},
      // A symbol record is checked as every record is: its digits, its
      // checksum, its address field and its length.
      {FileFormat::kTek,
       "%2A6CF80002000048656C6C6F2C20576F726C64210A\n%0A3XYZZYAB\n"
       "%0E81E800000000\n",
       "x:2:5: 'X' is no hex digit"},
      {FileFormat::kTek, "%0E300800000000\n%1061480000000041\n",
       "x:1:5: checksum 0x00, the record needs 0x19"},
      {FileFormat::kTek, "%1031980000000010\n%1061480000000041\n",
       "x:1:5: checksum 0x19, the record needs 0x0D"},
      {FileFormat::kTek, "%0F324800000000A\n%1061480000000041\n",
       "x:1:16: an odd number of data digits"},
      {FileFormat::kTek, "%063090\n%1061480000000041\n",
       "x:1:8: record cut short"},
      {FileFormat::kHex, "FF2\n",
       "x: an odd number of hex digits: the last "
       "byte is cut"},
      {FileFormat::kHex, "FF 2X\n", "x:1:5: 'X' is no hex digit"},
      // The byte counts and address fields that the record types fix.
      {FileFormat::kMcs, ":0100000041BE\n:03123401010203B0\n",
       "x:2:2: an end record holds no data: its byte count is 0, not 3"},
      {FileFormat::kMcs, ":0100000201FC\n",
       "x:1:2: an address record holds two bytes: its byte count is 2, not 1"},
      {FileFormat::kMcs, ":020010040000EA\n",
       "x:1:4: an address record's address field is 0000, not 0010"},
      {FileFormat::kMcs, ":03000003010203F4\n",
       "x:1:2: a start address record holds four bytes: its byte count is 4, "
       "not 3"},
      {FileFormat::kMcs, ":0400100501020304DD\n",
       "x:1:4: a start address record's address field is 0000, not 0010"},
      {FileFormat::kExo, "S104000041BA\nS504000100FA\n",
       "x:2:3: an S5 record holds no data: its byte count is 3, not 4"},
      {FileFormat::kExo, "S104000041BA\nS904000000FB\n",
       "x:2:3: an S9 record holds no data: its byte count is 3, not 4"},
      {FileFormat::kTek, "%1061480000000041\n%1081680000000041\n",
       "x:2:16: the end record holds more"},
      // Under an 02 record the offset wraps within the segment, so the
      // record's third byte stands at 0x10000, below the one before.
      {FileFormat::kMcs, ":020000021000EC\n:04FFFE0001020304F5\n",
       "x:2:14: the addresses wrap within the record: this byte stands at "
       "65536, the one before it at 131071"},
      // So they do behind an 03 record, of the segmented format.
      {FileFormat::kMcs, ":0400000300000000F9\n:04FFFE0001020304F5\n",
       "x:2:14: the addresses wrap within the record: this byte stands at 0, "
       "the one before it at 65535"},
      // Past 0xFFFFFFFF, the addresses go on at 0.
      {FileFormat::kMcs, ":02000004FFFFFC\n:04FFFE0001020304F5\n",
       "x:2:14: the addresses wrap within the record: this byte stands at 0, "
       "the one before it at 4294967295"},
      {FileFormat::kExo, "S309FFFFFFFE01020304F1\n",
       "x:1:17: the addresses wrap within the record: this byte stands at 0, "
       "the one before it at 4294967295"},
      // A carriage return alone ends a line, and a byte-order mark takes
      // no column.
      {FileFormat::kMcs, "\xef\xbb\xbf:0100000041BE\r\r:0100020042BB\r",
       "x:3:1: a gap in the addresses: this record starts at 2, the data "
       "before it ended at 1"},
      {FileFormat::kMcs, "\xef\xbb\xbf :0100000041BF\r\n",
       "x:1:13: checksum 0xBF, the record needs 0xBE"},
      {FileFormat::kHex,
       "\x1a"
       "FF",
       "x: no hex digits"},
  };
  for (const BadCase& c : cases) {
    try {
      ReadImageFile(c.text, c.format, "x");
      ADD_FAILURE() << "read: " << c.text;
    } catch (const FormatError& error) {
      EXPECT_EQ(Located(error.place(), error.what()), c.message) << c.text;
    }
  }
}

// The addresses of each format as srec_cat reads them: past the width of
// their field they run on (an S1 record's 16 bits, a standard Tektronix
// record's, an extended one's digits), and so they do under an Intel 04
// record, or none; under an 02 record they wrap (above).
TEST(ImageFileTest, AddressesRunOnPastTheirField) {
  const std::pair<FileFormat, std::string> cases[] = {
      {FileFormat::kMcs, ":04FFFE0001020304F5\n"},
      {FileFormat::kMcs, ":020000040001F9\n:04FFFE0001020304F5\n"},
      // An 04 record behind an 02 ends the segment's wrap, and so does an
      // 05, of the linear format.
      {FileFormat::kMcs,
       ":020000021000EC\n:020000040001F9\n"
       ":04FFFE0001020304F5\n"},
      {FileFormat::kMcs,
       ":020000021000EC\n:0400000500000000F7\n"
       ":04FFFE0001020304F5\n"},
      {FileFormat::kExo, "S107FFFE01020304F1\n"},
      {FileFormat::kExo, "S208FFFFFE01020304F1\n"},
      {FileFormat::kTek, "/FFFE043F010203040A\n"},
      {FileFormat::kTek, "%126524FFFE01020304\n"},
      {FileFormat::kTek, "%106302FE01020304\n"},
  };
  for (const auto& [format, text] : cases) {
    SCOPED_TRACE(text);
    const ImageFile file = ReadImageFile(text, format, "x");
    EXPECT_EQ(file.image[0], 1);
    EXPECT_EQ(file.image[3], 4);
  }
}

// The same records with LF, CR LF or CR alone as line ends, or behind a
// UTF-8 byte-order mark: the same bytes at the same lines and columns,
// and a changed byte leaves the rest of the file as it was.
TEST(ImageFileTest, LineEndsAndAByteOrderMark) {
  for (const PromCase& c : kPromCases) {
    SCOPED_TRACE(c.text);
    const ImageFile plain = ReadImageFile(c.text, c.format, "x");
    std::string lf;
    for (char ch : c.text) {
      if (ch != '\r') lf.push_back(ch);
    }
    std::string cr = lf;
    for (char& ch : cr) {
      if (ch == '\n') ch = '\r';
    }
    // Both line ends, and CR CR LF.
    std::string crcrlf;
    for (char ch : lf) {
      crcrlf += ch == '\n' ? std::string("\r\r\n") : std::string(1, ch);
    }
    const std::string bom = "\xef\xbb\xbf";
    struct Variant {
      std::string text;
      size_t shift;  // of every offset
    };
    const Variant variants[] = {
        {bom + c.text, 3}, {cr, 0}, {bom + cr, 3}, {lf, 0}, {crcrlf, 0}};
    for (const Variant& v : variants) {
      const ImageFile file = ReadImageFile(v.text, c.format, "x");
      EXPECT_EQ(file.image, plain.image);
      EXPECT_EQ(DetectFormat(v.text).format, c.format);
      for (uint64_t bit = 0; bit < 8 * file.image.size(); bit += 5) {
        uint64_t plain_offset = 0;
        uint64_t offset = 0;
        const BitOrder order = BitOrder::kLsbFirst;
        const Place want =
            PlaceOfImageBit(plain, "x", bit, order, &plain_offset);
        const Place place = PlaceOfImageBit(file, "x", bit, order, &offset);
        EXPECT_EQ(Located(place, ""), Located(want, ""));
        EXPECT_EQ(v.text[offset], c.text[plain_offset]);
      }
      if (c.jello.empty()) continue;
      // The changed file as the plain one changed, its line ends and mark
      // kept.
      std::string jello = PatchedImageFile(plain, {{0, 'J'}});
      const std::string patched = PatchedImageFile(file, {{0, 'J'}});
      EXPECT_EQ(patched.size(), v.text.size());
      EXPECT_EQ(patched.substr(0, v.shift), v.text.substr(0, v.shift));
      for (size_t i = v.shift; i < patched.size(); ++i) {
        if (patched[i] != v.text[i]) {
          EXPECT_NE(std::string("\r\n"), std::string(1, patched[i]));
        }
      }
      EXPECT_EQ(ReadImageFile(patched, c.format, "x").image[0], 'J');
    }
  }
}

TEST(ImageFileTest, WhereLinesEnd) {
  struct LineCase {
    std::string text;
    std::vector<std::string> lines;  // "LINE:COLUMN:OFFSET text"
  };
  const LineCase cases[] = {
      {"a\nb\r\nc\rd", {"1:1:0 a", "2:1:2 b", "3:1:5 c", "4:1:7 d"}},
      // Returns and blanks before a line feed are dropped.
      {"a \r \r\n\tb\r\r", {"1:1:0 a", "2:2:7 b"}},
      // A return that a character follows ends a line, blank ones too.
      {"a\r\r \r  b\n", {"1:1:0 a", "4:3:7 b"}},
      {"a\r \tb", {"1:1:0 a", "2:3:4 b"}},
      // A byte-order mark takes no column, and only at the start.
      {"\xef\xbb\xbf a\r\n\xef\xbb\xbf", {"1:2:4 a", "2:1:7 \xef\xbb\xbf"}},
      {"\xef\xbb\xbf", {}},
      // A Ctrl-Z ends the text.
      {"a\rb\x1a\rc", {"1:1:0 a", "2:1:2 b"}},
  };
  for (const LineCase& c : cases) {
    std::vector<std::string> lines;
    ForEachPromLine(c.text, [&](const PromLine& line) {
      lines.push_back(
          std::to_string(line.number) + ":" + std::to_string(line.column) +
          ":" + std::to_string(line.offset) + " " + std::string(line.text));
    });
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(ImageFileTest, WrittenFilesReadBackAsTheyWere) {
  // Past 64 KiB: the address records and the longer addresses.
  std::vector<uint8_t> data(0x10000 + 21);
  for (size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<uint8_t>(i * 7 + i / 256);
  }
  for (const std::vector<uint8_t>& d :
       {data, std::vector<uint8_t>(data.begin(), data.begin() + 37)}) {
    for (FileFormat format :
         {FileFormat::kBit, FileFormat::kBin, FileFormat::kMcs,
          FileFormat::kExo, FileFormat::kTek, FileFormat::kHex}) {
      SCOPED_TRACE(FormatName(format));
      ImageNames names;
      names.bit_header = {"board", "4005pc84", "2026/12/22", "08:00:00"};
      names.s0_header = "board";
      const std::string bytes = ImageFileBytes(format, d, names);
      const ImageFile back = ReadImageFile(bytes, format, "x");
      EXPECT_EQ(back.image, d);
      if (format == FileFormat::kBit) {
        EXPECT_EQ(back.bit_header->part, "4005pc84");
        EXPECT_EQ(back.bit_header->time, "08:00:00");
      }
    }
  }
}

TEST(ImageFileTest, FormatsFoundFromTheContent) {
  const std::pair<std::string, std::optional<FileFormat>> cases[] = {
      {std::string("\x00\x09\x0f\xf0\x0f\xf0\x0f\xf0\x0f\xf0\x00\x00\x01", 13) +
           "a",
       FileFormat::kBit},
      {"\xff\x20\x0d", FileFormat::kBin},
      {"\r\n:0E0000", FileFormat::kMcs},
      {"S00600004844521B", FileFormat::kExo},
      {"/00000E0E", FileFormat::kTek},
      {"%2A6CD8", FileFormat::kTek},
      {"FF04 e88c\r\n", FileFormat::kHex},
      // Behind a UTF-8 byte-order mark, as editors on Windows write one.
      {"\xef\xbb\xbf\r\n:0E0000", FileFormat::kMcs},
      {"\xef\xbb\xbfS00600004844521B", FileFormat::kExo},
      {"\xef\xbb\xbf/00000E0E", FileFormat::kTek},
      {"\xef\xbb\xbf%2A6CD8", FileFormat::kTek},
      {"\xef\xbb\xbf"
       "FF04 e88c\r",
       FileFormat::kHex},
      {"\xef\xbb\xbf"
       "0110\r",
       FileFormat::kRbt},
      {"\xef\xbb\xbf", std::nullopt},
      {"Xilinx ASCII Bitstream\r\nBits: 9\r\n111111110010", FileFormat::kRbt},
      {"Some text without a bit\n", std::nullopt},
      {std::string("110\x00", 4), std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [head, format] : cases) {
    EXPECT_EQ(DetectFormat(head).format, format) << head;
  }
  EXPECT_EQ(FormatOfPath("dir.x/board.MCS"), FileFormat::kMcs);
  EXPECT_EQ(FormatOfPath("fw/board.h"), FileFormat::kC);
  EXPECT_EQ(FormatOfPath("dir.mcs/board"), std::nullopt);
}

}  // namespace
}  // namespace formats
