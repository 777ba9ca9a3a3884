#include "decset/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "common/text_writer.h"
#include "decset/problem.h"
#include "formats/ebp_writer.h"

namespace decset {
namespace {

// The names of the pairs are those of the table that every .ebp header
// carries, as talven writes it: "1. I/O 1 to Decoder Line", then lines
// such as "True        =    0  ,  0" (bit1, bit0).
TEST(SettingsTest, NamesOfThePairsAreThoseOfTheEbpHeader) {
  std::string text;
  auto out = common::TextWriter::ToString(&text);
  formats::EbpWriter(*out).WriteHeader(
      {"x.ebp", "x.ctl", "x.lca", &xc4000::kXC4003, "today\n"});
  out->Close();
  std::istringstream lines(text);
  int nio = -1;
  int named = 0;
  std::set<std::string> pairs[2];
  for (std::string line; std::getline(lines, line);) {
    if (line.find("I/O 1 to Decoder Line") != std::string::npos) nio = 0;
    if (line.find("I/O 2 to Decoder Line") != std::string::npos) nio = 1;
    if (line.find("Input File") != std::string::npos) break;
    const size_t equals = line.find('=');
    if (nio < 0 || equals == std::string::npos) continue;
    std::string name = line.substr(1, equals - 1);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    int bit1 = -1, bit0 = -1;
    ASSERT_EQ(std::sscanf(line.c_str() + equals + 1, " %d , %d", &bit1, &bit0),
              2)
        << line;
    EXPECT_EQ(SettingText(xc4000::kDrivers[nio], {bit1, bit0}), name) << line;
    pairs[nio].insert(PairText({bit1, bit0}));
    ++named;
  }
  EXPECT_EQ(named, 6);
  // The one pair of each I/O driver that the table leaves out.
  for (int n : {0, 1}) {
    for (const char* pair : {"00", "01", "10", "11"}) {
      if (pairs[n].count(pair)) continue;
      EXPECT_EQ(xc4000::SettingOf(xc4000::kDrivers[n],
                                  {pair[0] - '0', pair[1] - '0'}),
                Setting::kUndefined);
      EXPECT_EQ(
          SettingText(xc4000::kDrivers[n], {pair[0] - '0', pair[1] - '0'}),
          "undefined");
    }
  }
  // A LOG driver's pairs have no names: its two bits stand for it.
  EXPECT_EQ(xc4000::SettingOf(xc4000::Driver::kLog, {1, 0}), Setting::kLogBits);
  EXPECT_EQ(SettingText(xc4000::Driver::kLog, {0, 1}), "01");
}

TEST(SettingsTest, SettingsOfTheCommandLine) {
  EXPECT_EQ(ParseSetting("true", xc4000::Driver::kIo1), (Pair{0, 0}));
  EXPECT_EQ(ParseSetting("TRUE", xc4000::Driver::kIo2), (Pair{1, 1}));
  EXPECT_EQ(ParseSetting("Complement", xc4000::Driver::kIo1), (Pair{1, 1}));
  EXPECT_EQ(ParseSetting("dontcare", xc4000::Driver::kIo2), (Pair{0, 1}));
  EXPECT_EQ(ParseSetting("10", xc4000::Driver::kLog), (Pair{1, 0}));
  EXPECT_EQ(ParseSetting("01", xc4000::Driver::kIo1), (Pair{0, 1}));
  // Every spelling the reports print, any case, with or without the blank,
  // the apostrophe or a hyphen; a pair as show and the map give it.
  struct Spelling {
    const char* text;
    xc4000::Driver driver;
    Pair pair;
  } spellings[] = {
      {"Don't care", xc4000::Driver::kIo1, {1, 0}},
      {"don't care", xc4000::Driver::kIo2, {0, 1}},
      {"dont-care", xc4000::Driver::kIo1, {1, 0}},
      {"DONT CARE", xc4000::Driver::kIo1, {1, 0}},
      {"True", xc4000::Driver::kIo2, {1, 1}},
      {"COMPLEMENT", xc4000::Driver::kIo1, {1, 1}},
      {"bits 01", xc4000::Driver::kLog, {0, 1}},
      {"Bits 10", xc4000::Driver::kLog, {1, 0}},
      {"1 1", xc4000::Driver::kLog, {1, 1}},
  };
  for (const Spelling& s : spellings) {
    EXPECT_EQ(ParseSetting(s.text, s.driver), s.pair) << s.text;
  }
  for (const char* bad :
       {"maybe", "2", "101", "", "bits", "bits 2", "dont_care"}) {
    EXPECT_THROW(ParseSetting(bad, xc4000::Driver::kIo1), Problem) << bad;
  }
  try {
    ParseSetting("true", xc4000::Driver::kLog);
    FAIL();
  } catch (const Problem& problem) {
    EXPECT_EQ(std::string(problem.what()),
              "the setting 'true' has no meaning for a LOG driver; "
              "give its two bits, bit1 first, such as 10");
  }
  // A word of no setting names the signal it was given for.
  try {
    ParseSetting("maybe", xc4000::Driver::kIo1, "IOSEL_T1");
    FAIL();
  } catch (const Problem& problem) {
    EXPECT_EQ(std::string(problem.what()),
              "unknown setting 'maybe' for IOSEL_T1 (true, complement, "
              "dontcare or two bits such as 10)");
  }
}

}  // namespace
}  // namespace decset
