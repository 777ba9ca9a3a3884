/*
 * Runs ReadEbp() on text held in memory. Read() returns the table for input that must be taken,
 * while ProblemOf() turns a thrown FormatError into one string of place and message, so that both
 * are compared at once. The tests cover accepted spellings, a list of refused files and input of
 * great size.
 */
#include "formats/ebp_reader.h"

#include <gtest/gtest.h>

#include "formats/place.h"

namespace formats {
namespace {

// The blank before the line end belongs to the test: only the words behind the colon count.
const char kHeaderDevice[] = ";    Device type    : XC4003 chip \r\n";

EbpTable Read(const std::string& text) {
  auto reader = common::TextReader::FromString(text);
  return ReadEbp(*reader, "t.ebp");
}

std::string ProblemOf(const std::string& text) {
  try {
    Read(text);
  } catch (const FormatError& problem) {
    return Located(problem.place(), problem.what());
  }
  return "";
}

// The second entry uses the freedom an edited file has: a tab, a lower-case h, no blanks around a
// semicolon, LF alone, and a name with a comma, quotes and blanks.
TEST(EbpReaderTest, ReadsWhatTalvenWrites) {
  const EbpTable table = Read(
      std::string("; ----- \r\n;   a comment\r\n") + kHeaderDevice +
      ";  select decoders\r\n"
      "PATCHTAB label  byte \r\n"
      "         DB      16H,  0f6H,   46H       ; bit0 of RAMSEL Signal. \r\n"
      "         DB      16H,  0f6H,   45H       ; bit1 \r\n"
      "\r\n"
      "  DB 17H,25H,07H ; bit0 of A,name with \"odd\" letters Signal.\n"
      "\tDB 17h, 26h, 00h;bit1\n");
  EXPECT_EQ(table.device, "XC4003");
  ASSERT_EQ(table.entries.size(), 2u);
  const EbpEntry& ram = table.entries[0];
  EXPECT_EQ(ram.signal, "RAMSEL");
  EXPECT_EQ(ram.label, "PATCHTAB");
  EXPECT_EQ(ram.driver, xc4000::Driver::kLog);
  // 16H, 0f6H is byte 22 * 256 + 246 = 5878, and 5878 * 8 + 6 = 47030; the bit1 line's 45H differs
  // only in its offset, 5.
  EXPECT_EQ(ram.bit0.position(), 47030u);
  EXPECT_EQ(ram.bit1.position(), 47029u);
  EXPECT_EQ(ram.bit0.line, 6u);
  const EbpEntry& odd = table.entries[1];
  EXPECT_EQ(odd.signal, "A,name with \"odd\" letters");
  EXPECT_EQ(odd.driver, xc4000::Driver::kIo1);
  EXPECT_EQ(odd.bit1.position(), 47408u);
}

// The expected text pins the line number as well as the message; a problem of the whole file shows
// no number.
TEST(EbpReaderTest, EveryOtherLineIsAnErrorNamingItsLine) {
  const std::string head = kHeaderDevice;  // line 1
  const std::string bit0 = "DB 16H, 0f6H, 46H ; bit0 of S Signal.\n";
  const std::string bit1 = "DB 16H, 0f6H, 45H ; bit1\n";
  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {head + "mov ax, bx\n", "t.ebp:2: not a DB line of a record block"},
      {head + "DB 16H, 100H, 46H ; bit0 of S Signal.\n",
       "t.ebp:2: literal 100H is above 0ffH"},
      {head + "DB 16H, f6H, 46H ; bit0 of S Signal.\n",
       "t.ebp:2: not a hex literal: 'f6H'"},
      {head + "DB 16H, 0f6H, 48H ; bit0 of S Signal.\n",
       "t.ebp:2: bit offset 8 is above 7"},
      {head + "DB 16H, 0f6H, 26H ; bit0 of S Signal.\n",
       "t.ebp:2: unknown driver nibble 2"},
      {head + "DB 16H, 0f6H ; bit0 of S Signal.\n",
       "t.ebp:2: a DB line of a record block holds three values"},
      {head + bit0, "t.ebp:2: a bit0 line without its bit1 line"},
      {head + bit0 + "; a comment\n" + bit1,
       "t.ebp:3: a bit0 line without its bit1 line"},
      {head + bit0 + "DB 16H, 0f6H, 05H ; bit1\n",
       "t.ebp:3: bit0 and bit1 name different drivers"},
      {head + bit1,
       "t.ebp:2: a DB line that is no bit0 line of a record block"},
      {bit0 + bit1,
       "t.ebp: no device line (;    Device type    : XC400n chip)"},
      {";    Device type    : XC4010 chip\n", "t.ebp:1: not a device line"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProblemOf(c.text), c.problem) << c.text;
  }
  // The unchanged lines are read without a problem, so the failures above come from what each case
  // changed.
  EXPECT_EQ(ProblemOf(head + bit0 + bit1), "");
}

TEST(EbpReaderTest, NamesOfAnyLengthAndManyEntries) {
  std::string text = kHeaderDevice;
  // Far below ReadEbp()'s limit of one MiB, which holds for a line and not for the file, here some
  // 15 million characters.
  const std::string name(5000, 'n');
  for (int i = 0; i < 3000; ++i) {
    text += "DB 16H, 0f6H, 46H ; bit0 of " + name + " Signal.\n";
    text += "DB 16H, 0f6H, 45H ; bit1\n";
  }
  const EbpTable table = Read(text);
  ASSERT_EQ(table.entries.size(), 3000u);
  EXPECT_EQ(table.entries.back().signal, name);
}

}  // namespace
}  // namespace formats
