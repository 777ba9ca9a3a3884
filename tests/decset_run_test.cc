// decset run as a user runs it, and its agreement with the other two
// programs: talven's table of every driver and edge, decset's copy with new
// settings, and quendar's listings of both bitstreams.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tests/support/listing.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ListingValues;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// Runs decset together with talven and quendar on fresh copies of the example files and checks
// that the three agree on which bit is which. talven has to run first in tests that use an .ebp,
// since decset's show, set and diff take the connections from it. quendar's listing then serves as
// a second, independent reading of the same bitstream. All runs of a test share one directory, so
// files made by one step are there for the next.
class DecsetRunTest : public ::testing::Test {
 protected:
  // Works on copies, so that no run can change the examples in the project directory.
  DecsetRunTest() {
    fs::create_directories(Dir());
    for (const char* name : {"decoders.ctl", "decdemo3.lca", "decdemo5.lca",
                             "decdemo3.rbt", "decdemo5.rbt"}) {
      fs::copy_file(fs::path(PROJECT_DIR) / "examples" / name, Dir() / name);
    }
  }
  fs::path Dir() const { return fs::path(scratch_.Path("run")); }
  std::string Read(const std::string& name) const {
    return scratch_.Read("run/" + name);
  }
  ProgramRun Run(const std::string& program,
                 const std::vector<std::string>& args) {
    return RunProgram(Dir(), program, args);
  }
  // A failed run is reported with its error text first; parse then throws on output that is not
  // JSON, which ends the test.
  nlohmann::json Show(const std::string& ebp, const std::string& rbt) {
    ProgramRun run = Run("decset", {"show", ebp, rbt, "--format=json"});
    EXPECT_EQ(run.status, 0) << run.errors;
    return nlohmann::json::parse(run.console);
  }

  testing_support::ScratchDir scratch_;
};

// The example design of each device, and the table talven makes of it.
struct Device {
  const char* lca;
  const char* rbt;
  const char* ebp;
};
const Device kDevices[] = {{"decdemo3.lca", "decdemo3.rbt", "d3.ebp"},
                           {"decdemo5.lca", "decdemo5.rbt", "d5.ebp"}};

TEST_F(DecsetRunTest, AgreesWithTalvenAndQuendarOnBothDevices) {
  const std::map<std::string, std::string> settings = {
      {"RAMSEL_T", "01"},       {"IOSEL_T1", "complement"},
      {"IOSEL_T2", "dontcare"}, {"ROM_R2", "true"},
      {"ROM_B3", "Complement"}, {"PORT_L1", "10"},
      {"PORT_L2", "DONTCARE"},
  };
  for (const Device& d : kDevices) {
    ProgramRun run =
        Run("talven", {"decoders.ctl", d.lca, "-w", std::string("-o") + d.ebp});
    ASSERT_EQ(run.status, 0) << run.console;
    const nlohmann::json before = Show(d.ebp, d.rbt);
    ASSERT_EQ(before["connections"].size(), 12u);

    std::vector<std::string> args = {"set", d.ebp, d.rbt, "-o", "new.rbt"};
    for (const auto& [signal, setting] : settings) {
      args.push_back(signal + "=" + setting);
    }
    run = Run("decset", args);
    ASSERT_EQ(run.status, 0) << run.errors;

    // The bits that must change: those of the set connections whose value
    // the setting changes.
    const nlohmann::json after = Show(d.ebp, "new.rbt");
    std::set<uint64_t> changed;
    for (size_t i = 0; i < after["connections"].size(); ++i) {
      const auto& a = before["connections"][i];
      const auto& b = after["connections"][i];
      const bool set = settings.count(b["signal"]) > 0;
      for (const char* bit : {"bit0", "bit1"}) {
        if (a[bit]["value"] != b[bit]["value"]) {
          EXPECT_TRUE(set) << b["signal"] << " changed unasked";
          changed.insert(b[bit]["position"].get<uint64_t>());
        }
      }
      EXPECT_EQ(b["edge"], a["edge"]);
    }
    ASSERT_FALSE(changed.empty());
    // show gives the new settings.
    auto connection = [&](const std::string& signal) {
      for (const auto& c : after["connections"]) {
        if (c["signal"] == signal) return c;
      }
      return nlohmann::json();
    };
    EXPECT_EQ(connection("IOSEL_T1")["setting"], "Complement");
    EXPECT_EQ(connection("IOSEL_T2")["setting"], "Don't care");
    EXPECT_EQ(connection("ROM_R2")["setting"], "True");
    EXPECT_EQ(connection("ROM_B3")["setting"], "Complement");
    EXPECT_EQ(connection("PORT_L2")["setting"], "Don't care");
    EXPECT_EQ(connection("RAMSEL_T")["bit1"]["value"], 0);
    EXPECT_EQ(connection("RAMSEL_T")["bit0"]["value"], 1);
    EXPECT_EQ(connection("PORT_L1")["bit1"]["value"], 1);
    EXPECT_EQ(connection("PORT_L1")["bit0"]["value"], 0);

    // diff reports exactly those bits.
    run = Run("decset", {"diff", d.ebp, d.rbt, "new.rbt", "--format=json"});
    EXPECT_EQ(run.status, 2);
    std::set<uint64_t> differing;
    const nlohmann::json diff = nlohmann::json::parse(run.console);
    for (const auto& difference : diff["differences"]) {
      differing.insert(difference["position"].get<uint64_t>());
      EXPECT_TRUE(settings.count(difference["signal"].get<std::string>()));
    }
    EXPECT_EQ(differing, changed);

    // quendar's listings differ in exactly those values and bits.
    fs::copy_file(Dir() / d.rbt, Dir() / "old.rbt",
                  fs::copy_options::overwrite_existing);
    ASSERT_EQ(Run("quendar", {"old.rbt", "-w"}).status, 0);
    ASSERT_EQ(Run("quendar", {"new.rbt", "-w"}).status, 0);
    const std::vector<int> old_values = ListingValues(Read("old.asm"));
    const std::vector<int> new_values = ListingValues(Read("new.asm"));
    ASSERT_EQ(old_values.size(), new_values.size());
    std::set<uint64_t> listed;
    for (size_t v = 0; v < old_values.size(); ++v) {
      for (int bit = 0; bit < 8; ++bit) {
        if (((old_values[v] ^ new_values[v]) >> bit) & 1) {
          listed.insert(v * 8 + bit);
        }
      }
    }
    EXPECT_EQ(listed, changed) << d.rbt;
    fs::remove(Dir() / "new.rbt");
  }
}

TEST_F(DecsetRunTest, ChecksTheExamplesAndReportsFaultsOnStandardError) {
  for (const char* rbt : {"decdemo3.rbt", "decdemo5.rbt"}) {
    ProgramRun run = Run("decset", {"check", rbt});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.console.find("  ok\n"), std::string::npos) << run.console;
    // A good file writes nothing to standard error, where faults are reported.
    EXPECT_EQ(run.errors, "");
  }
  std::string bad = Read("decdemo5.rbt");
  // The start bit of frame 212 stands on line 8 + 212 of the example.
  size_t at = 0;
  for (int line = 1; line < 8 + 212; ++line) at = bad.find('\n', at) + 1;
  bad[at] = '1';
  scratch_.Write("run/bad.rbt", bad);
  ProgramRun run = Run("decset", {"check", "bad.rbt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "bad.rbt:220:1: frame 212: start bit is 1\n");
  run = Run("decset", {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console.substr(0, 7), "decset ");
}

// Standard input and output are files like any other: the copy that set
// writes from a pipe or to standard output is the copy of the file.
TEST_F(DecsetRunTest, StandardInputAndOutputGiveTheCopyOfTheFile) {
  ASSERT_EQ(
      Run("talven", {"decoders.ctl", "decdemo3.lca", "-w", "-od3.ebp"}).status,
      0);
  ProgramRun run = Run("decset", {"set", "d3.ebp", "decdemo3.rbt", "-o",
                                  "file.rbt", "IOSEL_T1=complement"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // What set prints when it writes to a file; the run from standard input must print the same.
  const std::string changes = run.console;
  const std::string copy = Read("file.rbt");
  // If the setting changed nothing, the copies compared below would equal the original whatever
  // set did.
  ASSERT_NE(copy, Read("decdemo3.rbt"));

  // Calls RunProgram directly, because the fixture's Run has no place for a file as standard
  // input.
  run = RunProgram(
      Dir(), "decset",
      {"set", "d3.ebp", "-", "-o", "piped.rbt", "IOSEL_T1=complement"},
      (Dir() / "decdemo3.rbt").string());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console, changes);
  EXPECT_EQ(Read("piped.rbt"), copy);

  run = RunProgram(Dir(), "decset",
                   {"set", "d3.ebp", "-", "-o", "-", "IOSEL_T1=complement"},
                   (Dir() / "decdemo3.rbt").string());
  EXPECT_EQ(run.status, 0) << run.errors;
  // With both names given as a dash the console carries the bitstream itself. Comparing the raw
  // output keeps the line ends as written and also shows that no list of changes is mixed into it.
  EXPECT_EQ(run.raw_console, copy);

  run = RunProgram(Dir(), "decset", {"show", "d3.ebp", "-"},
                   (Dir() / "decdemo3.rbt").string());
  EXPECT_EQ(run.status, 0) << run.errors;
  // Headings name standard input so.
  EXPECT_EQ(run.console.substr(0, run.console.find('\n')),
            "d3.ebp in standard input (XC4003):");
  run = RunProgram(Dir(), "decset", {"check", "-"},
                   (Dir() / "decdemo3.rbt").string());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console.substr(0, run.console.find('\n')),
            "standard input: XC4003 (or XC4003H) bitstream");
}

// An input read from standard input is compared with the output as a named
// one is: where standard input reads the output's own file (the same file,
// not the same name), the run is refused and the file stays as it was.
TEST_F(DecsetRunTest, StandardInputThatReadsTheOutputIsRefused) {
  ASSERT_EQ(
      Run("talven", {"decoders.ctl", "decdemo3.lca", "-w", "-od3.ebp"}).status,
      0);
  fs::copy_file(Dir() / "d3.ebp", Dir() / "t.ebp");
  fs::copy_file(Dir() / "decdemo3.rbt", Dir() / "b.rbt");
  const std::string change = "IOSEL_T1=complement";
  scratch_.Write("run/s.settings", change + "\n");
  ProgramRun run;
  const struct {
    std::vector<std::string> args;
    const char* input;   // standard input's file, which must stay
    const char* output;  // as the message names it
  } cases[] = {
      {{"table", "-", "-o", "t.ebp", "--to", "c"}, "t.ebp", "t.ebp"},
      {{"set", "d3.ebp", "-", "-o", "b.rbt", change}, "b.rbt", "b.rbt"},
      {{"convert", "-", "-o", "b.rbt", "--to", "rbt"}, "b.rbt", "b.rbt"},
      {{"map", "d3.ebp", "-", "-o", "b.rbt"}, "b.rbt", "b.rbt"},
      {{"set", "d3.ebp", "-", "-o", "/dev/stdin", change},
       "b.rbt",
       "/dev/stdin"},
      {{"set", "d3.ebp", "b.rbt", "-o", "/dev/stdin", change},
       "b.rbt",
       "/dev/stdin"},
      {{"set", "d3.ebp", "decdemo3.rbt", "-o", "s.settings", "--settings", "-"},
       "s.settings",
       "s.settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing_support::CommandLine("decset", c.args));
    const std::string before = Read(c.input);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Dir())) {
      files.push_back(entry.path().filename().string());
    }
    run = RunProgram(Dir(), "decset", c.args, (Dir() / c.input).string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, std::string("decset: ") + c.output +
                              ": the output is one of the input files\n");
    EXPECT_EQ(Read(c.input), before);
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(Dir())) {
      after.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, files);
  }
  // Another file on standard input is no output's.
  run =
      RunProgram(Dir(), "decset", {"set", "d3.ebp", "-", "-o", "b.rbt", change},
                 (Dir() / "decdemo3.rbt").string());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(Read("b.rbt"), Read("decdemo3.rbt"));
}

// decset check names the byte count that quendar reads from a header that
// a line end breaks; quendar's own listing says the same.
TEST_F(DecsetRunTest, CheckNamesTheCountQuendarReadsOfABrokenHeader) {
  std::string broken = Read("decdemo3.rbt");
  // The line end goes right behind the eight dummy bits, inside the header. decset still accepts
  // the file but says on standard error which count quendar will read.
  broken.insert(broken.find("11111111") + 8, "\r\n");
  scratch_.Write("run/broken.rbt", broken);
  ProgramRun run = Run("decset", {"check", "broken.rbt"});
  EXPECT_EQ(run.status, 0);
  const std::string words = "(a byte count of ";
  const size_t at = run.errors.find(words);
  ASSERT_NE(at, std::string::npos) << run.errors;
  // stol stops at the first character that is not a digit, so the text after the number does no
  // harm.
  const long claimed = std::stol(run.errors.substr(at + words.size()));
  run = Run("quendar", {"broken.rbt", "-w"});
  EXPECT_EQ(run.status, 2) << run.console;
  EXPECT_EQ(testing_support::ListingByteCount(Read("broken.asm")), claimed);
  // Fixes the number itself, 0x0d2e or 3374, so that both programs going wrong in the same way is
  // noticed as well.
  EXPECT_EQ(claimed, 0x0d2e);
}

// The example of each command's help runs as it stands on the example
// files, in the order a user would try them.
TEST_F(DecsetRunTest, EachCommandsExampleRuns) {
  ProgramRun run = Run("talven", {"decoders.ctl", "decdemo3.lca", "-w"});
  ASSERT_EQ(run.status, 0) << run.console;
  const struct {
    const char* command;
    int status;
  } commands[] = {{"check", 0},   {"show", 0},  {"lines", 0},
                  {"set", 0},     {"diff", 2},  {"map", 0},
                  {"convert", 0}, {"table", 0}, {"help", 0}};
  for (const auto& c : commands) {
    run = Run("decset", {"help", c.command});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string& help = run.console;
    const std::string lead = "\nExample:\n  decset ";
    const size_t at = help.find(lead);
    ASSERT_NE(at, std::string::npos) << help;
    const size_t from = at + lead.size();
    std::istringstream example(help.substr(from, help.find('\n', from) - from));
    std::vector<std::string> args;
    for (std::string word; example >> word;) args.push_back(word);
    run = Run("decset", args);
    EXPECT_EQ(run.status, c.status) << c.command << ": " << run.errors;
  }
  EXPECT_TRUE(fs::exists(Dir() / "patched3.rbt"));
  EXPECT_TRUE(fs::exists(Dir() / "decoders.svg"));
  EXPECT_TRUE(fs::exists(Dir() / "decdemo3.mcs"));
  EXPECT_TRUE(fs::exists(Dir() / "decoders.h"));
}

// Every rawbits file read alike: where quendar makes a listing, decset
// takes the same bits (the copy that convert writes holds the listing's
// values); where quendar refuses, decset refuses.
TEST_F(DecsetRunTest, ReadsEveryRbtAsQuendarDoes) {
  const std::string demo = Read("decdemo3.rbt");
  // The text is split at the first eight ones, so a case can put other text before the bits or
  // change the heading alone.
  const std::string head = demo.substr(0, demo.find("11111111"));
  const std::string bits = demo.substr(head.size());
  // The text grows to 70008 bytes, so the bits start beyond 65536 and a decision made on the first
  // block cannot have seen them.
  std::string long_head;  // no '0' or '1' in its first 64 KiB
  while (long_head.size() < 70000) long_head += "Xilinx ASCII Bitstream\r\n";
  std::string utf16 = "\xff\xfe";
  // The braces matter: they make a string of the two characters, the letter and a NUL, which is
  // UTF-16 with the low byte first. In parentheses the same values would mean a number of NULs.
  for (char c : demo) utf16 += std::string{c, '\0'};
  // Two runs of seven ones, each ended by a 0, so no eight stand in a row.
  const std::string no_run = "Xilinx\r\n1111111011111110\r\n";
  // One file and what both programs must make of it. A refusal text means that quendar must end
  // with 1 and decset must print exactly that text.
  struct Case {
    const char* file;
    std::string bytes;
    const char* refusal;  // decset's message; nullptr where both convert
  } cases[] = {
      {"with-nul.rbt", head + std::string(1, '\0') + "\r\n" + bits, nullptr},
      {"long.rbt", long_head + bits, nullptr},
      {"controls.rbt", "Xilinx\a\x1b\x7f\x01\r\n" + demo, nullptr},
      {"utf8.rbt", "\xef\xbb\xbf" + demo, nullptr},
      {"mark.rbt", "\xff\xfe" + demo, nullptr},
      {"nodummy.rbt", no_run,
       "decset: nodummy.rbt: no dummy bits (eight 1 characters in a row)\n"},
      {"nulnodummy.rbt", std::string(1, '\0') + no_run,
       "decset: nulnodummy.rbt: not a bitstream file: no rawbits, .bit "
       "header, binary stream (first byte FF) or PROM records\n"},
      {"ctrlz.rbt", "Xilinx\x01\x1a\r\n" + bits,
       "decset: ctrlz.rbt: not a bitstream file: no rawbits, .bit header, "
       "binary stream (first byte FF) or PROM records\n"},
      {"short.rbt", "Xilinx\x01\r\n11111111001000000\r\n",
       "short.rbt:2:17: the header is cut short: 17 bits of 40\n"},
      {"utf16.rbt", utf16,
       "decset: utf16.rbt: UTF-16 text: save it as ASCII or UTF-8\n"},
      {"empty.rbt", "", "decset: empty.rbt: empty file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    scratch_.Write(std::string("run/") + c.file, c.bytes);
    // Drops the four characters of .rbt; quendar builds the name of its listing from the same
    // stem.
    const std::string stem =
        std::string(c.file).substr(0, std::string(c.file).size() - 4);
    const ProgramRun quendar = Run("quendar", {c.file, "-w"});
    const ProgramRun check = Run("decset", {"check", c.file});
    if (c.refusal != nullptr) {
      EXPECT_EQ(quendar.status, 1) << quendar.console;
      // A refused input must not leave a listing behind either.
      EXPECT_FALSE(fs::exists(Dir() / (stem + ".asm")));
      EXPECT_EQ(check.status, 1);
      EXPECT_EQ(check.errors, c.refusal);
      continue;
    }
    EXPECT_EQ(quendar.status, 0) << quendar.console;
    EXPECT_EQ(check.status, 0) << check.errors;
    EXPECT_NE(check.console.find("file format       rawbits (.rbt)\n"),
              std::string::npos)
        << check.console;
    const ProgramRun convert =
        Run("decset", {"convert", c.file, "-o", stem + ".bin"});
    // Not an ASSERT, which would end the test: the failure is noted and the remaining cases still
    // run.
    if (convert.status != 0) {
      ADD_FAILURE() << convert.errors;
      continue;
    }
    const std::string image = Read(stem + ".bin");
    const std::vector<int> values = ListingValues(Read(stem + ".asm"));
    // The listing's values hold the bits from the dummy bits on, the first
    // in bit 0; the image's bytes the first in bit 7.
    EXPECT_EQ(image.size(), 6747u);
    // The listing may hold more values than the image has bytes, but never fewer, or the loop
    // below would read past its end.
    ASSERT_GE(values.size(), image.size());
    for (size_t i = 0; i < image.size(); ++i) {
      int swapped = 0;
      for (int b = 0; b < 8; ++b) {
        // Turns the byte round, bit b going to 7 - b: 0xF2, 11110010, becomes 0x4F, 01001111.
        swapped |= ((static_cast<unsigned char>(image[i]) >> b) & 1) << (7 - b);
      }
      ASSERT_EQ(values[i], swapped) << "byte " << i;
    }
  }
  // Standard input, decided on its first block, takes the same bits.
  const ProgramRun piped = RunProgram(Dir(), "decset", {"check", "-"},
                                      (Dir() / "with-nul.rbt").string());
  EXPECT_EQ(piped.status, 0) << piped.errors;
}

// Each connection's two bits, in the table's order, as show reports them.
std::vector<std::pair<int, int>> PairsOf(const nlohmann::json& show) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& c : show["connections"]) {
    pairs.emplace_back(c["bit1"]["value"].get<int>(),
                       c["bit0"]["value"].get<int>());
  }
  return pairs;
}

// The lines of |text| that are no comment.
std::vector<std::string> Assignments(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

// A configuration kept as text: the settings that show writes of one
// bitstream, applied to another with set --settings, give a bitstream that
// shows the same settings, in every format and on both devices.
TEST_F(DecsetRunTest, SettingsFilesCarryAConfigurationBetweenBitstreams) {
  const char* const formats[] = {"rbt", "bit", "bin", "mcs",
                                 "exo", "tek", "hex"};
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.rbt);
    ASSERT_EQ(
        Run("talven", {"decoders.ctl", d.lca, "-w", std::string("-o") + d.ebp})
            .status,
        0);
    // A: every connection of the example set to another pair than the
    // example's (bit1 flipped), by two bits on the command line.
    const nlohmann::json example = Show(d.ebp, d.rbt);
    std::vector<std::string> args = {"set", d.ebp, d.rbt, "-o", "a.rbt"};
    for (const auto& c : example["connections"]) {
      const int bit1 = 1 - c["bit1"]["value"].get<int>();
      args.push_back(c["signal"].get<std::string>() + "=" +
                     std::to_string(bit1) +
                     std::to_string(c["bit0"]["value"].get<int>()));
    }
    ProgramRun run = Run("decset", args);
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json a = Show(d.ebp, "a.rbt");
    ASSERT_NE(PairsOf(a), PairsOf(example));
    run = Run("decset", {"show", d.ebp, "a.rbt", "--format", "settings"});
    ASSERT_EQ(run.status, 0) << run.errors;
    scratch_.Write("run/a.settings", run.console);
    // One line a connection, in the table's order.
    const std::vector<std::string> lines = Assignments(run.console);
    ASSERT_EQ(lines.size(), a["connections"].size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].substr(0, lines[i].find('=')),
                a["connections"][i]["signal"]);
    }
    EXPECT_NE(run.console.find("# device     " +
                               a["device"].get<std::string>() + "\n"),
              std::string::npos)
        << run.console;

    for (const char* format : formats) {
      SCOPED_TRACE(format);
      const std::string b = std::string("b.") + format;
      const std::string out = std::string("out.") + format;
      if (std::string(format) != "rbt") {
        ASSERT_EQ(Run("decset", {"convert", d.rbt, "-o", b}).status, 0);
      } else {
        fs::copy_file(Dir() / d.rbt, Dir() / b,
                      fs::copy_options::overwrite_existing);
      }
      run = Run("decset",
                {"set", d.ebp, b, "-o", out, "--settings", "a.settings"});
      ASSERT_EQ(run.status, 0) << run.errors;
      EXPECT_EQ(PairsOf(Show(d.ebp, out)), PairsOf(a));
      // And the bits outside the table are B's: the copy differs from B
      // only where A's settings differ from B's.
      run = Run("decset", {"diff", d.ebp, b, out, "--format=json"});
      EXPECT_EQ(run.status, 2);
      const nlohmann::json diff = nlohmann::json::parse(run.console);
      for (const auto& difference : diff["differences"]) {
        EXPECT_FALSE(difference["signal"].is_null()) << difference;
      }
    }
  }
}

// diff --format settings writes the change between two bitstreams as a
// patch: applied to A it gives B's decoder bits, and the rest of A stays.
TEST_F(DecsetRunTest, DiffInSettingsMovesAChangeToAnotherBitstream) {
  ASSERT_EQ(
      Run("talven", {"decoders.ctl", "decdemo3.lca", "-w", "-od3.ebp"}).status,
      0);
  // B: the example with two connections set; C: another board's bitstream,
  // the example with a bit outside the table changed.
  ProgramRun run =
      Run("decset", {"set", "d3.ebp", "decdemo3.rbt", "-o", "b.rbt",
                     "IOSEL_T1=complement", "ROM_R2=dontcare", "RAMSEL_T=10"});
  ASSERT_EQ(run.status, 0) << run.errors;
  std::string other = Read("decdemo3.rbt");
  const size_t data = other.find('\n', other.find("11111111")) + 40;
  other[data] = other[data] == '0' ? '1' : '0';
  scratch_.Write("run/c.rbt", other);

  run = Run("decset", {"diff", "d3.ebp", "decdemo3.rbt", "b.rbt", "--format",
                       "settings"});
  EXPECT_EQ(run.status, 2) << run.errors;
  EXPECT_EQ(Assignments(run.console),
            (std::vector<std::string>{"RAMSEL_T=10", "IOSEL_T1=complement",
                                      "ROM_R2=dontcare"}));
  scratch_.Write("run/patch.settings", run.console);
  // Standard input as the settings file.
  run = RunProgram(Dir(), "decset",
                   {"set", "d3.ebp", "c.rbt", "-o", "d.rbt", "--settings", "-"},
                   (Dir() / "patch.settings").string());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(PairsOf(Show("d3.ebp", "d.rbt")), PairsOf(Show("d3.ebp", "b.rbt")));
  // What differs between C and its patched copy is what differs between
  // the example and B.
  run = Run("decset", {"diff", "c.rbt", "d.rbt", "--format=csv"});
  const std::string c_to_d = run.console;
  run = Run("decset", {"diff", "decdemo3.rbt", "b.rbt", "--format=csv"});
  EXPECT_EQ(c_to_d, run.console);

  // No difference, no line: the patch is empty, and set takes it.
  run = Run("decset",
            {"diff", "d3.ebp", "b.rbt", "b.rbt", "--format", "settings"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(Assignments(run.console).empty()) << run.console;
}

}  // namespace
