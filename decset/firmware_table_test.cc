#include "decset/firmware_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "decset/c_header.h"
#include "tests/support/decset_fixture.h"

namespace decset {
namespace {

using fixture::Block;
using fixture::DecsetTest;
using fixture::Ebp;

// Whatever bytes a name holds, the literal reads them back in C and C++:
// octal escapes of three digits, so that a digit behind one stays a
// character, and no two question marks in a row, which C99 reads as a
// trigraph.
TEST(CStringLiteralTest, EscapesWhatCCouldReadOtherwise) {
  const struct {
    std::string bytes;
    const char* literal;
  } cases[] = {
      {"IOSEL_T1", R"("IOSEL_T1")"},
      {"say \"hi\"", R"("say \042hi\042")"},
      {"a\\b", R"("a\134b")"},
      {"?\?=x", R"("\?\?=x")"},
      {"?\?/", R"("\?\?/")"},
      {"\x8E\xE1", R"("\216\341")"},  // code page 437: A umlaut, sharp s
      {"\x8E"
       "12",
       R"("\21612")"},  // digits behind an escape
      {std::string("\0\t\x7f", 3), R"("\000\011\177")"},
      {"a*/b/*c", R"("a*/b/*c")"},
      {" ~", R"(" ~")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CStringLiteral(c.bytes), c.literal) << c.literal;
  }
}

// Each connection gets an enumerator of its own: the first of a name keeps
// it, later ones count on past every name already given.
TEST(SignalIdentifiersTest, UniqueWhateverTheNames) {
  const std::vector<std::string> signals = {
      "IOSEL",   "IOSEL",  "PORT-L1",  "PORT_L1", "PORT_L1_2",
      "PORT.L1", "9lives", "\x8E\xE1", "?\?",     "IOSEL"};
  const std::vector<std::string> expected = {
      "DECSET_SIGNAL_IOSEL",     "DECSET_SIGNAL_IOSEL_2",
      "DECSET_SIGNAL_PORT_L1",   "DECSET_SIGNAL_PORT_L1_3",
      "DECSET_SIGNAL_PORT_L1_2", "DECSET_SIGNAL_PORT_L1_4",
      "DECSET_SIGNAL_9lives",    "DECSET_SIGNAL___",
      "DECSET_SIGNAL____2",      "DECSET_SIGNAL_IOSEL_3"};
  EXPECT_EQ(SignalIdentifiers(signals), expected);
}

TEST(TableFormatTest, FromTheNameOfTheOutput) {
  const struct {
    const char* path;
    std::optional<TableFormat> format;
  } cases[] = {
      {"decoders.h", TableFormat::kC},   {"DECODERS.H", TableFormat::kC},
      {"t.json", TableFormat::kJson},    {"t.Csv", TableFormat::kCsv},
      {"decoders.c", std::nullopt},      {"dir.h/decoders", std::nullopt},
      {"dir.h\\decoders", std::nullopt}, {"h", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableFormatOfPath(c.path), c.format) << c.path;
  }
}

TEST(ImageBitTest, ByteAndMasksInEachOrder) {
  const struct {
    uint64_t position;
    ImageBit bit;
  } cases[] = {
      {0, {0, 0x80, 0x01}},
      {7, {0, 0x01, 0x80}},
      {47407, {5925, 0x01, 0x80}},  // IOSEL's bit0, 5925.7
      {47408, {5926, 0x80, 0x01}},
      {47030, {5878, 0x02, 0x40}},  // RAMSEL's bit0, 5878.6
  };
  for (const auto& c : cases) {
    const ImageBit bit = ImageBitOf(c.position);
    EXPECT_EQ(bit.byte, c.bit.byte) << c.position;
    EXPECT_EQ(bit.mask, c.bit.mask) << c.position;
    EXPECT_EQ(bit.swapped_mask, c.bit.swapped_mask) << c.position;
  }
}

// The fixture's table: IOSEL, IO1 on line 3 of the top edge at column 1,
// its bits 5925.7 and 5926.0; RAMSEL, LOG on line 1 there, 5878.6 and
// 5878.5 (the positions show reports).
TEST_F(DecsetTest, HeaderHoldsEachConnectionAndTheSettingPairs) {
  ASSERT_EQ(Run({"table", "x.ebp", "-o", "t.h"}), 0) << err_;
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_, "");
  const std::string header = dir_.Read("t.h");
  for (
      const char* line : {
          " * Table:  \"x.ebp\"\n",
          " * Device: XC4003, whose bitstream is 53976 bits long\n",
          " *         6747 bytes: the bitstream from its first dummy bit",
          "#define DECSET_IMAGE_BITS 53976\n#define DECSET_IMAGE_BYTES 6747\n",
          // The table of the .ebp header, bit1 first.
          "#define DECSET_IO1_TRUE       DECSET_PAIR(0, 0)\n"
          "#define DECSET_IO1_COMPLEMENT DECSET_PAIR(1, 1)\n"
          "#define DECSET_IO1_DONTCARE   DECSET_PAIR(1, 0)\n"
          "#define DECSET_IO2_TRUE       DECSET_PAIR(1, 1)\n"
          "#define DECSET_IO2_COMPLEMENT DECSET_PAIR(0, 0)\n"
          "#define DECSET_IO2_DONTCARE   DECSET_PAIR(0, 1)\n",
          "enum decset_signal {\n"
          "  DECSET_SIGNAL_IOSEL,\n"
          "  DECSET_SIGNAL_RAMSEL,\n"
          "  DECSET_CONNECTIONS\n"
          "};\n",
          "  {\"IOSEL\",  DECSET_IO1, DECSET_TOP, 3,   1,  0,  "
          "{5925, DECSET_MASK(0x01, 0x80)}, {5926, DECSET_MASK(0x80, 0x01)}},\n"
          "  {\"RAMSEL\", DECSET_LOG, DECSET_TOP, 1,   1,  0,  "
          "{5878, DECSET_MASK(0x02, 0x40)}, {5878, DECSET_MASK(0x04, 0x20)}},\n"
          "};\n",
      }) {
    EXPECT_NE(header.find(line), std::string::npos) << line << "\n" << header;
  }
}

// A name longer than any real one stands in its row as it is: the other
// rows keep their columns, not padded to it (a header of its length times
// the rows).
TEST_F(DecsetTest, ALongNameWidensOnlyItsOwnRow) {
  const std::string name(100, 'L');
  dir_.Write(
      "long.ebp",
      Ebp("XC4003", Block("IOSEL", xc4000::ComputeRecordBits(xc4000::kXC4003, 0,
                                                             0, 0, 0, 3)) +
                        Block(name, xc4000::ComputeRecordBits(xc4000::kXC4003,
                                                              0, 0, 0, 0, 3)) +
                        Block("RAMSEL", xc4000::ComputeRecordBits(
                                            xc4000::kXC4003, 0, 0, 0, 2, 1))));
  ASSERT_EQ(Run({"table", "long.ebp", "-o", "t.h"}), 0) << err_;
  const std::string header = dir_.Read("t.h");
  const std::string rows =
      "  /* signal  driver      edge        line col row bit0              "
      "               bit1 */\n"
      "  {\"IOSEL\",  DECSET_IO1, DECSET_TOP, 3,   1,  0,  "
      "{5925, DECSET_MASK(0x01, 0x80)}, {5926, DECSET_MASK(0x80, 0x01)}},\n"
      "  {\"" +
      name +
      "\", DECSET_IO1, DECSET_TOP, 3,   1,  0,  "
      "{5925, DECSET_MASK(0x01, 0x80)}, {5926, DECSET_MASK(0x80, 0x01)}},\n"
      "  {\"RAMSEL\", DECSET_LOG, DECSET_TOP, 1,   1,  0,  "
      "{5878, DECSET_MASK(0x02, 0x40)}, {5878, DECSET_MASK(0x04, 0x20)}},\n"
      "};\n";
  EXPECT_NE(header.find(rows), std::string::npos) << header;
}

// The include guard of |header|, where a guard stands: empty where none.
std::string GuardOf(const std::string& header) {
  const std::string ifndef = "*/\n#ifndef ";
  const size_t at = header.find(ifndef);
  if (at == std::string::npos) return "";
  const size_t from = at + ifndef.size();
  const std::string guard = header.substr(from, header.find('\n', from) - from);
  EXPECT_EQ(header.substr(from + guard.size(), guard.size() + 10),
            "\n#define " + guard + "\n");
  const std::string endif = "#endif /* " + guard + " */\n";
  EXPECT_EQ(
      header.substr(header.size() - std::min(header.size(), endif.size())),
      endif);
  return guard;
}

// The guard is the table's own: the same for one table wherever its
// header is written, another for a table of other connections or of
// another device, whatever the files are named; all of it is a name C89
// compilers tell apart (31 characters).
TEST_F(DecsetTest, IncludeGuardIsTheTablesOwn) {
  const std::string table = dir_.Read("x.ebp");
  auto guard = [this](const std::string& ebp, const std::string& text) {
    dir_.Write(ebp, text);
    EXPECT_EQ(Run({"table", ebp, "-o", "-", "--to", "c"}), 0) << err_;
    return GuardOf(out_);
  };
  const std::string x = guard("x.ebp", table);
  EXPECT_EQ(x.size(), 30u) << x;
  EXPECT_EQ(x.substr(0, 14), "DECSET_XC4003_") << x;
  EXPECT_EQ(x.find_first_not_of("0123456789ABCDEF", 14), std::string::npos)
      << x;
  ASSERT_EQ(Run({"table", "x.ebp", "-o", "decoders.h"}), 0) << err_;
  EXPECT_EQ(GuardOf(dir_.Read("decoders.h")), x);
  EXPECT_EQ(guard("copy.ebp", table), x);

  std::string renamed = table;
  renamed.replace(renamed.find("RAMSEL"), 6, "RAMSEX");
  std::string moved = table;  // RAMSEL on line 2, the bits of another pair
  const std::string ramsel = Block(
      "RAMSEL", xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 2, 1));
  moved.replace(moved.find(ramsel), ramsel.size(),
                Block("RAMSEL", xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0,
                                                          0, 2, 2)));
  const std::string x5 =
      guard("x5.ebp",
            Ebp("XC4005", Block("IOSEL", xc4000::ComputeRecordBits(
                                             xc4000::kXC4005, 0, 0, 0, 0, 3))));
  const std::vector<std::string> others = {guard("decoders.ebp", renamed),
                                           guard("moved.ebp", moved), x5};
  for (const std::string& other : others) {
    EXPECT_NE(other, x);
    EXPECT_EQ(other.size(), 30u) << other;
  }
  EXPECT_NE(others[0], others[1]);
  EXPECT_EQ(x5.substr(0, 14), "DECSET_XC4005_") << x5;
}

TEST_F(DecsetTest, JsonAndCsvGiveTheSameTable) {
  // The image of the XC4005 is 95,000 bits long.
  dir_.Write("x5.ebp",
             Ebp("XC4005", Block("S", xc4000::ComputeRecordBits(
                                          xc4000::kXC4005, 0, 0, 0, 0, 1))));
  ASSERT_EQ(Run({"table", "x5.ebp", "-o", "-", "--to", "json"}), 0) << err_;
  const auto x5 = nlohmann::json::parse(out_);
  EXPECT_EQ(x5["device"], "XC4005");
  EXPECT_EQ(x5["image_bits"], 95000);
  EXPECT_EQ(x5["image_bytes"], 11875);

  dir_.Write(
      "cp.ebp",
      Ebp("XC4003", Block("\x8E\xE1,\"", xc4000::ComputeRecordBits(
                                             xc4000::kXC4003, 1, 9, 1, 1, 4))));
  ASSERT_EQ(Run({"table", "x.ebp", "-o", "t.json"}), 0) << err_;
  const auto json = nlohmann::json::parse(dir_.Read("t.json"));
  EXPECT_EQ(json["ebp"], dir_.Path("x.ebp"));
  EXPECT_EQ(json["device"], "XC4003");
  EXPECT_EQ(json["image_bits"], 53976);
  EXPECT_EQ(json["image_bytes"], 6747);
  ASSERT_EQ(json["connections"].size(), 2u);
  EXPECT_EQ(json["connections"][0], nlohmann::json::parse(R"({
    "signal": "IOSEL", "identifier": "DECSET_SIGNAL_IOSEL", "driver": "IO1",
    "edge": "T", "decoder_line": 3, "column": 1, "row": null,
    "bit0": {"byte": 5925, "mask": 1, "swapped_mask": 128},
    "bit1": {"byte": 5926, "mask": 128, "swapped_mask": 1},
    "pairs": {"true": "00", "complement": "11", "dontcare": "10"}})"));
  EXPECT_EQ(json["connections"][1]["driver"], "LOG");
  EXPECT_TRUE(json["connections"][1]["pairs"].is_null());

  ASSERT_EQ(Run({"table", "x.ebp", "-o", "-", "--to", "csv"}), 0) << err_;
  EXPECT_EQ(out_,
            "signal,identifier,driver,edge,decoder_line,column,row,bit0_byte,"
            "bit0_mask,bit0_swapped_mask,bit1_byte,bit1_mask,"
            "bit1_swapped_mask,true,complement,dontcare\n"
            "IOSEL,DECSET_SIGNAL_IOSEL,IO1,T,3,1,,5925,1,128,5926,128,1,00,"
            "11,10\n"
            "RAMSEL,DECSET_SIGNAL_RAMSEL,LOG,T,1,1,,5878,2,64,5878,4,32,,,\n");

  // A name of code page 437 as UTF-8 in JSON, as its bytes in CSV; IO2 on
  // the right edge, row 2.
  ASSERT_EQ(Run({"table", "cp.ebp", "-o", "-", "--to=json"}), 0) << err_;
  const auto cp = nlohmann::json::parse(out_);
  const auto& io2 = cp["connections"][0];
  EXPECT_EQ(io2["signal"], "\xC3\x84\xC3\x9F,\"");
  EXPECT_EQ(io2["identifier"], "DECSET_SIGNAL_____");  // four bytes, four _
  EXPECT_EQ(io2["edge"], "R");
  EXPECT_TRUE(io2["column"].is_null());
  EXPECT_EQ(io2["row"], 2);
  EXPECT_EQ(io2["pairs"], nlohmann::json::parse(
                              R"({"true": "11", "complement": "00",
                                  "dontcare": "01"})"));
  ASSERT_EQ(Run({"table", "cp.ebp", "-o", "-", "--to", "csv"}), 0) << err_;
  const std::string row = "\"\x8E\xE1,\"\"\",DECSET_SIGNAL_____,IO2,R,";
  EXPECT_EQ(out_.substr(out_.find('\n') + 1, row.size()), row);
}

}  // namespace
}  // namespace decset
