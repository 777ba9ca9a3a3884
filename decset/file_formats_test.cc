// The commands on every file a bitstream is kept in: each format read to
// the same bits as the rawbits file, set writing the input's format back,
// convert between any two, and the messages for files that break their
// format's rules.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/decset_fixture.h"
#include "tests/support/stream_bytes.h"

namespace decset {
namespace {

using fixture::DecsetTest;
using testing_support::Bitstream;
using testing_support::BitstreamShape;
using testing_support::BitSwapped;
using testing_support::StreamBytes;

const char* const kFormats[] = {"rbt", "bit", "bin", "mcs",
                                "exo", "tek", "hex"};

class FileFormatsTest : public DecsetTest {
 protected:
  // x.FORMAT made from x.rbt by convert; its bits are checked by reading
  // it back, and by srec_cat in the peer tests.
  std::string Made(const std::string& format) {
    const std::string name = "x." + format;
    if (format != "rbt") {
      EXPECT_EQ(Run({"convert", "x.rbt", "-o", name}), 0) << err_;
    }
    return name;
  }
  // The stream that |file| holds, as a binary image.
  std::string StreamOf(const std::string& file) {
    EXPECT_EQ(Run({"convert", file, "-o", "stream.bin"}), 0) << err_;
    return dir_.Read("stream.bin");
  }
};

TEST_F(FileFormatsTest, BinaryFilesHoldTheStreamAsTheRawbitsHoldIt) {
  const std::string stream = StreamBytes(rbt_);
  ASSERT_EQ(stream.size(), 6747u);
  // Written by hand: the binary image, and bit-swapped.
  dir_.Write("hand.bin", stream);
  dir_.Write("swapped.bin", BitSwapped(stream));
  ASSERT_EQ(Run({"check", "swapped.bin"}), 0) << err_;
  EXPECT_NE(out_.find("  file format       binary (.bin), bit-swapped: first "
                      "bit in each byte's least significant bit\n"),
            std::string::npos)
      << out_;
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    EXPECT_EQ(StreamOf(Made(format)), stream);
  }
  EXPECT_EQ(StreamOf("swapped.bin"), stream);
  // PROM files are written bit-swapped, .bit and .bin not.
  EXPECT_EQ(dir_.Read("x.bin"), stream);
  EXPECT_EQ(dir_.Read("x.hex").substr(0, 4), "FF04");
  ASSERT_EQ(Run({"convert", "x.rbt", "-o", "msb.hex", "--bit-order=msb"}), 0);
  EXPECT_EQ(dir_.Read("msb.hex").substr(0, 4), "FF20");
}

// A PROM file written in lower case, as some tools write it: only the 'S'
// that begins an S-record stays as it is.
std::string LowerCase(const std::string& text) {
  std::string lower;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool mark = text[i] == 'S' && (i == 0 || text[i - 1] == '\n');
    lower.push_back(mark ? text[i]
                         : static_cast<char>(std::tolower(
                               static_cast<unsigned char>(text[i]))));
  }
  return lower;
}

// A PROM file with a UTF-8 byte-order mark before it, as editors on
// Windows write one.
std::string WithByteOrderMark(const std::string& text) {
  return "\xef\xbb\xbf" + text;
}

// A PROM file whose lines end in CR alone, as on old Macs.
std::string CrOnly(const std::string& text) {
  std::string cr;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    cr.push_back(text[i] == '\n' ? '\r' : text[i]);
  }
  return cr;
}

struct SetCase {
  const char* format;
  bool lower;  // the file made lower case
  // The file made by one of the above, which set's output keeps byte for
  // byte; nullptr for none.
  std::string (*made)(const std::string&) = nullptr;
};

const SetCase kSetCases[] = {
    {"rbt", false},
    {"bit", false},
    {"bin", false},
    {"mcs", false},
    {"exo", false},
    {"tek", false},
    {"hex", false},
    {"mcs", true},
    {"exo", true},
    {"tek", true},
    {"hex", true},
    {"mcs", false, WithByteOrderMark},
    {"exo", false, WithByteOrderMark},
    {"tek", false, WithByteOrderMark},
    {"hex", false, WithByteOrderMark},
    {"mcs", false, CrOnly},
    {"exo", false, CrOnly},
    {"tek", false, CrOnly},
    {"hex", false, CrOnly},
    {"exo", true, CrOnly},
};

TEST_F(FileFormatsTest, SetWritesEachFormatToTheBitsOfTheRawbits) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "set.rbt", "IOSEL=complement",
                 "RAMSEL=10"}),
            0)
      << err_;
  const std::string expected = StreamBytes(dir_.Read("set.rbt"));
  for (const SetCase& c : kSetCases) {
    const std::string format = c.format;
    const std::string kind = c.made == WithByteOrderMark ? "bom"
                             : c.made == CrOnly          ? "cr"
                                                         : "";
    SCOPED_TRACE(format + (c.lower ? " in lower case" : "") + " " + kind);
    std::string input = Made(format);
    std::string plain = input;
    if (c.lower) {
      plain = input = "lower." + format;
      dir_.Write(input, LowerCase(dir_.Read(Made(format))));
    }
    if (c.made != nullptr) {
      input = kind + "." + format;
      dir_.Write(input, c.made(dir_.Read(plain)));
    }
    const std::string output = "set" + kind + "." + format;
    ASSERT_EQ(Run({"set", "x.ebp", input, "-o", output, "IOSEL=complement",
                   "RAMSEL=10"}),
              0)
        << err_;
    EXPECT_EQ(out_,
              "IOSEL (IO1): 10 Don't care -> 11 Complement\n"
              "RAMSEL (LOG): 01 -> 10\n");
    EXPECT_EQ(StreamOf(output), expected);
    // Only the changed bytes differ, and in a PROM file their records.
    const std::string before = dir_.Read(input);
    const std::string after = dir_.Read(output);
    ASSERT_EQ(before.size(), after.size());
    // Four bits: at most four characters or bytes, or in a PROM file four
    // digits and the checksums of their records.
    size_t count = 0;
    for (size_t i = 0; i < before.size(); ++i) count += before[i] != after[i];
    EXPECT_GT(count, 0u);
    EXPECT_LE(count, 12u);
    // The changed digits and checksums keep the file's case (and the
    // changed records their marks, or the stream above would not read).
    if (c.lower) {
      EXPECT_EQ(after.find_first_of("ABCDEF"), std::string::npos);
    }
    // The mark and the line ends are kept: the output is the one of the
    // file without them, made as the input was.
    if (c.made != nullptr) {
      ASSERT_EQ(Run({"set", "x.ebp", plain, "-o", "plain." + format,
                     "IOSEL=complement", "RAMSEL=10"}),
                0)
          << err_;
      EXPECT_EQ(after, c.made(dir_.Read("plain." + format)));
    }
  }
}

TEST_F(FileFormatsTest, ConvertBetweenEveryPairKeepsTheBits) {
  const std::string stream = StreamBytes(rbt_);
  for (const char* from : kFormats) {
    const std::string a = Made(from);
    for (const char* to : kFormats) {
      SCOPED_TRACE(std::string(from) + " -> " + to);
      const std::string b = std::string("pair.") + to;
      ASSERT_EQ(Run({"convert", a, "-o", b}), 0) << err_;
      EXPECT_EQ(StreamOf(b), stream);
    }
  }
  // A .bit made of another file names the output and the device.
  ASSERT_EQ(Run({"check", "x.bit", "--format=json"}), 0) << err_;
  const auto json = nlohmann::json::parse(out_);
  EXPECT_EQ(json["format"], "bit");
  EXPECT_EQ(json["bit_order"], "msb");
  EXPECT_EQ(json["bit_header"]["design"], "x");
  EXPECT_EQ(json["bit_header"]["part"], "4003");
  // Its fields go on through a conversion.
  ASSERT_EQ(Run({"convert", "x.bit", "-o", "again.bit"}), 0) << err_;
  EXPECT_EQ(dir_.Read("again.bit"), dir_.Read("x.bit"));
  // A written rawbits file: CR LF, a head that says what it is, the header
  // on a line, then a frame a line.
  ASSERT_EQ(Run({"convert", "x.mcs", "-o", "back.rbt"}), 0) << err_;
  const std::string back = dir_.Read("back.rbt");
  EXPECT_EQ(back.substr(0, back.find("11111111")),
            "Xilinx ASCII Bitstream\r\n"
            "Created by decset from " +
                dir_.Path("x.mcs") +
                "\r\n"
                "Device:\tXC4003 (or XC4003H)\r\n"
                "Bits:\t53976\r\n");
  EXPECT_EQ(back.substr(back.find("11111111"), 42),
            "1111111100100000000011010010110110001111\r\n");
}

TEST_F(FileFormatsTest, PlacesAreBytesInBinaryFilesAndDigitsInPromFiles) {
  BitstreamShape bad;
  bad.bad_start_frame = 0;
  dir_.Write("bad.rbt", Bitstream(bad));
  dir_.Write("bad.bin", StreamBytes(Bitstream(bad)));
  ASSERT_EQ(Run({"convert", "bad.rbt", "-o", "bad.mcs"}), 0) << err_;
  // Frame 0's start bit is position 40: byte 5, its first bit.
  EXPECT_EQ(Run({"check", "bad.bin"}), 1);
  EXPECT_EQ(err_, "bad.bin: byte 5, bit 7: frame 0: start bit is 1\n");
  // Bit-swapped, the first bit is the low one: byte 5's second digit, the
  // data standing from column 10 of the first record on.
  EXPECT_EQ(Run({"check", "bad.mcs"}), 1);
  EXPECT_EQ(err_, "bad.mcs:1:21: frame 0: start bit is 1\n");
  // The same place behind a byte-order mark, and with CR alone as line
  // ends (for a bit past the first line).
  dir_.Write("bom.mcs", WithByteOrderMark(dir_.Read("bad.mcs")));
  EXPECT_EQ(Run({"check", "bom.mcs"}), 1);
  EXPECT_EQ(err_, "bom.mcs:1:21: frame 0: start bit is 1\n");
  BitstreamShape bad_second;
  bad_second.bad_start_frame = 1;
  dir_.Write("second.rbt", Bitstream(bad_second));
  ASSERT_EQ(Run({"convert", "second.rbt", "-o", "second.mcs"}), 0) << err_;
  EXPECT_EQ(Run({"check", "second.mcs"}), 1);
  const std::string second = err_.substr(err_.find(':'));
  EXPECT_EQ(second.substr(0, 3), ":3:") << err_;
  dir_.Write("cr.mcs", CrOnly(dir_.Read("second.mcs")));
  EXPECT_EQ(Run({"check", "cr.mcs"}), 1);
  EXPECT_EQ(err_, "cr.mcs" + second);

  Made("bin");
  Made("mcs");
  ASSERT_EQ(Run({"show", "x.ebp", "x.bin", "--format=json"}), 0) << err_;
  const auto json = nlohmann::json::parse(out_);
  const auto& bit0 = json["connections"][0]["bit0"];
  // Position 47407: byte 5925, the last bit of it.
  EXPECT_EQ(bit0["place"], "byte 5925 bit 0");
  // A PROM file's bit stands at its hex digit's line and column.
  ASSERT_EQ(Run({"show", "x.ebp", "x.mcs", "--format=json"}), 0) << err_;
  const std::string prom_place =
      nlohmann::json::parse(out_)["connections"][0]["bit0"]["place"];
  EXPECT_NE(prom_place.find(':'), std::string::npos) << prom_place;
  // One schema whatever the formats: the same columns for each.
  std::string header;
  for (const char* file : {"x.rbt", "x.bin", "x.mcs"}) {
    ASSERT_EQ(Run({"show", "x.ebp", file, "--format=csv"}), 0) << err_;
    const std::string first = out_.substr(0, out_.find('\n'));
    if (header.empty()) header = first;
    EXPECT_EQ(first, header) << file;
  }
  std::string diff_header;
  for (const auto& [a, b] :
       {std::pair{"x.rbt", "x.rbt"}, std::pair{"x.bin", "x.rbt"},
        std::pair{"x.mcs", "x.bin"}}) {
    EXPECT_EQ(Run({"diff", a, b, "--format=csv"}), 0) << err_;
    const std::string first = out_.substr(0, out_.find('\n'));
    if (diff_header.empty()) diff_header = first;
    EXPECT_EQ(first, diff_header) << a << " " << b;
  }
  ASSERT_EQ(Run({"show", "x.ebp", "x.bin"}), 0) << err_;
  EXPECT_NE(out_.find("5925.7 (byte 5925, bit 0) = "), std::string::npos)
      << out_;

  ASSERT_EQ(Run({"set", "x.ebp", "x.bin", "-o", "y.bin", "IOSEL=true"}), 0);
  EXPECT_EQ(Run({"diff", "x.bin", "y.bin"}), 2);
  EXPECT_EQ(err_, "");
  EXPECT_NE(out_.find(": 1 (x.bin: byte 5926, bit 7), 0 (y.bin: byte 5926, "
                      "bit 7)"),
            std::string::npos)
      << out_;
  // The same bits in two formats are equal.
  EXPECT_EQ(Run({"diff", "x.mcs", "x.rbt"}), 0) << err_;
}

TEST_F(FileFormatsTest, FilesThatBreakTheirFormatAreRefused) {
  Made("mcs");
  std::string mcs = dir_.Read("x.mcs");
  std::string bad_sum = mcs;
  // The first record's checksum, one too high.
  const size_t end = bad_sum.find('\r');
  bad_sum[end - 1] = bad_sum[end - 1] == 'F' ? '0' : bad_sum[end - 1] + 1;
  dir_.Write("sum.mcs", bad_sum);
  std::string bad_digit = mcs;
  bad_digit[12] = 'x';
  dir_.Write("digit.mcs", bad_digit);
  dir_.Write("empty.bin", "");
  dir_.Write("text.bin", "nothing of a bitstream here\n");
  dir_.Write("nohead.bin", std::string(100, '\0') + std::string(6, '\xff'));
  dir_.Write("short.bin", "\xff\x20\x0d");
  dir_.Write("gap.mcs", ":0100000041BE\r\n:0100020042BB\r\n");
  dir_.Write("type.mcs", ":00000006FA\r\n");
  dir_.Write("count.exo", "S1050000FF20DB\r\nS5030002FA\r\n");
  Made("bit");
  dir_.Write("cut.bit", dir_.Read("x.bit").substr(0, 60));
  dir_.Write("cuter.bit", dir_.Read("x.bit").substr(0, 54));
  ExpectRefused({
      {{"set", "x.ebp", "sum.mcs", "-o", "out.mcs", "IOSEL=true"},
       "sum.mcs:1:42: checksum 0x" + bad_sum.substr(end - 2, 2) +
           ", the record needs 0x" + mcs.substr(end - 2, 2) + "\n"},
      {{"check", "digit.mcs"}, "digit.mcs:1:13: 'x' is no hex digit\n"},
      {{"set", "x.ebp", "gap.mcs", "-o", "out.mcs", "IOSEL=true"},
       "gap.mcs:2:1: a gap in the addresses: this record starts at 2, the "
       "data before it ended at 1\n"},
      {{"map", "x.ebp", "type.mcs", "-o", "out.svg"},
       "type.mcs:1:8: no Intel HEX record type: 0x06\n"},
      {{"convert", "count.exo", "-o", "out.bin"},
       "count.exo:2:5: the count record says 2 data records, the file has 1\n"},
      // Magic bytes 13, fields a to d 39: e stands at byte 52.
      {{"convert", "cut.bit", "-o", "out.bin"},
       "cut.bit: byte 52: .bit field e counts 6747 bytes, the file holds 3 "
       "behind it\n"},
      {{"check", "cuter.bit"}, "cuter.bit: byte 52: .bit field e cut short\n"},
      {{"show", "x.ebp", "empty.bin"}, "decset: empty.bin: empty file\n"},
      {{"convert", "text.bin", "-o", "out.bin"},
       "decset: text.bin: not a bitstream file: no rawbits, .bit header, "
       "binary stream (first byte FF) or PROM records\n"},
      {{"convert", "nohead.bin", "-o", "out.mcs", "--input-format=bin"},
       "nohead.bin: byte 101, bit 7: the preamble is not 0010\n"},
      {{"convert", "short.bin", "-o", "out.mcs"},
       "decset: short.bin: the header is cut short: 24 bits of 40\n"},
      {{"convert", "x.rbt", "-o", "-"},
       "decset: convert -o - needs --to FORMAT\n"},
      {{"convert", "x.rbt", "-o", "out.txt"},
       "decset: out.txt: no format of that name (.rbt .bit .bin .mcs .exo "
       ".tek .hex .c .h); --to names one\n"},
      {{"convert", "x.rbt", "-o", "out.rbt", "--bit-order=lsb"},
       "decset: --bit-order has no meaning for a rawbits file\n"},
      {{"check", "x.rbt", "--input-format=c"},
       "decset: unknown input format 'c' (rbt, bit, bin, mcs, exo, tek or "
       "hex)\nTry 'decset --help'.\n"},
      {{"check", "x.rbt", "--bit-order=both"},
       "decset: unknown bit order 'both' (msb or lsb)\n"
       "Try 'decset --help'.\n"},
  });
  // check's JSON report stands for every one of them, the faults of the
  // file itself included: its fault as the message says it, its format
  // where it was found, and no length count where no header was read.
  Made("hex");
  const std::string hex = dir_.Read("x.hex");
  dir_.Write("cut.hex", hex.substr(0, hex.find('\r') - 1) + "\r\n");
  struct Case {
    const char* file;
    const char* format;  // nullptr: not found
  } cases[] = {
      {"empty.bin", nullptr}, {"text.bin", nullptr}, {"sum.mcs", "mcs"},
      {"digit.mcs", "mcs"},   {"cut.hex", "hex"},    {"cuter.bit", "bit"},
      {"cut.bit", "bit"},     {"none.rbt", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run({"check", c.file, "--format=json"}), 1) << c.file;
    ASSERT_TRUE(nlohmann::json::accept(out_)) << c.file << ": " << out_;
    const auto json = nlohmann::json::parse(out_);
    std::string message = err_.substr(0, err_.size() - 1);
    if (message.compare(0, 8, "decset: ") == 0) message.erase(0, 8);
    EXPECT_EQ(json["fault"], message) << c.file;
    EXPECT_EQ(json["ok"], false) << c.file;
    EXPECT_TRUE(json["length_count"].is_null()) << c.file;
    if (c.format == nullptr) {
      EXPECT_TRUE(json["format"].is_null()) << c.file;
    } else {
      EXPECT_EQ(json["format"], c.format) << c.file;
    }
  }
}

// Bytes behind the stream that a .bit file's e field counts are no part of
// the bitstream: check names how many.
TEST_F(FileFormatsTest, BytesBehindABitFilesStreamAreNamed) {
  Made("bit");
  dir_.Write("behind.bit", dir_.Read("x.bit") + std::string("\0\1\2", 3));
  EXPECT_EQ(Run({"check", "behind.bit"}), 0);
  EXPECT_EQ(err_,
            "decset: behind.bit: warning: 3 bytes stand behind the stream that "
            "the e field counts; they are no part of the bitstream\n");
  EXPECT_EQ(Run({"check", "behind.bit", "--format=json"}), 0);
  EXPECT_EQ(nlohmann::json::parse(out_)["bytes_behind_stream"], 3);
  EXPECT_EQ(Run({"check", "x.bit", "--format=json"}), 0);
  EXPECT_EQ(err_, "");
  EXPECT_EQ(nlohmann::json::parse(out_)["bytes_behind_stream"], 0);
  EXPECT_EQ(Run({"check", "x.rbt", "--format=json"}), 0);
  EXPECT_TRUE(nlohmann::json::parse(out_)["bytes_behind_stream"].is_null());
}

TEST_F(FileFormatsTest, ConvertWritesACArrayAndTheLengthCountsBits) {
  ASSERT_EQ(Run({"convert", "x.rbt", "-o", "fw.c", "--name", "board"}), 0);
  const std::string c = dir_.Read("fw.c");
  EXPECT_EQ(c.substr(0, 45), "unsigned char board[] = {\n  0xff, 0x20, 0x0d,");
  EXPECT_NE(c.find("\n};\nunsigned int board_len = 6747;\n"),
            std::string::npos);
  // Fill behind the length count is not carried over.
  BitstreamShape filled;
  filled.fill = 20;
  dir_.Write("filled.rbt", Bitstream(filled));
  EXPECT_EQ(StreamOf("filled.rbt"), StreamBytes(rbt_));
}

// The bit characters of a rawbits file behind its head, whose last line
// names the bits.
std::string BitsOf(const std::string& rbt) {
  const size_t head = rbt.find("\nBits:");
  std::string bits;
  if (head == std::string::npos) return bits;
  for (size_t i = rbt.find('\n', head + 1); i < rbt.size(); ++i) {
    if (rbt[i] == '0' || rbt[i] == '1') bits += rbt[i];
  }
  return bits;
}

// A rawbits file holds exactly the stream's bits, whichever format it is
// made from: the 45,676 of an XC4003A are no whole number of bytes, and
// the pad that a byte format fills with 1s is no bit of the stream.
TEST_F(FileFormatsTest, ConvertToRawbitsWritesExactlyTheStreamsBits) {
  BitstreamShape shape;
  shape.device = &xc4000::kXC4003A;
  const std::string rbt = Bitstream(shape);
  dir_.Write("a.rbt", rbt);
  ASSERT_EQ(BitsOf(rbt).size(), 45676u);
  ASSERT_EQ(Run({"convert", "a.rbt", "-o", "a.bin"}), 0) << err_;
  ASSERT_EQ(Run({"convert", "a.rbt", "-o", "a.mcs"}), 0) << err_;
  for (const char* from : {"a.rbt", "a.bin", "a.mcs"}) {
    SCOPED_TRACE(from);
    ASSERT_EQ(Run({"convert", from, "-o", "out.rbt"}), 0) << err_;
    const std::string out = dir_.Read("out.rbt");
    EXPECT_NE(out.find("\r\nBits:\t45676\r\n"), std::string::npos) << out;
    EXPECT_EQ(BitsOf(out), BitsOf(rbt));
    // It reads back as the stream it was made from.
    ASSERT_EQ(Run({"check", "out.rbt"}), 0) << err_;
    ASSERT_EQ(Run({"convert", "out.rbt", "-o", "back.bin"}), 0) << err_;
    EXPECT_EQ(dir_.Read("back.bin"), dir_.Read("a.bin"));
  }
}

}  // namespace
}  // namespace decset

namespace decset {
namespace {

// set writes the input's format unless --to or --bit-order names another:
// then its copy is what set, then convert of that copy, give.
TEST_F(FileFormatsTest, SetWritesTheFormatThatToNames) {
  setenv("SOURCE_DATE_EPOCH", "1766534400", 1);
  for (const char* in : {"rbt", "mcs", "bit"}) {
    const std::string input = Made(in);
    for (const char* to : {"rbt", "bit", "bin", "mcs", "exo", "tek", "hex"}) {
      SCOPED_TRACE(std::string(in) + " to " + to);
      const std::string out = std::string("y.") + to;
      ASSERT_EQ(
          Run({"set", "x.ebp", input, "-o", out, "--to", to, "IOSEL=true"}), 0)
          << err_;
      const std::string set_to = dir_.Read(out);
      // The same steps by hand: set in the input's format, then convert.
      const std::string copy = std::string("copy.") + in;
      ASSERT_EQ(Run({"set", "x.ebp", input, "-o", copy, "IOSEL=true"}), 0);
      if (std::string(in) == to) {
        // The input's own format: set's copy as it is.
        EXPECT_TRUE(set_to == dir_.Read(copy));
        continue;
      }
      ASSERT_EQ(Run({"convert", copy, "-o", out}), 0) << err_;
      std::string by_hand = dir_.Read(out);
      if (std::string(to) == "rbt") {
        // A written rawbits file names what it was made from.
        const std::string from = "Created by decset from ";
        by_hand.replace(by_hand.find(from) + from.size(),
                        dir_.Path(copy).size(), dir_.Path(input));
      }
      EXPECT_TRUE(set_to == by_hand);
    }
  }
  // --bit-order alone: the input's format in that order.
  Made("mcs");
  ASSERT_EQ(Run({"set", "x.ebp", "x.mcs", "-o", "msb.mcs", "--bit-order=msb",
                 "IOSEL=true"}),
            0)
      << err_;
  ASSERT_EQ(Run({"check", "msb.mcs", "--format=json"}), 0) << err_;
  EXPECT_EQ(nlohmann::json::parse(out_)["bit_order"], "msb");
  unsetenv("SOURCE_DATE_EPOCH");
}

// The written format is the one the name promises: set refuses a name of
// another format before anything is written; convert writes what --to
// says, with a warning; --name and --bit-order where they mean nothing are
// refused.
TEST_F(FileFormatsTest, TheOutputsNameMustNotPromiseAnotherFormat) {
  Made("mcs");
  ExpectRefused({
      {{"set", "x.ebp", "x.rbt", "-o", "y.mcs", "IOSEL=true"},
       "decset: y.mcs: the name says Intel MCS-86 (.mcs), the copy is "
       "rawbits (.rbt): --to mcs writes it as that, as does decset convert "
       "of the copy\n"},
      {{"set", "x.ebp", "x.mcs", "-o", "y.bin", "--to", "exo", "IOSEL=true"},
       "decset: y.bin: the name says binary (.bin), the copy is Motorola "
       "EXORmacs (.exo): --to bin writes it as that, as does decset convert "
       "of the copy\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y.rbt", "--bit-order=lsb",
        "IOSEL=true"},
       "decset: --bit-order has no meaning for a rawbits file\n"},
      {{"convert", "x.rbt", "-o", "y.mcs", "--name", "board"},
       "decset: --name names a C array; the output is Intel MCS-86 (.mcs)\n"},
  });
  ASSERT_EQ(Run({"convert", "x.rbt", "-o", "told.bin", "--to", "mcs"}), 0);
  EXPECT_EQ(err_,
            "decset: told.bin: warning: the name says binary (.bin); the "
            "file is written as Intel MCS-86 (.mcs), as --to says\n");
  EXPECT_EQ(dir_.Read("told.bin"), dir_.Read("x.mcs"));
  // A name of no format is taken as it is.
  ASSERT_EQ(Run({"set", "x.ebp", "x.mcs", "-o", "y.out", "IOSEL=true"}), 0);
  ASSERT_EQ(Run({"check", "y.out", "--format=json"}), 0) << err_;
  EXPECT_EQ(nlohmann::json::parse(out_)["format"], "mcs");
}

}  // namespace
}  // namespace decset
