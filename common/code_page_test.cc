/*
 * Checks the code page table against hand-picked characters and, outside Windows, against the
 * system's iconv, then checks the UTF-8 test and the choice ToUtf8 builds on it. The hand-picked
 * cases run everywhere, so the table has some cover even where no converter is found.
 */
#include "common/code_page.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <iconv.h>
#endif

namespace common {
namespace {

TEST(CodePageTest, DosBytesBecomeTheirCharacters) {
  struct Case {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"IOSEL_T1", "IOSEL_T1"},
      {"\xe9", "\xce\x98"},                      // capital theta
      {"\x80", "\xc3\x87"},                      // C cedilla
      {"\xff", "\xc2\xa0"},                      // no-break space
      {"\xb0\xdb", "\xe2\x96\x91\xe2\x96\x88"},  // shades
      {"\x01\x7f", "\x01\x7f"},                  // controls stay controls
      {"A\x81"
       "B",
       "A\xc3\xbc"
       "B"},  // u umlaut
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUtf8(c.bytes), c.utf8);
}

#if !defined(_WIN32)
TEST(CodePageTest, EveryByteAsTheSystemsConverterReadsIt) {
  iconv_t convert = iconv_open("UTF-8", "CP437");
  // iconv_open reports failure as -1 cast to its handle type, not as null; a system without this
  // converter skips the test.
  if (convert == reinterpret_cast<iconv_t>(-1)) {
    GTEST_SKIP() << "no CP437 converter";
  }
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte == 0x7f) continue;  // some converters give the house sign
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    // iconv moves the pointers it is given, so they are copies: afterwards out_at stands behind
    // the last byte written, and out to out_at is the result.
    char* in_at = in;
    char* out_at = out;
    size_t in_left = 1, out_left = sizeof out;
    ASSERT_NE(iconv(convert, &in_at, &in_left, &out_at, &out_left),
              static_cast<size_t>(-1))
        << byte;
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(byte))),
              std::string(out, out_at))
        << "byte " << byte;
  }
  iconv_close(convert);
}
#endif

TEST(CodePageTest, WellFormedUtf8IsKept) {
  struct Case {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"d\xc3\xa9j\xc3\xa0", true},
      {"\xe2\x82\xac", true},
      {"\xf0\x9f\x98\x80", true},
      {"\xe9", false},              // a DOS byte alone
      {"\xc3", false},              // cut short
      {"\xc0\xaf", false},          // overlong
      {"\xe0\x80\xaf", false},      // overlong
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // above U+10FFFF
      {"\x80", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
    // The expected value for malformed input comes from Cp437ToUtf8 itself, so this line checks
    // only which way ToUtf8 goes; the characters are pinned by the tests above.
    EXPECT_EQ(ToUtf8(c.bytes), c.utf8 ? c.bytes : Cp437ToUtf8(c.bytes));
  }
}

}  // namespace
}  // namespace common
