#include "common/hex_literal.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(HexLiteralTest, ChoosesTheFormAtExactBounds) {
  struct Case {
    int32_t value;
    const char* text;
  } cases[] = {
      {0, " 00H"},         {9, " 09H"},       {0x0f, " 0fH"},
      {0x10, " 10H"},      {0x1c, " 1cH"},    {0x9f, " 9fH"},
      {0xa0, "0a0H"},      {0xff, "0ffH"},    {0x100, "0100H"},
      {0x1234, "01234H"},  {-1, " 0ffffH"},   {-16, " 0fff0H"},
      {0x12345, "02345H"}, {0x10005, "0 5H"},  // printf's "%2x" of 5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexLiteral(c.value), c.text) << c.value;
  }
}

TEST(HexLiteralTest, TableAgreesWithTheRuleForEveryByte) {
  for (int v = 0; v < 256; ++v) {
    std::string text = HexLiteral(v);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text.back(), 'H');
    EXPECT_EQ(std::stoi(text.substr(0, 3), nullptr, 16), v);
    EXPECT_TRUE(text[0] == ' ' || text[0] == '0');
  }
}

}  // namespace
}  // namespace common
