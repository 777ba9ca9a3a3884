#include "talven/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace talven {
namespace {

TEST(CommandLineTest, UsageBannerLinesAre52Characters) {
  std::istringstream banner(kUsage);
  std::string line;
  // The error line is taken off first because it is shorter than the 52 characters of the framed
  // lines that follow.
  std::getline(banner, line);
  EXPECT_EQ(line, "Input argument error ");
  int count = 0;
  while (std::getline(banner, line)) {
    EXPECT_EQ(line.size(), 52u) << line;
    ++count;
  }
  EXPECT_EQ(count, 16);
  // Reading by lines gives the same result with or without a final line end, so that one is
  // checked separately.
  EXPECT_EQ(std::string(kUsage).back(), '\n');
}

TEST(CommandLineTest, OptionsAreFoundAnywhereInLaterArguments) {
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    std::string path;
    bool overwrite;
  } cases[] = {
      {{"f1", "f2"}, "def.ebp", false},
      {{"f1", "f2", "-oout.ebp"}, "out.ebp", false},
      {{"f1", "f2", "-Oout.ebp"}, "out.ebp", false},
      {{"f1", "f2", "-w"}, "def.ebp", true},
      {{"f1", "f2", "-W"}, "def.ebp", true},
      {{"f1", "f2", "-oa", "-ob"}, "b", false},   // later wins
      {{"f1", "f2", "x-oname"}, "oname", false},  // from the 3rd char
      {{"f1", "f2", "-o"}, "", false},            // empty name
      // A lone -o or -O takes the next argument whole as the name.
      {{"f1", "f2", "-o", "x.ebp"}, "x.ebp", false},
      {{"f1", "f2", "-O", "x.ebp", "-w"}, "x.ebp", true},
      {{"f1", "f2", "-o", "fpga-work/my-out.ebp"},
       "fpga-work/my-out.ebp",
       false},                                            // no -w, no -o in it
      {{"f1", "f2", "-o", "-w"}, "-w", false},            // the name, not -w
      {{"f1", "f2", "-w", "-o", "a", "-ob"}, "b", true},  // later wins
      {{"f1", "f2", "-o", "a", "-o"}, "", false},         // last: an empty name
      {{"f1", "f2", "x-o", "y"}, "o", false},             // not lone: as on DOS
      {{"f1", "f2", "-odir-w/out"}, "dir-w/out", false},  // -w in the name
      {{"f1", "f2", "-ofpga-work/dec.ebp"}, "fpga-work/dec.ebp", false},
      {{"f1", "f2", "-Oa-W"}, "a-W", false},
      {{"f1", "f2", "-ofpga-work/dec.ebp", "-w"}, "fpga-work/dec.ebp", true},
      {{"f1", "f2", "-w-oout"}, "-oout", true},    // -w before the name
      {{"f1", "f2", "x-w-oout"}, "w-oout", true},  // begins in char 2
      {{"f1", "f2", "x-w"}, "def.ebp", true},      // no output option: anywhere
      {{"f1", "f2", "log-W.txt"}, "def.ebp", true},
      {{"f1", "f2", "plain"}, "def.ebp", false},  // ignored
      {{"-oa", "-w"}, "def.ebp", false},          // file names only
  };
  for (const Case& c : cases) {
    Options options = ScanOptions(c.args, "def.ebp");
    EXPECT_EQ(options.path, c.path) << c.args.back();
    EXPECT_EQ(options.overwrite, c.overwrite) << c.args.back();
  }
}

}  // namespace
}  // namespace talven
