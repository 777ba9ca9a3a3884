#include "common/hex_literal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace common {
namespace {

// The three written forms, as printf gives them, with the blank that the
// line text of the short form carries.
std::string Printf(int value) {
  char text[16];
  if (value < 0x10) {
    std::snprintf(text, sizeof text, " 0%1xH", value);
  } else if (value > 0x9f) {
    std::snprintf(text, sizeof text, "0%2xH", value);
  } else {
    std::snprintf(text, sizeof text, "%3xH", value);
  }
  return text;
}

TEST(HexLiteralTest, EveryByteAsPrintfWritesIt) {
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(std::string(ByteLiteral(static_cast<uint8_t>(v)), 4), Printf(v))
        << v;
  }
  // The bounds, written out.
  EXPECT_EQ(std::string(ByteLiteral(0x0f), 4), " 0fH");
  EXPECT_EQ(std::string(ByteLiteral(0x10), 4), " 10H");
  EXPECT_EQ(std::string(ByteLiteral(0x9f), 4), " 9fH");
  EXPECT_EQ(std::string(ByteLiteral(0xa0), 4), "0a0H");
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
