/*
 * Compares the listing's exact text, spaces and line ends included, with expected strings. The
 * helpers send a fresh ListingWriter's output into a string and close the text writer before
 * returning it, so no line or offset carries over between cases. The large test takes its
 * expectation from printf formats instead of the writer's tables and runs it against both the
 * batch call and the single-value call. Line ends are expected as \r\n although the listing code
 * itself writes \n.
 */
#include "quendar/listing_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quendar {
namespace {

std::string ByteCountLine(int32_t count, const std::string& ins = "DB") {
  std::string text;
  auto fpo = common::TextWriter::ToString(&text);
  ListingWriter listing(*fpo, ins);
  listing.WriteByteCount(count);
  fpo->Close();
  return text;
}

TEST(ListingWriterTest, ByteCountLine) {
  EXPECT_EQ(ByteCountLine(28),
            "        DB       00H,  00H,  1cH                               "
            ";Hex code number \r\n");
  EXPECT_EQ(ByteCountLine(0x1234),
            "        DB       00H,  12H,  34H                               "
            ";Hex code number \r\n");
  EXPECT_EQ(ByteCountLine(0x20000),
            "        DB       02H,  00H,  00H                               "
            ";Hex code number \r\n");
  // 0x1ab0c splits into 1, 0xab and 0x0c. The middle literal starts with 0 because an assembler
  // would read abH as a name.
  EXPECT_EQ(ByteCountLine(0x1ab0c),
            "        DB       01H, 0abH,  0cH                               "
            ";Hex code number \r\n");
  // 80 characters of text and the two of the line end.
  EXPECT_EQ(ByteCountLine(28).size(), 82u);
}

// |values| includes the opening 0ffH, so the loop starts at 1 and Data(1) writes no further value.
// The checksum is a fixed number, not the sum of these values, which lets one trailer text serve
// every length.
std::string Data(int values, const std::string& ins = "DB") {
  std::string text;
  auto fpo = common::TextWriter::ToString(&text);
  ListingWriter listing(*fpo, ins);
  listing.OpenFirstLine();
  for (int i = 1; i < values; ++i) listing.WriteValue(i % 256);
  listing.WriteTrailer("x.asm", 0xda6);
  fpo->Close();
  return text;
}

const char kTrailer[] =
    "; "
    "======================================================================== "
    "\r\n"
    ";                   End  of  x.asm file       Chksum :  da6H         \r\n"
    "; "
    "======================================================================== "
    "\r\n";

TEST(ListingWriterTest, LineEndsAndTrailer) {
  // Eight values: a complete line, then an empty line before the trailer.
  EXPECT_EQ(Data(8),
            "        DB      0ffH,  01H,  02H,  03H,  04H,  05H,  06H,  07H ; "
            "offset = 0H \r\n\r\n" +
                std::string(kTrailer));
  // Nine: the last line holds a single value in its opening form.
  EXPECT_EQ(Data(9),
            "        DB      0ffH,  01H,  02H,  03H,  04H,  05H,  06H,  07H ; "
            "offset = 0H \r\n"
            "        DB       08H\r\n" +
                std::string(kTrailer));
  // Sixteen: the second line ends bare.
  std::string sixteen = Data(16);
  EXPECT_NE(sixteen.find("  0fH\r\n\r\n;"), std::string::npos);
  // Only the dummy-bit value.
  EXPECT_EQ(Data(1), "        DB      0ffH\r\n" + std::string(kTrailer));
}

TEST(ListingWriterTest, OffsetCommentsCountOnPast32767) {
  // An offset comment is written only once its line is whole, so the line at 0x8010 needs all
  // eight values, up to 0x8017. Offsets from 0x8000 on would turn negative in a signed 16-bit
  // counter.
  std::string text = Data(0x8010 + 8);
  for (const char* comment :
       {" ; offset = 90H \r\n", " ; offset = a0H \r\n", " ; offset = f0H \r\n",
        " ; offset = 100H \r\n", " ; offset = 7ff0H \r\n",
        " ; offset = 8000H \r\n", " ; offset = 8010H \r\n"}) {
    EXPECT_NE(text.find(comment), std::string::npos) << comment;
  }
  // Offset 8 is no multiple of 16, so its line carries no comment. The H in the pattern keeps
  // 8000H from matching.
  EXPECT_EQ(text.find("offset = 8H "), std::string::npos);
}

TEST(ListingWriterTest, DirectiveIsWrittenAsGiven) {
  std::string text = Data(9, "DEFB");
  EXPECT_EQ(text.substr(0, 29), "        DEFB      0ffH,  01H,");
  EXPECT_NE(text.find("        DEFB       08H\r\n"), std::string::npos);
  EXPECT_EQ(ByteCountLine(28, "dw").substr(0, 20), "        dw       00H");
}

// The data lines as the listing's formats give them, built with printf and
// no code of the writer: the forms of a value, by its range.
std::string ExpectedData(const std::vector<int>& values,
                         const std::string& ins) {
  std::string text;
  char field[64];
  for (size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    if (i % 8 == 0) {
      text += "        " + ins;
      // Each form ends in a literal four columns wide: 8 gives " 08H", 0x5c gives " 5cH" and 0xab
      // gives "0abH".
      std::snprintf(field, sizeof field,
                    v < 0x10   ? "       0%1xH"
                    : v > 0x9f ? "      0%2xH"
                               : "      %3xH",
                    v);
    } else {
      std::snprintf(field, sizeof field,
                    v < 0x10   ? ",  0%1xH"
                    : v > 0x9f ? ", 0%2xH"
                               : ", %3xH",
                    v);
    }
    text += field;
    if (i % 8 == 7) {
      if (i / 8 % 2 == 0) {
        std::snprintf(field, sizeof field, " ; offset = %xH ",
                      static_cast<unsigned>(i - 7));
        text += field;
      }
      text += "\n";
    }
  }
  return text + "\n";
}

// Applied to the whole expected text, so a newline inside the directive is expected as \r\n too.
std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text)
    out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Both paths of the writer, on listings larger than its write block, with
// directives that are long or hold a newline of their own.
TEST(ListingWriterTest, LargeListingsAgreeWithTheFormats) {
  std::vector<int> values = {0xff};
  // 37 is odd, so 256 steps in a row visit every byte value once. The 100003 values leave three on
  // a partial last line.
  for (int i = 1; i < 100003; ++i) values.push_back((i * 37 + 11) % 256);
  for (const std::string& ins :
       {std::string("DB"), std::string(2000, 'd'), std::string("D\nB")}) {
    const std::string expected = CrLf(ExpectedData(values, ins));
    ASSERT_GT(expected.size(), 512u * 1024);
    for (bool batches : {true, false}) {
      std::string text;
      auto fpo = common::TextWriter::ToString(&text);
      ListingWriter listing(*fpo, ins);
      listing.OpenFirstLine();
      std::vector<int32_t> rest(values.begin() + 1, values.end());
      if (batches) {
        // The opening 0ffH already stands on the line, so a full batch writes 7 values singly, 31
        // whole lines and 1 value more. That leaves one value on the line again, and the next
        // batch also starts in mid-line. The directive with a newline takes the single-value path
        // throughout.
        for (size_t i = 0; i < rest.size(); i += 256) {
          listing.WriteValues(rest.data() + i,
                              std::min<size_t>(256, rest.size() - i));
        }
      } else {
        for (int32_t v : rest) listing.WriteValue(v);
      }
      listing.WriteTrailer("x.asm", 0xda6);
      fpo->Close();
      ASSERT_EQ(text.substr(0, expected.size()), expected)
          << ins.size() << (batches ? " in batches" : " one by one");
      EXPECT_EQ(text.substr(expected.size()), kTrailer);
    }
  }
}

}  // namespace
}  // namespace quendar
