/*
 * Runs whole command lines through the fixture and compares the exit status, the output, the error
 * text and the files written, mostly character by character. Each Run replaces out_ and err_, so a
 * test that needs an earlier output copies it first. The expected texts spell out what the tables
 * of commands and options produce, so a change to a command's options or their order shows up
 * here, in refusals as well as in help. The last test holds the --describe document against the
 * program's own behaviour.
 */
#include "decset/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tests/support/decset_fixture.h"

namespace decset {
namespace {

using fixture::DecsetTest;

// Options are read as getopt_long reads them, in every spelling, and
// anywhere among the operands.
TEST_F(DecsetTest, OptionsInEverySpelling) {
  // Each row asks for the same change, with the option's value apart, joined to the letter, after
  // '=' or behind the prefix "--out", and the option before, between or after the operands. If
  // y.rbt were taken for an operand, no file of that name would be written.
  const std::vector<std::vector<std::string>> spellings = {
      {"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=true"},
      {"set", "x.ebp", "x.rbt", "-oy.rbt", "IOSEL=true"},
      {"set", "x.ebp", "x.rbt", "--output", "y.rbt", "IOSEL=true"},
      {"set", "x.ebp", "x.rbt", "--output=y.rbt", "IOSEL=true"},
      {"set", "x.ebp", "x.rbt", "--out=y.rbt", "IOSEL=true"},
      {"set", "-o", "y.rbt", "x.ebp", "x.rbt", "IOSEL=true"},
      {"set", "x.ebp", "x.rbt", "IOSEL=true", "-o", "y.rbt"},
  };
  for (const auto& args : spellings) {
    EXPECT_EQ(Run(args), 0) << args[3] << " " << err_;
    EXPECT_EQ(out_, "IOSEL (IO1): 10 Don't care -> 00 True\n");
    EXPECT_TRUE(dir_.Exists("y.rbt"));
    // Removed so that the next spelling has to write the file itself; a leftover would satisfy
    // Exists.
    std::filesystem::remove(dir_.Path("y.rbt"));
  }
  // After "--" everything is an operand, a name that starts with '-' too.
  EXPECT_EQ(Run({"check", "--", "--format=json"}), 1);
  // The message names "--format=json" as a file that cannot be opened, which shows that the word
  // reached the command as its operand.
  EXPECT_EQ(err_,
            "decset: --format=json: cannot open: No such file or "
            "directory\n");
  // Without "--" the option takes the next word, and x.rbt after it is still the operand. A report
  // that starts with '{' is JSON and not the default text.
  EXPECT_EQ(Run({"check", "--format", "json", "x.rbt"}), 0) << err_;
  EXPECT_EQ(out_[0], '{');
}

// What a command does not take is refused with its usage line, before
// anything is read or written.
TEST_F(DecsetTest, WhatACommandDoesNotTakeIsRefused) {
  // Each row pairs a command line with its whole message. "--sinal" gets no suggestion under
  // check, because only names that check takes are searched and --signal is not one; before a
  // command all names are searched, so "--outptu" finds --output. "--fo" is ambiguous even for
  // show, which does not take --force, because prefixes are matched against the whole table. "diff
  // x.rbt" has one operand where two or three fit. An empty output name is refused both as a word
  // of its own and after '='.
  ExpectRefused({
      {{"show", "x.ebp", "x.rbt", "-o", dir_.Path("r.csv")},
       "decset: show does not take --output\n"
       "Usage: decset show FILE.ebp BITSTREAM [--format "
       "text|csv|json|settings] "
       "[--signal NAME]...\n"},
      {{"check", "x.rbt", "--force"},
       "decset: check does not take --force\n"
       "Usage: decset check BITSTREAM [--device D] [--format text|json]\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y.rbt", "--format=json", "IOSEL=true"},
       "decset: set does not take --format\n"
       "Usage: decset set FILE.ebp BITSTREAM -o OUT "
       "[--to rbt|bit|bin|mcs|exo|tek|hex|c] "
       "[--bit-order msb|lsb] [--force] [--settings FILE]... "
       "[SIGNAL=SETTING]...\n"},
      {{"map", "x.ebp", "x.rbt", "-o", dir_.Path("m.svg"), "--device",
        "XC4003"},
       "decset: map does not take --device\n"
       "Usage: decset map FILE.ebp BITSTREAM -o MAP.svg [--title TEXT]\n"},
      {{"diff", "x.rbt", "x.rbt", "--title=T"},
       "decset: diff does not take --title\n"
       "Usage: decset diff [FILE.ebp] A B [--format text|csv|json|settings]\n"},
      // An option of no such name: the command's usage line where the
      // command came first, the nearest name where one is near.
      {{"show", "x.ebp", "x.rbt", "--frobnicate"},
       "decset: unrecognized option '--frobnicate'\n"
       "Usage: decset show FILE.ebp BITSTREAM [--format "
       "text|csv|json|settings] [--signal NAME]...\n"},
      {{"show", "x.ebp", "x.rbt", "--formt=json"},
       "decset: unrecognized option '--formt=json'; did you mean "
       "'--format'?\n"
       "Usage: decset show FILE.ebp BITSTREAM [--format "
       "text|csv|json|settings] [--signal NAME]...\n"},
      {{"check", "x.rbt", "--sinal", "A"},
       "decset: unrecognized option '--sinal'\n"
       "Usage: decset check BITSTREAM [--device D] [--format text|json]\n"},
      {{"--frobnicate", "show", "x.ebp", "x.rbt"},
       "decset: unrecognized option '--frobnicate'\nTry 'decset --help'.\n"},
      {{"--outptu", "y.rbt", "set", "x.ebp", "x.rbt", "IOSEL=true"},
       "decset: unrecognized option '--outptu'; did you mean '--output'?\n"
       "Try 'decset --help'.\n"},
      {{"show", "x.ebp", "x.rbt", "-x"},
       "decset: invalid option -- 'x'\n"
       "Usage: decset show FILE.ebp BITSTREAM [--format "
       "text|csv|json|settings] [--signal NAME]...\n"},
      {{"shwo", "x.ebp", "x.rbt"},
       "decset: unknown command 'shwo'; did you mean 'show'?\n"
       "Try 'decset --help'.\n"},
      {{"conver", "x.rbt", "-o", "y.mcs"},
       "decset: unknown command 'conver'; did you mean 'convert'?\n"
       "Try 'decset --help'.\n"},
      {{"frob", "x.rbt"},
       "decset: unknown command 'frob'\nTry 'decset --help'.\n"},
      {{"show", "x.ebp", "x.rbt", "--fo=json"},
       "decset: option '--fo=json' is ambiguous; possibilities: '--force' "
       "'--format'\nTry 'decset --help'.\n"},
      {{"set", "x.ebp", "x.rbt", "IOSEL=true", "-o"},
       "decset: option requires an argument -- 'o'\nTry 'decset --help'.\n"},
      {{"show", "x.ebp", "x.rbt", "--format"},
       "decset: option '--format' requires an argument\n"
       "Try 'decset --help'.\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y.rbt", "--force=yes", "IOSEL=true"},
       "decset: option '--force' doesn't allow an argument\n"
       "Try 'decset --help'.\n"},
      {{"diff", "-", "-"},
       "decset: at most one input can be '-'\nTry 'decset --help'.\n"},
      {{"map", "x.ebp", "x.rbt"},
       "decset: map needs -o MAP.svg\nTry 'decset --help'.\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "", "IOSEL=true"},
       "decset: the output's name is empty: -o takes a file name, or - for "
       "standard output\nTry 'decset --help'.\n"},
      {{"convert", "x.rbt", "--output="},
       "decset: the output's name is empty: -o takes a file name, or - for "
       "standard output\nTry 'decset --help'.\n"},
      {{"diff", "x.rbt"},
       "decset: wrong number of operands for diff\n"
       "Usage: decset diff [FILE.ebp] A B [--format text|csv|json|settings]\n"},
  });
}

// Goes through the general help, then each command's own, then the answers to an unknown command,
// to --version and to no command at all. The usage lines are written out in full, so a new command
// or usage option has to be added here as well as in the cases below.
TEST_F(DecsetTest, HelpListsEveryCommandsUsage) {
  EXPECT_EQ(Run({"--help"}), 0);
  // Only the part up to the first blank line is compared: the usages and the summary sentence
  // under them.
  EXPECT_EQ(out_.substr(0, out_.find("\n\n")),
            "Usage: decset check BITSTREAM [--device D] [--format text|json]\n"
            "       decset show FILE.ebp BITSTREAM "
            "[--format text|csv|json|settings] [--signal NAME]...\n"
            "       decset lines FILE.ebp BITSTREAM [--format text|csv|json] "
            "[--signal NAME]...\n"
            "       decset set FILE.ebp BITSTREAM -o OUT "
            "[--to rbt|bit|bin|mcs|exo|tek|hex|c] "
            "[--bit-order msb|lsb] [--force] [--settings FILE]... "
            "[SIGNAL=SETTING]...\n"
            "       decset diff [FILE.ebp] A B "
            "[--format text|csv|json|settings]\n"
            "       decset map FILE.ebp BITSTREAM -o MAP.svg [--title TEXT]\n"
            "       decset convert BITSTREAM -o OUT "
            "[--to rbt|bit|bin|mcs|exo|tek|hex|c] "
            "[--bit-order msb|lsb] [--name NAME]\n"
            "       decset table FILE.ebp -o OUT [--to c|json|csv]\n"
            "       decset help [COMMAND]\n"
            "The decoder settings of an XC4003 / XC4005 bitstream, on the "
            "host.");
  // Each command's help: its usage, the options it takes and no other,
  // and an example; "decset help COMMAND" the same.
  struct Case {
    const char* command;
    std::vector<std::string> options;
  } cases[] = {
      {"check", {"device", "format", "input-format", "bit-order", "help"}},
      {"show",
       {"format", "signal", "no-file-names", "input-format", "bit-order",
        "help"}},
      {"lines", {"format", "signal", "input-format", "bit-order", "help"}},
      {"set",
       {"output", "to", "force", "settings", "input-format", "bit-order",
        "help"}},
      {"diff", {"format", "input-format", "bit-order", "help"}},
      {"map", {"output", "title", "input-format", "bit-order", "help"}},
      {"convert",
       {"output", "input-format", "bit-order", "to", "name", "help"}},
      {"table", {"output", "to", "help"}},
      {"help", {"help"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run({c.command, "--help"}), 0) << c.command;
    // Kept apart because the "help COMMAND" run below replaces out_ and is compared with this
    // text.
    const std::string help = out_;
    // "Usage: decset " is 14 characters, so the search starts at the command's first letter and
    // stops at the blank after it; for check the piece is "Usage: decset check".
    EXPECT_EQ(help.substr(0, help.find(' ', 14)),
              std::string("Usage: decset ") + c.command)
        << help;
    // The names looked for in each help. No case takes "version", so it must be missing from all
    // nine. An option new to the program has to join this list, or a stray mention of it would go
    // unnoticed.
    for (const char* option :
         {"output", "title", "force", "device", "format", "input-format",
          "bit-order", "to", "name", "settings", "signal", "no-file-names",
          "help", "version"}) {
      // "--NAME" then '=' or a blank: "--format" is no part of
      // "--input-format".
      const std::string flag = std::string("--") + option;
      size_t at = help.find(flag);
      // Passes over a mention with something else behind it: in set's usage "[--force]" the next
      // character is ']', so the search goes on to a later one. When there is none, find gives
      // npos and the loop ends.
      while (at != std::string::npos && help[at + flag.size()] != '=' &&
             help[at + flag.size()] != ' ') {
        at = help.find(flag, at + 1);
      }
      const bool listed = at != std::string::npos;
      const bool taken = std::find(c.options.begin(), c.options.end(),
                                   option) != c.options.end();
      // Fails both for an option the help leaves out and for one it lists though the command does
      // not take it.
      EXPECT_EQ(listed, taken) << c.command << " --" << option;
    }
    EXPECT_NE(help.find(std::string("\nExample:\n  decset ") + c.command),
              std::string::npos)
        << help;
    EXPECT_EQ(Run({"help", c.command}), 0);
    EXPECT_EQ(out_, help);
  }
  EXPECT_EQ(Run({"help", "frob"}), 1);
  EXPECT_EQ(err_, "decset: unknown command 'frob'\nTry 'decset --help'.\n");
  EXPECT_EQ(Run({"--version"}), 0);
  // Only the first seven characters are compared, since the version further on may be set by the
  // build.
  EXPECT_EQ(out_.substr(0, 7), "decset ");
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(err_, "decset: no command given\nTry 'decset --help'.\n");
}

// --describe is one JSON document of the interface: each command's usage
// is the one its help gives, each format's extensions name it, and the
// words a setting takes are the ones set takes.
TEST_F(DecsetTest, DescribeGivesTheInterfaceAsJson) {
  // ASSERT ends the test on a failure, as there would be no document to parse. The result is
  // parsed into d before the runs below replace out_.
  ASSERT_EQ(Run({"--describe"}), 0) << err_;
  const nlohmann::json d = nlohmann::json::parse(out_);
  std::vector<std::string> commands;
  for (const auto& command : d["commands"]) {
    const std::string name = command["name"];
    commands.push_back(name);
    EXPECT_EQ(Run({name, "--help"}), 0);
    EXPECT_EQ(out_.substr(0, out_.find('\n')),
              "Usage: " + command["usage"].get<std::string>());
  }
  // The order counts too: the document has to list the commands as the table of commands does.
  EXPECT_EQ(commands,
            (std::vector<std::string>{"check", "show", "lines", "set", "diff",
                                      "map", "convert", "table", "help"}));
  for (const auto& format : d["formats"]) {
    for (const auto& extension : format["extensions"]) {
      // Looks the format up from both ends, by a file name made of "x." and the extension and by
      // the format's own name. An extension listed under two formats would fail for one of them.
      EXPECT_EQ(formats::FormatOfPath("x." + extension.get<std::string>()),
                formats::FormatNamed(format["name"].get<std::string>()));
    }
  }
  for (const auto& setting : d["settings"]) {
    // Each word the document gives for a setting is handed to set as the value of IOSEL. It has to
    // be accepted, and the report has to contain the setting's name.
    EXPECT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "s.rbt",
                   "IOSEL=" + setting["word"].get<std::string>()}),
              0)
        << err_;
    EXPECT_NE(out_.find(setting["name"].get<std::string>()), std::string::npos)
        << out_;
  }
  EXPECT_EQ(Run({"--describe", "show"}), 1);
  EXPECT_EQ(err_,
            "decset: --describe takes no command\nTry 'decset --help'.\n");
}

}  // namespace
}  // namespace decset
