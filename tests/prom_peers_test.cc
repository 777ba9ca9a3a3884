// decset's file formats judged by independent tools: srec_cat (Debian
// srecord) writes and reads the PROM formats, xxd reads and writes bare
// hex and writes C arrays. What srec_cat makes of a binary image decset
// must read to the same bits, and what decset writes srec_cat must read
// back to the same image.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/stream_bytes.h"
#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::Quote;
using testing_support::RunProgram;

class PromPeersTest : public ::testing::Test {
 protected:
  PromPeersTest() {
    fs::create_directories(Dir());
    for (const char* name : {"decdemo3.rbt", "decdemo5.rbt"}) {
      fs::copy_file(fs::path(PROJECT_DIR) / "examples" / name, Dir() / name);
    }
    // A stream past 64 KiB: the header of a length count of 2^20 bits,
    // then bytes that differ from their neighbours, so that one read at
    // another address is seen; addresses then need 04 (or 02) records, S2
    // and extended TEK.
    std::string big("\xff\x21\x00\x00\x0f", 5);
    for (size_t i = big.size(); i < (1 << 17); ++i) {
      big.push_back(static_cast<char>(i * 7 + i / 256));
    }
    scratch_.Write("run/big.bin", big);
  }
  fs::path Dir() const { return fs::path(scratch_.Path("run")); }
  std::string Read(const std::string& name) const {
    return scratch_.Read("run/" + name);
  }
  void Decset(const std::vector<std::string>& args) {
    const ProgramRun run = RunProgram(Dir(), "decset", args);
    EXPECT_EQ(run.status, 0) << run.errors;
  }
  // A shell command in the scratch folder, which must succeed.
  void Shell(const std::string& command) {
    const std::string line = "cd " + Quote(Dir().string()) + " && " + command +
                             " 2>" + Quote(scratch_.Path("tool.log"));
    EXPECT_EQ(std::system(line.c_str()), 0) << command << "\n"
                                            << scratch_.Read("tool.log");
  }

  testing_support::ScratchDir scratch_;
};

struct SrecFormat {
  const char* option;  // srec_cat's name of it
  const char* extension;
  // What srec_cat is told besides when it writes the file: the length of
  // its addresses, which it otherwise keeps as short as they fit.
  const char* written = "";
};

const SrecFormat kSrecFormats[] = {
    {"-Intel", "mcs"},
    // 02 records: the segment of the data behind, counting 16 bytes.
    {"-Intel", "mcs", " -address-length=3"},
    {"-Motorola", "exo"},
    // S2 and S3 records from the first address on.
    {"-Motorola", "exo", " -address-length=3"},
    {"-Motorola", "exo", " -address-length=4"},
    {"-Tektronix", "tek"},
    {"-Tektronix_Extended", "tek"}};

TEST_F(PromPeersTest, DecsetReadsWhatSrecCatWrites) {
  REQUIRE_TOOL("srec_cat");
  for (const char* input : {"decdemo3.rbt", "decdemo5.rbt", "big.bin"}) {
    const bool rbt = fs::path(input).extension() == ".rbt";
    Decset({"convert", input, "-o", "image.bin"});
    const std::string image = Read("image.bin");
    // The image itself, against the plain rule.
    EXPECT_EQ(image,
              rbt ? testing_support::StreamBytes(Read(input)) : Read(input));
    for (const SrecFormat& format : kSrecFormats) {
      // Standard Tektronix records hold 16-bit addresses only.
      if (std::string(format.option) == "-Tektronix" &&
          image.size() > 0x10000) {
        continue;
      }
      for (const char* swap : {"", " -bit_reverse"}) {
        SCOPED_TRACE(std::string(input) + " " + format.option + format.written +
                     swap);
        const std::string prom = std::string("peer.") + format.extension;
        Shell(std::string("srec_cat image.bin -binary") + swap + " -o " + prom +
              " " + format.option + format.written);
        // The big stream's frames are no bitstream's: it is only read.
        if (rbt) Decset({"check", prom});
        Decset({"convert", prom, "-o", "back.bin"});
        EXPECT_EQ(Read("back.bin"), image);
      }
    }
    // Bare hex: xxd's plain dump.
    Shell("xxd -p image.bin > peer.hex");
    Decset({"convert", "peer.hex", "-o", "back.bin"});
    EXPECT_EQ(Read("back.bin"), image);
  }
}

TEST_F(PromPeersTest, SrecCatReadsWhatDecsetWrites) {
  REQUIRE_TOOL("srec_cat");
  for (const char* input : {"decdemo5.rbt", "big.bin"}) {
    Decset({"convert", input, "-o", "image.bin"});
    for (const SrecFormat& format : kSrecFormats) {
      // What srec_cat reads needs no address length.
      if (*format.written != '\0') continue;
      SCOPED_TRACE(std::string(input) + " " + format.option);
      // Written bit-swapped, as PROM files are.
      const std::string prom = std::string("ours.") + format.extension;
      Decset({"convert", input, "-o", prom});
      const char* tek_kind = fs::file_size(Dir() / "image.bin") > 0x10000
                                 ? "-Tektronix_Extended"
                                 : "-Tektronix";
      if (std::string(format.extension) == "tek" &&
          std::string(format.option) != tek_kind) {
        continue;
      }
      Shell("srec_cat " + prom + " " + format.option +
            " -bit_reverse -o back.bin -binary");
      EXPECT_EQ(Read("back.bin"), Read("image.bin"));
      // Unswapped when asked.
      Decset({"convert", input, "-o", prom, "--bit-order=msb"});
      Shell("srec_cat " + prom + " " + format.option + " -o back.bin -binary");
      EXPECT_EQ(Read("back.bin"), Read("image.bin"));
    }
    Decset({"convert", input, "-o", "ours.hex"});
    Shell("xxd -r -p ours.hex back.bin");
    EXPECT_EQ(testing_support::BitSwapped(Read("back.bin")), Read("image.bin"));
  }
}

// Hand-made records, the rules of their formats at their edges: what
// follows an address past its field's width, the byte counts that a record
// type fixes. srec_cat and srec_info decide what a file holds: where they
// refuse it, or read a gap in it, decset refuses it with a place; where they
// read the bytes from its lowest address on, decset reads the same bytes, or
// refuses them with a place where its rules are stricter.

using Bytes = std::vector<uint8_t>;

std::string HexText(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0xf];
  }
  return text;
}

// A stream of 16 bytes, its length count 128 bits: the bytes [from, to).
Bytes Part(size_t from, size_t to) {
  const Bytes stream = {0xff, 0x20, 0x00, 0x08, 0x0f, 0x31, 0x42, 0x53,
                        0x64, 0x75, 0x86, 0x97, 0xa8, 0xb9, 0xca, 0xdb};
  return Bytes(stream.begin() + from, stream.begin() + to);
}
Bytes Whole() { return Part(0, 16); }

// An Intel HEX record; |count| in place of the data's.
std::string Intel(unsigned type, unsigned offset, const Bytes& data,
                  int count = -1) {
  Bytes record = {static_cast<uint8_t>(count < 0 ? data.size() : count),
                  static_cast<uint8_t>(offset >> 8),
                  static_cast<uint8_t>(offset), static_cast<uint8_t>(type)};
  record.insert(record.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (uint8_t b : record) sum += b;
  record.push_back(static_cast<uint8_t>(0x100 - (sum & 0xff)));
  return ":" + HexText(record);
}

// An S-record of type |type| with an address of |address_bytes| bytes.
std::string Srecord(int type, int address_bytes, uint64_t address,
                    const Bytes& data) {
  Bytes record = {static_cast<uint8_t>(address_bytes + data.size() + 1)};
  for (int i = address_bytes - 1; i >= 0; --i) {
    record.push_back(static_cast<uint8_t>(address >> (8 * i)));
  }
  record.insert(record.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (uint8_t b : record) sum += b;
  record.push_back(static_cast<uint8_t>(~sum));
  return "S" + std::to_string(type) + HexText(record);
}

unsigned NibbleSum(const std::string& digits) {
  unsigned sum = 0;
  for (char c : digits) sum += c <= '9' ? c - '0' : c - 'A' + 10;
  return sum;
}

std::string TekStandard(unsigned address, const Bytes& data) {
  const std::string head = HexText({static_cast<uint8_t>(address >> 8),
                                    static_cast<uint8_t>(address),
                                    static_cast<uint8_t>(data.size())});
  std::string record =
      "/" + head + HexText({static_cast<uint8_t>(NibbleSum(head))});
  if (!data.empty()) {
    record += HexText(data) +
              HexText({static_cast<uint8_t>(NibbleSum(HexText(data)))});
  }
  return record;
}

// An extended Tektronix record, its address of |digits| digits.
std::string TekExtended(char type, int digits, uint64_t address,
                        const Bytes& data) {
  std::string field;
  for (int i = digits - 1; i >= 0; --i) {
    field += "0123456789ABCDEF"[address >> (4 * i) & 0xf];
  }
  const std::string behind =
      std::string(1, "0123456789ABCDEF"[digits & 0xf]) + field + HexText(data);
  const std::string length = HexText({static_cast<uint8_t>(5 + behind.size())});
  const unsigned sum =
      NibbleSum(length) + NibbleSum(std::string(1, type)) + NibbleSum(behind);
  return "%" + length + type + HexText({static_cast<uint8_t>(sum)}) + behind;
}

struct HandMade {
  const char* name;  // its extension the format
  std::vector<std::string> records;
  // decset's refusal behind "NAME:", "" where it reads the stream.
  const char* refusal;
  // Where decset refuses what srec_cat reads: its rule is stricter.
  bool stricter = false;
};

const HandMade kHandMade[] = {
    // Intel HEX without an address record: 16-bit offsets that run on.
    {"run_on.mcs", {Intel(0, 0xfff8, Whole()), Intel(1, 0, {})}, ""},
    // Under an 02 record the offset wraps within the segment: byte 8 of the
    // record stands at 0x10000, the segment's start, below the one before.
    {"segment_wrap.mcs",
     {Intel(2, 0, {0x10, 0x00}), Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     "2:26: the addresses wrap within the record: this byte stands at 65536, "
     "the one before it at 131071"},
    {"segment_0_wrap.mcs",
     {Intel(2, 0, {0x00, 0x00}), Intel(0, 0xfffc, Whole()), Intel(1, 0, {})},
     "2:18: the addresses wrap within the record: this byte stands at 0, the "
     "one before it at 65535"},
    // The next segment goes on where the one before ended.
    {"segments.mcs",
     {Intel(2, 0, {0x10, 0x00}), Intel(0, 0xfff8, Part(0, 8)),
      Intel(2, 0, {0x20, 0x00}), Intel(0, 0, Part(8, 16)), Intel(1, 0, {})},
     ""},
    // Segment FFFF reaches past 1 MiB, with no wrap there.
    {"segment_ffff.mcs",
     {Intel(2, 0, {0xff, 0xff}), Intel(0, 0xfff0, Whole()), Intel(1, 0, {})},
     ""},
    {"segment_ffff_wrap.mcs",
     {Intel(2, 0, {0xff, 0xff}), Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     "2:26: the addresses wrap within the record: this byte stands at "
     "1048560, the one before it at 1114095"},
    // Under an 04 record the address runs on.
    {"linear.mcs",
     {Intel(4, 0, {0x00, 0x01}), Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     ""},
    // The last address record rules.
    {"segment_then_linear.mcs",
     {Intel(2, 0, {0x10, 0x00}), Intel(4, 0, {0x00, 0x01}),
      Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     ""},
    {"linear_then_segment.mcs",
     {Intel(4, 0, {0x00, 0x01}), Intel(2, 0, {0x10, 0x00}),
      Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     "3:26: the addresses wrap within the record: this byte stands at 65536, "
     "the one before it at 131071"},
    // A start address record of the segmented format, 03, makes the
    // offsets behind it wrap; one of the linear format, 05, run on.
    {"start_segment_wrap.mcs",
     {Intel(0, 0xfff8, Part(0, 4)), Intel(3, 0, {0, 0, 0, 0}),
      Intel(0, 0xfffc, Part(4, 16)), Intel(1, 0, {})},
     "3:18: the addresses wrap within the record: this byte stands at 0, the "
     "one before it at 65535"},
    {"start_linear.mcs",
     {Intel(2, 0, {0x10, 0x00}), Intel(5, 0, {0, 0, 0, 0}),
      Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     ""},
    // Past 0xFFFFFFFF the addresses go on at 0.
    {"linear_wrap.mcs",
     {Intel(4, 0, {0xff, 0xff}), Intel(0, 0xfff8, Whole()), Intel(1, 0, {})},
     "2:26: the addresses wrap within the record: this byte stands at 0, the "
     "one before it at 4294967295"},
    // The byte counts and address fields the types fix.
    {"end_data.mcs",
     {Intel(0, 0, Whole()), Intel(1, 0x1234, {1, 2, 3})},
     "2:2: an end record holds no data: its byte count is 0, not 3"},
    // An end record's address may be a start address.
    {"end_address.mcs", {Intel(0, 0, Whole()), Intel(1, 0x1234, {})}, ""},
    {"empty_data.mcs",
     {Intel(0, 0x20, {}), Intel(0, 0, Whole()), Intel(1, 0, {})},
     ""},
    {"segment_1.mcs",
     {Intel(2, 0, {0x10}), Intel(0, 0, Whole()), Intel(1, 0, {})},
     "1:2: an address record holds two bytes: its byte count is 2, not 1"},
    {"linear_3.mcs",
     {Intel(4, 0, {0, 0, 0}), Intel(0, 0, Whole()), Intel(1, 0, {})},
     "1:2: an address record holds two bytes: its byte count is 2, not 3"},
    {"segment_at.mcs",
     {Intel(2, 0x10, {0, 0}), Intel(0, 0, Whole()), Intel(1, 0, {})},
     "1:4: an address record's address field is 0000, not 0010"},
    {"linear_at.mcs",
     {Intel(4, 0x10, {0, 0}), Intel(0, 0, Whole()), Intel(1, 0, {})},
     "1:4: an address record's address field is 0000, not 0010"},
    {"start.mcs",
     {Intel(0, 0, Whole()), Intel(3, 0, {1, 2, 3, 4}),
      Intel(5, 0, {1, 2, 3, 4}), Intel(1, 0, {})},
     ""},
    {"start_3.mcs",
     {Intel(0, 0, Whole()), Intel(3, 0, {1, 2, 3}), Intel(1, 0, {})},
     "2:2: a start address record holds four bytes: its byte count is 4, "
     "not 3"},
    {"start_5.mcs",
     {Intel(0, 0, Whole()), Intel(5, 0, {1, 2, 3, 4, 5}), Intel(1, 0, {})},
     "2:2: a start address record holds four bytes: its byte count is 4, "
     "not 5"},
    {"start_at.mcs",
     {Intel(0, 0, Whole()), Intel(5, 0x10, {1, 2, 3, 4}), Intel(1, 0, {})},
     "2:4: a start address record's address field is 0000, not 0010"},
    {"type_6.mcs",
     {Intel(0, 0, Whole()), Intel(6, 0, {}), Intel(1, 0, {})},
     "2:8: no Intel HEX record type: 0x06"},

    // S-records: S1's 16 bits and S2's 24 run on, S3's 32 wrap.
    {"s1_run_on.exo",
     {Srecord(1, 2, 0xfff8, Whole()), Srecord(9, 2, 0, {})},
     ""},
    {"s2_run_on.exo",
     {Srecord(2, 3, 0xfffff8, Whole()), Srecord(8, 3, 0, {})},
     ""},
    {"s3_wrap.exo",
     {Srecord(3, 4, 0xfffffff8, Whole()), Srecord(7, 4, 0, {})},
     "1:29: the addresses wrap within the record: this byte stands at 0, the "
     "one before it at 4294967295"},
    // The count and end records: an address field and no data.
    {"s5.exo",
     {Srecord(0, 2, 0, {'x'}), Srecord(1, 2, 0, Whole()), Srecord(5, 2, 1, {}),
      Srecord(9, 2, 0, {})},
     ""},
    {"s6.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(6, 3, 1, {}), Srecord(9, 2, 0, {})},
     ""},
    {"s5_count.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(5, 2, 2, {}), Srecord(9, 2, 0, {})},
     "2:5: the count record says 2 data records, the file has 1"},
    {"s5_data.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(5, 2, 1, {7}), Srecord(9, 2, 0, {})},
     "2:3: an S5 record holds no data: its byte count is 3, not 4"},
    // srec_cat reads all the bytes of this one as its count, 1.
    {"s5_long.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(5, 2, 0, {1}), Srecord(9, 2, 0, {})},
     "2:3: an S5 record holds no data: its byte count is 3, not 4",
     true},
    {"s5_short.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(5, 1, 1, {}), Srecord(9, 2, 0, {})},
     "2:3: the byte count 2 leaves no room for the address and checksum"},
    {"s6_data.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(6, 3, 1, {7}), Srecord(9, 2, 0, {})},
     "2:3: an S6 record holds no data: its byte count is 4, not 5"},
    {"s6_short.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(6, 2, 1, {}), Srecord(9, 2, 0, {})},
     "2:3: the byte count 3 leaves no room for the address and checksum"},
    {"s9_start.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(9, 2, 0x1234, {})},
     ""},
    // srec_cat passes over the data of an end record, with a warning.
    {"s9_data.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(9, 2, 0, {7})},
     "2:3: an S9 record holds no data: its byte count is 3, not 4",
     true},
    {"s8_data.exo",
     {Srecord(2, 3, 0, Whole()), Srecord(8, 3, 0, {7})},
     "2:3: an S8 record holds no data: its byte count is 4, not 5",
     true},
    {"s7_data.exo",
     {Srecord(3, 4, 0, Whole()), Srecord(7, 4, 0, {7})},
     "2:3: an S7 record holds no data: its byte count is 5, not 6",
     true},
    {"s9_short.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(9, 1, 0, {})},
     "2:3: the byte count 2 leaves no room for the address and checksum"},
    {"s7_short.exo",
     {Srecord(3, 4, 0, Whole()), Srecord(7, 3, 0, {})},
     "2:3: the byte count 4 leaves no room for the address and checksum"},
    {"s4.exo",
     {Srecord(1, 2, 0, Whole()), Srecord(4, 2, 0, {}), Srecord(9, 2, 0, {})},
     "2:2: no S-record type: S4"},

    // Tektronix: a standard record's 16 bits run on, and so do an extended
    // one's digits, but for 8, whose 32 bits wrap.
    {"standard_run_on.tek",
     {TekStandard(0xfff8, Whole()), TekStandard(0, {})},
     ""},
    {"standard_start.tek",
     {TekStandard(0, Whole()), TekStandard(0x1234, {})},
     ""},
    {"extended_2.tek",
     {TekExtended('6', 2, 0xf8, Whole()), TekExtended('8', 2, 0, {})},
     ""},
    {"extended_4.tek",
     {TekExtended('6', 4, 0xfff8, Whole()), TekExtended('8', 4, 0, {})},
     ""},
    {"extended_5.tek",
     {TekExtended('6', 5, 0xffff8, Whole()), TekExtended('8', 5, 0, {})},
     ""},
    {"extended_8_wrap.tek",
     {TekExtended('6', 8, 0xfffffff8, Whole()), TekExtended('8', 8, 0, {})},
     "1:32: the addresses wrap within the record: this byte stands at 0, the "
     "one before it at 4294967295"},
    // A symbol record is read as every record is, then passed over: before
    // the data, among it, and with digits behind its address.
    {"extended_symbol.tek",
     {TekExtended('3', 8, 0, {}), TekExtended('6', 4, 0, Part(0, 8)),
      TekExtended('3', 4, 0x1234, {0x12, 0x34}),
      TekExtended('6', 4, 8, Part(8, 16)), TekExtended('8', 4, 0, {})},
     ""},
    {"extended_symbol_digit.tek",
     {TekExtended('6', 4, 0, Whole()), "%0A3XYZZYAB",
      TekExtended('8', 4, 0, {})},
     "2:5: 'X' is no hex digit"},
    {"extended_symbol_sum.tek",
     {TekExtended('6', 4, 0, Whole()), "%0E300800000000",
      TekExtended('8', 4, 0, {})},
     "2:5: checksum 0x00, the record needs 0x19"},
    {"extended_symbol_odd.tek",
     {TekExtended('6', 4, 0, Whole()), "%0F324800000000A",
      TekExtended('8', 4, 0, {})},
     "2:16: an odd number of data digits"},
    // srec_cat passes over an extended end record's data, with a warning.
    {"extended_end_data.tek",
     {TekExtended('6', 4, 0, Whole()), TekExtended('8', 4, 0, {7})},
     "2:12: the end record holds more",
     true},
};

// How srec_cat and srec_info read a file.
struct PeerReading {
  bool refused = false;
  bool gap = false;
  std::string image;  // from the lowest address on, when there is no gap
  std::string log;
};

int Status(const std::string& command) {
  const int raw = std::system(command.c_str());
  return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST_F(PromPeersTest, HandMadeRecordsReadAsSrecCatReadsThem) {
  REQUIRE_TOOL("srec_cat");
  REQUIRE_TOOL("srec_info");
  for (const HandMade& made : kHandMade) {
    const std::string name = made.name;
    SCOPED_TRACE(name);
    std::string text;
    for (const std::string& record : made.records) text += record + "\r\n";
    scratch_.Write("run/" + name, text);
    const std::string extension = name.substr(name.rfind('.') + 1);
    const char* option = extension == "mcs"   ? "-Intel"
                         : extension == "exo" ? "-Motorola"
                         : text[0] == '%'     ? "-Tektronix_Extended"
                                              : "-Tektronix";
    const std::string in = "cd " + Quote(Dir().string()) + " && ";
    // srec_cat writes what it read as S3 records, in the order of their
    // addresses; srec_info lists the address ranges.
    PeerReading peer;
    peer.refused |=
        Status(in + "srec_cat " + name + " " + option +
               " -o peer.s -Motorola -address-length=4 2>peer.log") != 0;
    peer.refused |= Status(in + "srec_info " + name + " " + option +
                           " >peer.info 2>>peer.log") != 0;
    peer.log = Read("peer.log");
    if (!peer.refused) {
      std::map<uint64_t, uint8_t> bytes;
      const std::string s = Read("peer.s");
      for (size_t at = 0; at < s.size();) {
        size_t end = s.find('\n', at);
        if (end == std::string::npos) end = s.size();
        const std::string line = s.substr(at, end - at);
        at = end + 1;
        if (line.compare(0, 2, "S3") != 0) continue;
        const size_t count = std::stoul(line.substr(2, 2), nullptr, 16);
        uint64_t address = std::stoull(line.substr(4, 8), nullptr, 16);
        for (size_t i = 12; i + 2 < 4 + 2 * count; i += 2) {
          bytes[address++] =
              static_cast<uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16));
        }
      }
      uint64_t next = bytes.empty() ? 0 : bytes.begin()->first;
      for (const auto& [address, value] : bytes) {
        peer.gap |= address != next++;
        peer.image.push_back(static_cast<char>(value));
      }
      // srec_info's ranges: one a line.
      const std::string info = Read("peer.info");
      size_t ranges = 0;
      for (size_t at = 0; (at = info.find(" - ", at)) != std::string::npos;
           ++at) {
        ++ranges;
      }
      peer.gap |= ranges != 1;
    }
    const ProgramRun run =
        RunProgram(Dir(), "decset", {"convert", name, "-o", "hand.bin"});
    if (*made.refusal == '\0') {
      EXPECT_FALSE(peer.refused || peer.gap) << peer.log;
      EXPECT_EQ(run.status, 0) << run.errors;
      EXPECT_EQ(Read("hand.bin"), peer.image);
      const Bytes whole = Whole();
      EXPECT_EQ(peer.image, std::string(whole.begin(), whole.end()));
    } else {
      EXPECT_EQ(peer.refused || peer.gap, !made.stricter) << peer.log;
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.errors, name + ":" + made.refusal + "\n");
      EXPECT_TRUE(std::regex_search(
          run.errors, std::regex("^" + name + ":[0-9]+:[0-9]+: ")));
    }
  }
}

// srec_cat writes no symbol records of its own; one set into the file it
// writes, as line 2, is read by srec_cat as if it were not there, and so
// by decset. One that is no record srec_cat refuses, and decset with it.
TEST_F(PromPeersTest, SymbolRecordsAmongWhatSrecCatWritesArePassedOver) {
  REQUIRE_TOOL("srec_cat");
  Decset({"convert", "decdemo3.rbt", "-o", "image.bin"});
  Shell("srec_cat image.bin -binary -o peer.tek -Tektronix_Extended");
  const std::string peer = Read("peer.tek");
  const size_t line_2 = peer.find('\n') + 1;
  ASSERT_NE(line_2, 0u);
  const struct {
    std::string record;
    const char* refusal;  // behind "sym.tek:2:", "" where it is read
  } cases[] = {
      {TekExtended('3', 8, 0, {}), ""},
      {TekExtended('3', 4, 0xabcd, {0x01, 0x23, 0x45}), ""},
      {"%0A3XYZZYAB", "5: 'X' is no hex digit"},
      {"%0E300800000000", "5: checksum 0x00, the record needs 0x19"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    std::string text = peer;
    text.insert(line_2, c.record + "\n");
    scratch_.Write("run/sym.tek", text);
    const bool read =
        Status("cd " + Quote(Dir().string()) +
               " && srec_cat sym.tek -Tektronix_Extended -o back.bin -binary "
               "2>peer.log") == 0;
    const ProgramRun run =
        RunProgram(Dir(), "decset", {"convert", "sym.tek", "-o", "sym.bin"});
    if (*c.refusal == '\0') {
      ASSERT_TRUE(read) << Read("peer.log");
      EXPECT_EQ(Read("back.bin"), Read("image.bin"));
      EXPECT_EQ(run.status, 0) << run.errors;
      EXPECT_EQ(Read("sym.bin"), Read("image.bin"));
    } else {
      EXPECT_FALSE(read);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.errors, std::string("sym.tek:2:") + c.refusal + "\n");
    }
  }
}

TEST_F(PromPeersTest, TheCArrayIsWhatXxdWrites) {
  REQUIRE_TOOL("xxd");
  Decset({"convert", "decdemo3.rbt", "-o", "image.bin"});
  Shell("xxd -i -n board image.bin > xxd.c");
  Decset({"convert", "decdemo3.rbt", "-o", "board.c", "--name", "board"});
  EXPECT_EQ(Read("board.c"), Read("xxd.c"));
  // The name from the output's, as xxd makes one of a file's.
  Shell("xxd -i -n 5-board image.bin > xxd.h");
  Decset({"convert", "decdemo3.rbt", "-o", "5-board.h"});
  EXPECT_EQ(Read("5-board.h"), Read("xxd.h"));
  // A name given with --name is made a C name by the same rule.
  // (The Windows programs get their arguments in the system's code page,
  // not as the UTF-8 bytes given: the name past ASCII is left to Linux.)
  const bool windows = std::getenv("E2E_WINDOWS") != nullptr;
  for (const char* name :
       {"my-array.x", "9lives", "a b", "caf\xc3\xa9", "under_score", "x"}) {
    if (windows && std::string(name).find('\xc3') != std::string::npos) {
      continue;
    }
    Shell(std::string("xxd -i -n '") + name + "' image.bin > named.xxd");
    Decset({"convert", "decdemo3.rbt", "-o", "named.c", "--name", name});
    EXPECT_EQ(Read("named.c"), Read("named.xxd")) << name;
  }
}

}  // namespace
