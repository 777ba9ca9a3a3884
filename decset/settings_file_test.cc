#include "decset/settings_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "decset/decset_test_fixture.h"

namespace decset {
namespace {

using fixture::Block;
using fixture::DecsetTest;
using fixture::Ebp;

std::vector<std::string> Read(const std::string& text) {
  auto reader = common::TextReader::FromString(text);
  std::vector<std::string> read;
  ReadSettingsFile(*reader, "p.settings", [&](const Assignment& a) {
    read.push_back(std::to_string(a.place.line) + " " + a.signal + "|" +
                   a.setting);
  });
  return read;
}

TEST(SettingsFileTest, ReadsAssignmentsAndPassesOverCommentsAndBlanks) {
  EXPECT_EQ(Read("\xef\xbb\xbfIOSEL=true\n"),
            (std::vector<std::string>{"1 IOSEL|true"}));
  EXPECT_EQ(Read("# decoder settings\r\n"
                 "\r\n"
                 "IOSEL=true\r\n"
                 "   # indented comment\n"
                 "  RAMSEL =  01 \t\n"
                 "\tA=B=dontcare\n"
                 "LAST=10"),
            (std::vector<std::string>{"3 IOSEL|true", "5 RAMSEL|01",
                                      "6 A=B|dontcare", "7 LAST|10"}));
}

TEST(SettingsFileTest, EachFaultNamesItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"IOSEL=true\nIOSEL\n", "p.settings:2: 'IOSEL' is no SIGNAL=SETTING"},
      {"# x\n=true\n", "p.settings:2: '=true' is no SIGNAL=SETTING"},
      {"IOSEL = \n", "p.settings:1: 'IOSEL =' is no SIGNAL=SETTING"},
  };
  for (const auto& c : cases) {
    try {
      Read(c.text);
      ADD_FAILURE() << c.text;
    } catch (const Problem& problem) {
      EXPECT_EQ(Message(problem), c.message);
    }
  }
}

class SettingsCommandsTest : public DecsetTest {
 protected:
  // The settings show writes of |rbt|.
  std::string Settings(const std::string& rbt) {
    EXPECT_EQ(Run({"show", "x.ebp", rbt, "--format=settings"}), 0) << err_;
    return out_;
  }
};

TEST_F(SettingsCommandsTest, ShowWritesOneLineAConnection) {
  EXPECT_EQ(Settings("x.rbt"),
            "# decoder settings, as decset set --settings takes them\n"
            "# table      x.ebp\n"
            "# bitstream  x.rbt\n"
            "# device     XC4003\n"
            "IOSEL=dontcare\n"
            "RAMSEL=01\n");
  // As set takes them: every setting of an I/O driver by its word.
  const struct {
    const char* setting;
    const char* line;
  } cases[] = {{"true", "IOSEL=true"},
               {"complement", "IOSEL=complement"},
               {"Don't care", "IOSEL=dontcare"},
               {"01", "IOSEL=01"}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt",
                   std::string("IOSEL=") + c.setting}),
              0);
    EXPECT_NE(Settings("y.rbt").find(std::string("\n") + c.line + "\n"),
              std::string::npos)
        << out_;
  }
}

// --no-file-names leaves the names out of the heading, so that the
// settings of one bitstream under two names (git's copy of a file and the
// file) are the same text; it is for the settings format alone.
TEST_F(SettingsCommandsTest, NoFileNamesLeavesTheNamesOutOfTheHeading) {
  dir_.Write("copy of x.rbt", dir_.Read("x.rbt"));
  for (const char* rbt : {"x.rbt", "copy of x.rbt"}) {
    EXPECT_EQ(
        Run({"show", "x.ebp", rbt, "--format=settings", "--no-file-names"}), 0)
        << err_;
    EXPECT_EQ(out_,
              "# decoder settings, as decset set --settings takes them\n"
              "# device     XC4003\n"
              "IOSEL=dontcare\n"
              "RAMSEL=01\n");
  }
  for (const char* format :
       {"--format=text", "--format=csv", "--format=json"}) {
    EXPECT_EQ(Run({"show", "x.ebp", "x.rbt", format, "--no-file-names"}), 1);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_,
              "decset: --no-file-names is for --format settings\n"
              "Try 'decset --help'.\n");
  }
  EXPECT_EQ(Run({"lines", "x.ebp", "x.rbt", "--no-file-names"}), 1);
}

// A signal that the table names twice is one line where its record blocks
// agree, and refused where they do not; a block whose bits are no decoder
// bit pair is a comment, as set would refuse it.
TEST_F(SettingsCommandsTest, SignalsNamedTwiceAndBlocksOfNoPair) {
  const xc4000::RecordBits io =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 3);
  const xc4000::RecordBits log =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 2, 1);
  xc4000::RecordBits odd = io;
  odd.bit0.byteoffseth = 1;
  dir_.Write("twice.ebp", Ebp("XC4003", Block("A", io) + Block("ODD", odd) +
                                            Block("A", io)));
  ASSERT_EQ(Run({"show", "twice.ebp", "x.rbt", "--format=settings"}), 0)
      << err_;
  EXPECT_EQ(out_.substr(out_.find("XC4003\n") + 7),
            "A=dontcare\n# ODD: its bits are no decoder bit pair\n");
  dir_.Write("differ.ebp",
             Ebp("XC4003", Block("A", io) + Block("B", log) + Block("A", log)));
  ExpectRefused({{{"show", "differ.ebp", "x.rbt", "--format=settings"},
                  "differ.ebp:7: the table names A again (first at line 3), "
                  "01 here and 10 there: one line of a settings file cannot "
                  "set them apart\n"}});
}

TEST_F(SettingsCommandsTest, SetTakesSettingsFilesAndTheCommandLineAsOneSet) {
  dir_.Write("p.settings", "# a patch\nIOSEL = complement\n");
  dir_.Write("q.settings", "RAMSEL=10\n");
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "--settings",
                 "p.settings", "--settings", "q.settings"}),
            0)
      << err_;
  EXPECT_EQ(out_,
            "IOSEL (IO1): 10 Don't care -> 11 Complement\n"
            "RAMSEL (LOG): 01 -> 10\n");
  const std::string both = dir_.Read("y.rbt");
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "z.rbt", "--settings",
                 "p.settings", "RAMSEL=10"}),
            0)
      << err_;
  EXPECT_EQ(dir_.Read("z.rbt"), both);

  dir_.Write("bad.settings", "# x\nIOSEL=maybe\n");
  dir_.Write("nosuch.settings", "\nNOSUCH=true\n");
  dir_.Write("log.settings", "RAMSEL=true\n");
  const std::string unknown =
      "unknown setting 'maybe' (true, complement, dontcare or two bits "
      "such as 10)\n";
  ExpectRefused({
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings", "p.settings",
        "IOSEL=true"},
       "decset: the signal 'IOSEL' is named twice: at p.settings:2 and on "
       "the command line\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings", "p.settings",
        "--settings", "p.settings"},
       "p.settings:2: the signal 'IOSEL' is named twice: at p.settings:2 and "
       "at p.settings:2\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings", "bad.settings"},
       "bad.settings:2: " + unknown},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings",
        "nosuch.settings"},
       "nosuch.settings:2: no record block of x.ebp names the signal "
       "'NOSUCH'\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings", "log.settings"},
       "log.settings:1: the setting 'true' has no meaning for a LOG driver; "
       "give its two bits, bit1 first, such as 10\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings", "none.settings"},
       "decset: none.settings: cannot open: No such file or directory\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt"},
       "decset: set needs SIGNAL=SETTING or --settings FILE\n"
       "Try 'decset --help'.\n"},
      {{"set", "x.ebp", "-", "-o", "y2.rbt", "--settings", "-"},
       "decset: at most one input can be '-'\nTry 'decset --help'.\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "p.settings", "--settings",
        "p.settings"},
       "decset: p.settings: the output is one of the input files\n"},
  });
}

TEST_F(SettingsCommandsTest, DiffWritesThePatchThatSetApplies) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "RAMSEL=10"}), 0);
  EXPECT_EQ(Run({"diff", "x.ebp", "x.rbt", "y.rbt", "--format=settings"}), 2)
      << err_;
  EXPECT_EQ(out_,
            "# the decoder settings of the second bitstream where they "
            "differ from the first's, as decset set --settings takes them\n"
            "# table      x.ebp\n"
            "# from       x.rbt\n"
            "# to         y.rbt\n"
            "# device     XC4003\n"
            "RAMSEL=10\n");
  ExpectRefused({
      {{"diff", "x.rbt", "y.rbt", "--format=settings"},
       "decset: diff --format settings needs the .ebp table: decset diff "
       "FILE.ebp A B --format settings\n"},
      {{"lines", "x.ebp", "x.rbt", "--format=settings"},
       "decset: unknown format 'settings' for lines\nTry 'decset --help'.\n"},
  });
}

// show and lines report only the signals that --signal names.
TEST_F(SettingsCommandsTest, SignalSelectsTheConnectionsReported) {
  ASSERT_EQ(
      Run({"show", "x.ebp", "x.rbt", "--format=json", "--signal", "RAMSEL"}), 0)
      << err_;
  const auto json = nlohmann::json::parse(out_);
  ASSERT_EQ(json["connections"].size(), 1u);
  EXPECT_EQ(json["connections"][0]["signal"], "RAMSEL");
  ASSERT_EQ(Run({"show", "x.ebp", "x.rbt", "--format=csv", "--signal", "RAMSEL",
                 "--signal=IOSEL"}),
            0);
  EXPECT_EQ(std::count(out_.begin(), out_.end(), '\n'), 3) << out_;
  ASSERT_EQ(Run({"show", "x.ebp", "x.rbt", "--signal", "IOSEL"}), 0);
  EXPECT_NE(out_.find("\nIOSEL "), std::string::npos) << out_;
  EXPECT_EQ(out_.find("RAMSEL"), std::string::npos) << out_;

  // lines: the line IOSEL taps (T3), not RAMSEL's (T1).
  ASSERT_EQ(
      Run({"lines", "x.ebp", "x.rbt", "--format=json", "--signal", "IOSEL"}), 0)
      << err_;
  const auto lines = nlohmann::json::parse(out_)["lines"];
  ASSERT_EQ(lines.size(), 1u) << out_;
  EXPECT_EQ(lines[0]["edge"], "T");
  EXPECT_EQ(lines[0]["line"], 3);
  ExpectRefused({
      {{"show", "x.ebp", "x.rbt", "--signal", "NOSUCH"},
       "decset: x.ebp: no record block names the signal 'NOSUCH'\n"},
      {{"lines", "x.ebp", "x.rbt", "--signal", "IOSEL", "--signal", "NOSUCH"},
       "decset: x.ebp: no record block names the signal 'NOSUCH'\n"},
      {{"check", "x.rbt", "--signal", "IOSEL"},
       "decset: check does not take --signal\nUsage: decset check BITSTREAM "
       "[--device D] [--format text|json]\n"},
  });
}

}  // namespace
}  // namespace decset
