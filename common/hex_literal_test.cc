#include "common/hex_literal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace common {
namespace {

// Every byte in four columns: its two hex digits and the H, behind a 0
// where the first digit is a letter (an assembler takes a word that
// begins with a letter for a name), else behind a blank.
TEST(HexLiteralTest, EveryByteAsTheAssemblerNeedsIt) {
  const char digits[] = "0123456789abcdef";
  for (int v = 0; v < 256; ++v) {
    const char first = digits[v >> 4];
    const std::string expected =
        std::string(first >= 'a' ? "0" : " ") + first + digits[v & 15] + "H";
    EXPECT_EQ(std::string(ByteLiteral(static_cast<uint8_t>(v)), 4), expected)
        << v;
  }
  const struct {
    uint8_t value;
    const char* text;
  } cases[] = {{0x00, " 00H"}, {0x09, " 09H"}, {0x0a, " 0aH"},
               {0x0f, " 0fH"}, {0x10, " 10H"}, {0x9f, " 9fH"},
               {0xa0, "0a0H"}, {0xf6, "0f6H"}, {0xff, "0ffH"}};
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(ByteLiteral(c.value), 4), c.text);
  }
}

TEST(HexLiteralTest, DigitsAsPercentX) {
  for (uint64_t value : {0ull, 9ull, 0xa0ull, 0x7ff0ull, 0x10000ull,
                         0x123456789abcdefull, ~0ull}) {
    char text[32];
    std::snprintf(text, sizeof text, "%llx",
                  static_cast<unsigned long long>(value));
    char digits[32];
    EXPECT_EQ(std::string(digits, PutHexDigits(value, digits)), text);
  }
}

}  // namespace
}  // namespace common
