/*
 * Feeds control text held in strings to RunControlLoop and compares the body it writes and the
 * failure it ends with. The helper RunLoop joins an in-memory reader and writer to the loop and
 * turns a thrown Failure into a string, so a test can check both the message and the items written
 * before it. The tables of cases cover the rules for items, bad records and size limits. Another
 * test varies the read block, because the loop handles a record in place when it lies whole in a
 * block and field by field otherwise.
 */
#include "talven/control_loop.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "talven/record_fields.h"

namespace talven {
namespace {

const DecoderTable kNets = {{"SEL", 1}, {"IOS", 3}, {"MID", 2}, {"HI", 4}};

struct Result {
  std::string body;
  std::string failure;  // empty when the loop ran to the end
};

// |block| sets the reader's block size, and so decides which records the loop can peek at whole;
// tests that do not care leave it at 0.
Result RunLoop(const std::string& control,
               const xc4000::Device& device = xc4000::kXC4003,
               size_t block = 0) {
  auto fpi = common::TextReader::FromString(control, block);
  Result result;
  auto fpo = common::TextWriter::ToString(&result.body);
  try {
    formats::EbpWriter writer(*fpo);
    RunControlLoop(*fpi, writer, kNets, device);
  } catch (const common::Failure& failure) {
    result.failure = failure.text();
  }
  // Reached with or without a failure and before the result is returned, so that body also holds
  // the items written ahead of a bad record.
  fpo->Close();
  return result;
}

const char kRamsel[] =
    "         DB      16H,  0f6H,   46H       ; bit0 of RAMSEL Signal. \r\n"
    "         DB      16H,  0f6H,   45H       ; bit1 \r\n";
// The two bits are neighbours across a byte end: bit 7 of byte 25H, then bit 0 of byte 26H.
const char kIosel[] =
    "         DB      17H,   25H,   07H       ; bit0 of IOSEL Signal. \r\n"
    "         DB      17H,   26H,   00H       ; bit1 \r\n";

TEST(ControlLoopTest, CarriesCommentsLabelsAndRecords) {
  Result r = RunLoop(
      "# select decoders\n"
      ": PATCHTAB\n"
      "RAMSEL R1C1 LOG T SEL\n"
      "$ this line is skipped\n"
      "IOSEL R1C1 IO1 T IOS\n");
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.body, std::string(";  select decoders\r\n"
                                "PATCHTAB label  byte \r\n") +
                        kRamsel + kIosel);
}

// A mark counts only as a token of one character, so "#note" is a signal name. The end of the file
// is tested right after the leading token: "#" at the very end is dropped, while "# last" has its
// token complete and is written, without a line end since the input has none. Fields may be parted
// by line ends, so a label or a record can run over several lines.
TEST(ControlLoopTest, ItemRules) {
  struct Case {
    const char* name;
    std::string control;
    std::string body;
  } cases[] = {
      {"empty", "", ""},
      {"whitespace only", " \n\t\n", ""},
      {"skip items only", "$ a\n$\n", ""},
      {"lone #", "#\n", "; \r\n"},
      {"# and three blanks", "#   x\n", ";    x\r\n"},
      {"tabs and trailing blanks kept", "#\tx  \n", "; \tx  \r\n"},
      {"lone # at the very end is dropped", "#", ""},
      {"comment without line end", "# last", ";  last"},
      {"label on the next line", ":\nLBL rest of line\n",
       "LBL label  byte \r\n"},
      {"label words discarded", ": LBL words here\n", "LBL label  byte \r\n"},
      {"label at the very end", ": LBL", "LBL label  byte \r\n"},
      {"record over two lines", "RAMSEL R1C1\n LOG T\nSEL\n", kRamsel},
      {"last record without line end", "RAMSEL R1C1 LOG T SEL", kRamsel},
      {"CRLF input", "# a\r\nRAMSEL R1C1 LOG T SEL\r\n",
       std::string(";  a\r\n") + kRamsel},
      {"remark behind a record", "RAMSEL R1C1 LOG T SEL # remark\n",
       std::string(kRamsel) + ";  remark\r\n"},
      {"Ctrl-Z ends the file", "RAMSEL R1C1 LOG T SEL\n\x1a# gone\n", kRamsel},
      {"#note is a signal name", "#note R1C1 LOG T SEL\n",
       "         DB      16H,  0f6H,   46H       ; bit0 of #note Signal. \r\n"
       "         DB      16H,  0f6H,   45H       ; bit1 \r\n"},
  };
  for (const Case& c : cases) {
    Result r = RunLoop(c.control);
    EXPECT_EQ(r.failure, "") << c.name;
    EXPECT_EQ(r.body, c.body) << c.name;
  }
}

TEST(ControlLoopTest, BlockEndsChangeNothing) {
  // Mixes tabs, \v, \f and CRLF between tokens and puts a \r inside one: "MI\rD" must be found as
  // the net MID. The last record has no whitespace behind it, so it cannot be handled in place and
  // is read field by field.
  const std::string control =
      "# comment\r\n: LBL words\r\nRAMSEL R1C1 LOG T SEL\r\n"
      "$ skipped\r\nIOSEL\tR1C1\vIO1  T\fIOS # remark\n"
      "A R2C3 IO2 B MI\rD\nB C4R5 LOG L HI\r\n#\r\n:\r\nNEXT\r\n"
      "C R1C1 LOG T SEL";
  Result whole = RunLoop(control);
  // Checked first, since two runs that fail alike would also compare equal.
  EXPECT_EQ(whole.failure, "");
  // A block of one character can never hold a whole record, so everything is read field by field;
  // larger blocks can hold some records whole and split others.
  for (size_t block = 1; block < 40; ++block) {
    Result r = RunLoop(control, xc4000::kXC4003, block);
    EXPECT_EQ(r.body, whole.body) << block;
    EXPECT_EQ(r.failure, whole.failure) << block;
  }
}

TEST(ControlLoopTest, LongCommentIsCutAt249Characters) {
  // 261 characters in all: 249 go into the comment, with no line end behind them, and the 12 left
  // over become the signal of a record without fields.
  std::string rest = " " + std::string(260, 'c');
  Result r = RunLoop("#" + rest + "\n");
  // The first 249 characters form the comment; the rest of the line is
  // read as a record, which then runs short of fields.
  EXPECT_EQ(r.body, "; " + rest.substr(0, 249));
  EXPECT_EQ(r.failure, kFormatError);
}

TEST(ControlLoopTest, LongNamesAreWrittenWhole) {
  // Both names are longer than the 249 characters at which a comment is cut; tokens have their
  // own, far higher limit.
  std::string signal(500, 's');
  std::string label(300, 'l');
  Result r = RunLoop(": " + label + "\n" + signal + " R1C1 LOG T SEL\n");
  EXPECT_EQ(r.failure, "");
  EXPECT_NE(r.body.find(label + " label  byte \r\n"), std::string::npos);
  EXPECT_NE(r.body.find("; bit0 of " + signal + " Signal. \r\n"),
            std::string::npos);
}

TEST(ControlLoopTest, BadRecordsStopTheRunAfterEarlierItems) {
  const std::string before = "# kept\nRAMSEL R1C1 LOG T SEL\n";
  const std::string kept = std::string(";  kept\r\n") + kRamsel;
  // Records with several faults pin the order of the checks: position, edge, driver, net. R65537
  // would wrap to row 1 in 16 bits and must still be refused.
  struct Case {
    std::string record;
    std::string failure;
  } cases[] = {
      {"X R0C1 LOG T SEL", kFormatError},
      {"X R1 LOG T SEL", kFormatError},
      {"X C1 LOG T SEL", kFormatError},
      {"X R11C1 LOG T SEL", kFormatError},  // beyond the XC4003
      {"X R1C11 LOG R SEL", kFormatError},  // column checked on every edge
      {"X R-1C2 LOG T SEL", kFormatError},
      {"X R65537C1 LOG T SEL", kFormatError},
      {"X R1C1 LOG top SEL",
       " Input file format error ![CLB Edge code incorrect]"},
      {"X R1C1 log T SEL",
       " Input file format error ![IO1/IO2 code incorrect]"},
      {"X R1C1 log top SEL",
       " Input file format error ![CLB Edge code incorrect]"},
      {"X R1C1 LOG T sel", " Can not find this sel net in LCA. \n"},
      {"X R0C1 log top nonet", kFormatError},
      {"X R1C1 LOG T", kFormatError},  // cut short by the end
      {"X", ""},  // a leading token at the very end is dropped
      {"X R1C1", kFormatError},
      {":", ""},  // a lone ':' at the very end is dropped like any token
      {": ", kFormatError},
      // A token longer than any buffer of a record (64 KiB), wherever it
      // stands; one of just 64 KiB is read.
      {std::string(65537, 's') + " R1C1 LOG T SEL", kFormatError},
      {"X R1C1 LOG T " + std::string(65537, 'n') + "\n", kFormatError},
      {"X R1C1 LOG T " + std::string(65536, 'n') + "\n",
       " Can not find this " + std::string(65536, 'n') + " net in LCA. \n"},
      {": " + std::string(65537, 'l') + "\n", kFormatError},
      {std::string(65537, '\0'), kFormatError},
  };
  for (const Case& c : cases) {
    // Each record stands behind two good items and ends the text, mostly without a line end, which
    // is why a lone "X" is dropped and not reported.
    Result r = RunLoop(before + c.record);
    EXPECT_EQ(r.failure, c.failure) << c.record;
    // The body must equal the earlier items exactly: a record is checked in full before its block
    // is written, so a refused one leaves no part behind.
    EXPECT_EQ(r.body, kept) << c.record;
  }
}

TEST(ControlLoopTest, XC4005AcceptsItsWholeGrid) {
  // Row and column 14 are the last of this grid, and the same records would be refused on the
  // default XC4003, whose grid ends at 10.
  Result r =
      RunLoop("A R14C14 IO2 R MID\nB R14C14 LOG B HI\n", xc4000::kXC4005);
  EXPECT_EQ(r.failure, "");
  Result beyond = RunLoop("A R15C1 IO2 R MID\n", xc4000::kXC4005);
  EXPECT_EQ(beyond.failure, kFormatError);
}

}  // namespace
}  // namespace talven
