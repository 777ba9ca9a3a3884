#include "decset/settings_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/decset_fixture.h"

namespace decset {
namespace {

using fixture::Block;
using fixture::DecsetTest;
using fixture::Ebp;
using namespace std::string_literals;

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
  // Lines end at LF, CR LF or a lone CR, whatever editor wrote them.
  EXPECT_EQ(Read("# board\rIOSEL_T1=complement\r"),
            (std::vector<std::string>{"2 IOSEL_T1|complement"}));
  EXPECT_EQ(Read("# a\r\r\nA=true\r\rB=10\n\rC = 01"),
            (std::vector<std::string>{"2 A|true", "4 B|10", "6 C|01"}));
  // Behind the Ctrl-Z that ends the text, blanks, comments and more
  // Ctrl-Z's (a DOS tool's fill of the last record) are no loss.
  EXPECT_EQ(Read("A=true\r\n\x1a\x1a\x1a"),
            (std::vector<std::string>{"1 A|true"}));
  EXPECT_EQ(Read("A=true\x1a # the end\n\n  \t\r\n# more\n"),
            (std::vector<std::string>{"1 A|true"}));
  // A name or a setting holds every byte of its line.
  EXPECT_EQ(Read("A\0B=c\0d\n"s), (std::vector<std::string>{"1 A\0B|c\0d"s}));
  // A line of 1 MiB, its line end not counted.
  EXPECT_EQ(Read(std::string((1 << 20) - 3, 'A') + "=10\r\n").size(), 1u);
}

TEST(SettingsFileTest, EachFaultNamesItsLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"IOSEL=true\nIOSEL\n", "p.settings:2: 'IOSEL' is no SIGNAL=SETTING"},
      {"# x\n=true\n", "p.settings:2: '=true' is no SIGNAL=SETTING"},
      {"IOSEL = \n", "p.settings:1: 'IOSEL =' is no SIGNAL=SETTING"},
      {"# x\rIOSEL\r", "p.settings:2: 'IOSEL' is no SIGNAL=SETTING"},
      {"IOSEL\0true\n"s, "p.settings:1: 'IOSEL\0true' is no SIGNAL=SETTING"s},
      // Nothing behind the Ctrl-Z is lost without a word.
      {"A=true\n\x1a"
       "B=10\n",
       "p.settings:2: 'B=10' stands behind the Ctrl-Z of line 2, which ends "
       "the text"},
      {"A=true\x1a\r\n\r\n\x1a# x\nB=10\n",
       "p.settings:4: 'B=10' stands behind the Ctrl-Z of line 1, which ends "
       "the text"},
      {"A=tr\x1a"
       "ue\n",
       "p.settings:1: 'ue' stands behind the Ctrl-Z of line 1, which ends the "
       "text"},
      {"A=true\x1a\x1a"
       "B=10",
       "p.settings:1: 'B=10' stands behind the Ctrl-Z of line 1, which ends "
       "the text"},
      // UTF-16, with its byte-order mark or without, as bitstreams have it.
      {"\xff\xfe#\0 \0x\0\n\0"s,
       "decset: p.settings: UTF-16 text: save it as ASCII or UTF-8"},
      {"A\0=\0"
       "1\0"
       "0\0"s,
       "decset: p.settings: UTF-16 text: save it as ASCII or UTF-8"},
      {std::string(1 << 20, 'A') + "=10\n",
       "p.settings:1: a line of more than 1 MiB"},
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

  // Where only one of a signal's blocks changed, the patch cannot give B's
  // pairs: a line of it would set the other block too.
  dir_.Write("twice.ebp", Ebp("XC4003", Block("A", io) + Block("A", log)));
  dir_.Write("one.ebp", Ebp("XC4003", Block("A", io)));
  ASSERT_EQ(Run({"set", "one.ebp", "x.rbt", "-o", "y.rbt", "A=complement"}), 0)
      << err_;
  ExpectRefused({{{"diff", "twice.ebp", "x.rbt", "y.rbt", "--format=settings"},
                  "twice.ebp:5: the table names A again (first at line 3), "
                  "01 here and 11 there: one line of a settings file cannot "
                  "set them apart\n"}});
}

// A name that would not read back as it was written (a '#' line is a
// comment) has no line in a settings file.
TEST_F(SettingsCommandsTest, NamesThatCannotStandInASettingsFile) {
  const xc4000::RecordBits io =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 3);
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=complement"}),
            0)
      << err_;
  for (const std::string name : {"#IOSEL", "#"}) {
    dir_.Write("hash.ebp", Ebp("XC4003", Block(name, io)));
    const std::string refusal =
        "hash.ebp:3: the signal '" + name +
        "' cannot stand in a settings file: a name there neither begins with "
        "'#' nor begins or ends with a blank\n";
    ExpectRefused({
        {{"show", "hash.ebp", "x.rbt", "--format=settings"}, refusal},
        {{"diff", "hash.ebp", "x.rbt", "y.rbt", "--format=settings"}, refusal},
    });
  }
}

// The '#' lines name the files with every control character replaced: a
// line end or a Ctrl-Z in a name would end the comment, or the text.
TEST_F(SettingsCommandsTest, HeadingsNameFilesWithoutControlCharacters) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=complement",
                 "RAMSEL=10"}),
            0)
      << err_;
  const std::string changed = dir_.Read("y.rbt");
  const struct {
    std::string name;
    std::string heading;
  } names[] = {
      {"z\x1a.rbt", "z?.rbt"}, {"c\r.rbt", "c?.rbt"},   {"n\n.rbt", "n?.rbt"},
      {"t\t.rbt", "t?.rbt"},   {"e\x1b.rbt", "e?.rbt"}, {"d\x7f.rbt", "d?.rbt"},
  };
  const std::string settings =
      "# device     XC4003\n"
      "IOSEL=complement\n"
      "RAMSEL=10\n";
  // The copy of x.rbt that set writes with the settings |out_| holds: in
  // full, nothing of it lost behind a Ctrl-Z or in a comment.
  auto applied = [&] {
    dir_.Write("s.settings", out_);
    EXPECT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "s.rbt", "--settings",
                   "s.settings"}),
              0)
        << err_;
    return dir_.Read("s.rbt");
  };
  for (const auto& n : names) {
    dir_.Write(n.name, changed);
    ASSERT_EQ(Run({"show", "x.ebp", n.name, "--format=settings"}), 0) << err_;
    EXPECT_EQ(out_,
              "# decoder settings, as decset set --settings takes them\n"
              "# table      x.ebp\n"
              "# bitstream  " +
                  n.heading + "\n" + settings);
    EXPECT_EQ(applied(), changed) << n.heading;

    // Both bitstreams of a patch, and the table, so named.
    dir_.Write("from" + n.name, rbt_);
    dir_.Write("to" + n.name, changed);
    dir_.Write("t" + n.name + ".ebp", dir_.Read("x.ebp"));
    EXPECT_EQ(Run({"diff", "t" + n.name + ".ebp", "from" + n.name,
                   "to" + n.name, "--format=settings"}),
              2)
        << err_;
    EXPECT_EQ(out_.substr(out_.find('\n') + 1),
              "# table      t" + n.heading + ".ebp\n# from       from" +
                  n.heading + "\n# to         to" + n.heading + "\n" +
                  settings);
    EXPECT_EQ(applied(), changed) << n.heading;
  }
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
  // Whatever editor ended its lines: a lone CR (old Mac) too.
  dir_.Write("cr.settings", "# board\rIOSEL = complement\r\rRAMSEL=10\r");
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "cr.rbt", "--settings",
                 "cr.settings"}),
            0)
      << err_;
  EXPECT_EQ(dir_.Read("cr.rbt"), both);
  // A file of comments alone is no assignment: a word beside others, and
  // refused alone, as set without any assignment is.
  dir_.Write("comments.settings", "# decoder settings\r\n\r\n# none yet\r\n");
  dir_.Write("empty.settings", "");
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "w.rbt", "--settings",
                 "comments.settings", "--settings", "p.settings", "RAMSEL=10"}),
            0)
      << err_;
  EXPECT_EQ(err_, "decset: warning: comments.settings holds no assignment\n");
  EXPECT_EQ(dir_.Read("w.rbt"), both);

  dir_.Write("bad.settings", "# x\nIOSEL=maybe\n");
  dir_.Write("nosuch.settings", "\nNOSUCH=true\n");
  dir_.Write("log.settings", "RAMSEL=true\n");
  dir_.Write("nul.settings", "RAMSEL=10\r\nIOSEL=comp\0lement\r\n"s);
  dir_.Write("behind.settings", "IOSEL=true\r\n\x1aRAMSEL=10\r\n");
  std::string utf16 = "\xff\xfe";
  for (char c : std::string("IOSEL=true\r\n")) utf16 += std::string{c, '\0'};
  dir_.Write("utf16.settings", utf16);
  const std::string unknown =
      "unknown setting 'maybe' for IOSEL (true, complement, dontcare or two "
      "bits "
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
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings",
        "comments.settings"},
       "decset: comments.settings holds no assignment\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings",
        "comments.settings", "--settings", "empty.settings"},
       "decset: comments.settings and empty.settings hold no assignment\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings", "nul.settings"},
       "nul.settings:2: unknown setting 'comp\0lement' for IOSEL (true, "
       "complement, "
       "dontcare or two bits such as 10)\n"s},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings",
        "behind.settings"},
       "behind.settings:2: 'RAMSEL=10' stands behind the Ctrl-Z of line 2, "
       "which ends the text\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y2.rbt", "--settings",
        "utf16.settings"},
       "decset: utf16.settings: UTF-16 text: save it as ASCII or UTF-8\n"},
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

// Two names for one bit pair (talven writes such a table for an alias) are
// one connection: set refuses two settings of it, wherever they are given,
// and takes the same bits twice.
TEST_F(SettingsCommandsTest, AliasesAreOneSetByTheirBits) {
  const xc4000::RecordBits io =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 3);
  dir_.Write("alias.ebp", Ebp("XC4003", Block("A", io) + Block("B", io)));
  const std::string bit1 = std::to_string(xc4000::PositionOf(io.bit1));
  dir_.Write("a.settings", "A=true\n");
  dir_.Write("b.settings", "# the other name\nB = complement\n");
  const std::string same = "' address the same bit (position " + bit1;
  ExpectRefused({
      {{"set", "alias.ebp", "x.rbt", "-o", "y.rbt", "A=true", "B=complement"},
       "decset: the signals 'A' and 'B" + same +
           ", alias.ebp lines 4 and 6), and A=true and B=complement set it "
           "to 0 and to 1\n"},
      {{"set", "alias.ebp", "x.rbt", "-o", "y.rbt", "--settings", "a.settings",
        "--settings", "b.settings"},
       "b.settings:2: the signals 'A' and 'B" + same +
           ", alias.ebp lines 4 and 6), and A=true and B=complement set it "
           "to 0 and to 1: at a.settings:1 and at b.settings:2\n"},
      {{"set", "alias.ebp", "x.rbt", "-o", "y.rbt", "--settings", "b.settings",
        "A=true"},
       "decset: the signals 'B' and 'A" + same +
           ", alias.ebp lines 6 and 4), and B=complement and A=true set it "
           "to 1 and to 0: at b.settings:2 and on the command line\n"},
  });
  // The same bits, in words or as bits, are one change, as the one name
  // of x.ebp makes it.
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "one.rbt", "IOSEL=true"}), 0);
  for (const char* b : {"B=true", "B=00"}) {
    ASSERT_EQ(Run({"set", "alias.ebp", "x.rbt", "-o", "two.rbt", "--settings",
                   "a.settings", b}),
              0)
        << err_;
    EXPECT_EQ(out_,
              "A (IO1): 10 Don't care -> 00 True\n"
              "B (IO1): 10 Don't care -> 00 True\n");
    EXPECT_EQ(dir_.Read("two.rbt"), dir_.Read("one.rbt"));
  }
  // What show writes of them, set takes.
  ASSERT_EQ(Run({"show", "alias.ebp", "one.rbt", "--format=settings"}), 0);
  EXPECT_EQ(out_.substr(out_.find("XC4003\n") + 7), "A=true\nB=true\n");
  dir_.Write("both.settings", out_);
  ASSERT_EQ(Run({"set", "alias.ebp", "x.rbt", "-o", "three.rbt", "--settings",
                 "both.settings"}),
            0)
      << err_;
  EXPECT_EQ(dir_.Read("three.rbt"), dir_.Read("one.rbt"));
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
