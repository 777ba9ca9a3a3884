#include "decset/settings.h"

#include <gtest/gtest.h>

#include "decset/problem.h"

namespace decset {
namespace {

// The table of the .ebp header: bit1, bit0 for each setting.
TEST(SettingsTest, NamesOfThePairs) {
  struct Case {
    int nio;
    Pair pair;
    const char* name;
  } cases[] = {
      {0, {0, 0}, "True"},       {0, {1, 1}, "Complement"},
      {0, {1, 0}, "Don't care"}, {0, {0, 1}, "undefined"},
      {1, {1, 1}, "True"},       {1, {0, 0}, "Complement"},
      {1, {0, 1}, "Don't care"}, {1, {1, 0}, "undefined"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingName(c.nio, c.pair), c.name) << c.nio << PairText(c.pair);
  }
  EXPECT_EQ(SettingName(2, {1, 0}), std::nullopt);
}

TEST(SettingsTest, SettingsOfTheCommandLine) {
  EXPECT_EQ(ParseSetting("true", 0), (Pair{0, 0}));
  EXPECT_EQ(ParseSetting("TRUE", 1), (Pair{1, 1}));
  EXPECT_EQ(ParseSetting("Complement", 0), (Pair{1, 1}));
  EXPECT_EQ(ParseSetting("dontcare", 1), (Pair{0, 1}));
  EXPECT_EQ(ParseSetting("10", 2), (Pair{1, 0}));
  EXPECT_EQ(ParseSetting("01", 0), (Pair{0, 1}));
  for (const char* bad : {"maybe", "2", "101", ""}) {
    EXPECT_THROW(ParseSetting(bad, 0), Problem) << bad;
  }
  try {
    ParseSetting("true", 2);
    FAIL();
  } catch (const Problem& problem) {
    EXPECT_EQ(std::string(problem.what()),
              "the setting 'true' has no meaning for a LOG driver; "
              "give its two bits, bit1 first, such as 10");
  }
}

}  // namespace
}  // namespace decset
