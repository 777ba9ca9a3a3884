// The example program in C that stands in for the firmware
// (examples/firmware.c), compiled by the system's C and C++ compilers
// around the header that decset table writes, in every language mode a
// firmware of a board of this age may be built in: every image it patches
// is the one that decset set writes for the same settings, in the order of
// the binary image and bit-swapped, as srec_cat reads the PROM file that
// decset set writes. Names of any bytes come out of the header as the table
// holds them, and the headers of two tables clash where one program
// includes both.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::Quote;
using testing_support::ReadFile;
using testing_support::RunProgram;

// A compiler and the language it is asked for: C from C89 on, C++ from
// C++98 on.
struct Mode {
  const char* compiler;
  const char* language;
  bool cxx;
};
const Mode kModes[] = {
    {"gcc", "-std=c89", false},      {"gcc", "-ansi", false},
    {"gcc", "-std=c99", false},      {"gcc", "-std=c11", false},
    {"clang", "-std=c89", false},    {"clang", "-ansi", false},
    {"clang", "-std=c99", false},    {"clang", "-std=c11", false},
    {"g++", "-std=c++98", true},     {"g++", "-std=c++11", true},
    {"g++", "-std=c++14", true},     {"g++", "-std=c++17", true},
    {"g++", "-std=c++20", true},     {"clang++", "-std=c++98", true},
    {"clang++", "-std=c++11", true}, {"clang++", "-std=c++14", true},
    {"clang++", "-std=c++17", true}, {"clang++", "-std=c++20", true},
};

// The command that compiles in |mode|, warnings as errors: those of -Wall,
// -Wextra and -pedantic, and in C++ every C-style cast.
std::string Compile(const Mode& mode) {
  return std::string(mode.compiler) + (mode.cxx ? " -x c++ " : " ") +
         mode.language + " -Wall -Wextra -pedantic -Werror" +
         (mode.cxx ? " -Wold-style-cast" : "") + " -I. ";
}
std::string Named(const Mode& mode) {
  return std::string(mode.compiler) + " " + mode.language;
}

// The modes whose compiler the system has: gcc and g++ it must have (under
// CI), clang and clang++ are tried where they are.
std::vector<Mode> Modes() {
  std::vector<Mode> modes;
  for (const Mode& mode : kModes) {
    if (testing_support::HaveTool(mode.compiler)) {
      modes.push_back(mode);
    } else {
      std::cout << mode.compiler << " is not installed: " << Named(mode)
                << " is left out\n";
    }
  }
  return modes;
}

class FirmwareCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("E2E_WINDOWS")) GTEST_SKIP() << "a program of the host";
    fs::create_directories(Dir());
    for (const char* name : {"decoders.ctl", "decdemo3.lca", "decdemo3.rbt",
                             "decdemo5.lca", "firmware.c"}) {
      fs::copy_file(fs::path(PROJECT_DIR) / "examples" / name, Dir() / name);
    }
    ProgramRun run = Run("talven", {"decoders.ctl", "decdemo3.lca"});
    ASSERT_EQ(run.status, 0) << run.console;
  }
  fs::path Dir() const { return fs::path(scratch_.Path("run")); }
  std::string Read(const std::string& name) const {
    return ReadFile(Dir() / name);
  }
  ProgramRun Run(const std::string& program,
                 const std::vector<std::string>& args) {
    return RunProgram(Dir(), program, args);
  }
  void Decset(const std::vector<std::string>& args) {
    ProgramRun run = Run("decset", args);
    ASSERT_EQ(run.status, 0) << args[0] << ": " << run.errors;
  }
  // A shell command in the run's folder; its status.
  int Shell(const std::string& command) {
    return std::system(
        ("cd " + Quote(Dir().string()) + " && " + command).c_str());
  }

  testing_support::ScratchDir scratch_;
};

// What the firmware printed: its table's connections, then a line a round,
// the image it wrote and the settings it made.
struct Printed {
  std::vector<std::string> connections;
  std::vector<std::vector<std::string>> rounds;  // the image, then SIGNAL=S
};
Printed Parse(const std::string& text) {
  Printed printed;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 11, "connection ") == 0) {
      printed.connections.push_back(line.substr(11));
      continue;
    }
    std::istringstream words(line);
    printed.rounds.emplace_back();
    for (std::string word; words >> word;)
      printed.rounds.back().push_back(word);
  }
  return printed;
}

// The settings of a round, without the image's name.
std::vector<std::string> Settings(const std::vector<std::string>& round) {
  return std::vector<std::string>(round.begin() + 1, round.end());
}

TEST_F(FirmwareCTest, PatchesWhatDecsetSetsInEveryMode) {
  REQUIRE_TOOL("gcc");
  REQUIRE_TOOL("g++");
  REQUIRE_TOOL("srec_cat");
  Decset({"table", "decoders.ebp", "--to", "c", "-o", "decoders.h"});
  Decset({"convert", "decdemo3.rbt", "-o", "decdemo3.bin"});
  Decset(
      {"convert", "decdemo3.rbt", "-o", "swapped.bin", "--bit-order", "lsb"});
  // Each mode's firmware, in the image's order and bit-swapped: what it
  // printed.
  const std::vector<Mode> modes = Modes();
  std::vector<Printed> msb, lsb;
  for (size_t m = 0; m < modes.size(); ++m) {
    const std::string n = std::to_string(m);
    const std::string cc = Compile(modes[m]);
    ASSERT_EQ(Shell(cc + "firmware.c -o msb" + n), 0) << Named(modes[m]);
    ASSERT_EQ(Shell(cc + "-DDECSET_BIT_SWAPPED firmware.c -o lsb" + n), 0)
        << Named(modes[m]);
    ASSERT_EQ(Shell("./msb" + n + " decdemo3.bin m" + n + "_ > msb.txt"), 0);
    ASSERT_EQ(Shell("./lsb" + n + " swapped.bin l" + n + "_ > lsb.txt"), 0);
    msb.push_back(Parse(Read("msb.txt")));
    lsb.push_back(Parse(Read("lsb.txt")));
  }

  // The connections as decoders.ctl gives them (driver, edge, column or
  // row) on the decoder lines that decdemo3.lca's nets use (DEC.T1.O1 for
  // RAMSEL_N, ...): signal, driver, edge, line, column, row.
  const std::vector<std::string> connections = {
      "RAMSEL_T LOG T 1 1 0", "IOSEL_T1 IO1 T 3 2 0", "IOSEL_T2 IO2 T 3 3 0",
      "ROM_R1 LOG R 4 0 2",   "ROM_R2 IO1 R 4 0 5",   "ROM_R3 IO2 R 4 0 10",
      "ROM_B1 LOG B 4 1 0",   "ROM_B2 IO1 B 4 6 0",   "ROM_B3 IO2 B 4 7 0",
      "PORT_L1 LOG L 2 0 1",  "PORT_L2 IO1 L 2 0 6",  "PORT_L3 IO2 L 2 0 8",
  };
  ASSERT_EQ(msb[0].rounds.size(), 4u);
  for (size_t m = 0; m < modes.size(); ++m) {
    EXPECT_EQ(msb[m].connections, connections) << Named(modes[m]);
    EXPECT_EQ(lsb[m].connections, connections) << Named(modes[m]);
    ASSERT_EQ(msb[m].rounds.size(), 4u) << Named(modes[m]);
    ASSERT_EQ(lsb[m].rounds.size(), 4u) << Named(modes[m]);
  }

  const std::string original = Read("decdemo3.bin");
  for (size_t r = 0; r < msb[0].rounds.size(); ++r) {
    const std::vector<std::string> settings = Settings(msb[0].rounds[r]);
    ASSERT_EQ(settings.size(), 12u) << r;
    // What decset set writes: the binary image, and the PROM file's data
    // as srec_cat reads it.
    std::vector<std::string> set = {"set", "decoders.ebp", "decdemo3.rbt",
                                    "-o",  "expected.bin", "--to",
                                    "bin"};
    set.insert(set.end(), settings.begin(), settings.end());
    Decset(set);
    const std::string expected = Read("expected.bin");
    EXPECT_NE(expected, original) << r;
    set[4] = "expected.mcs";
    set[6] = "mcs";
    Decset(set);
    ASSERT_EQ(Shell("srec_cat expected.mcs -Intel -o expected.swapped "
                    "-Binary"),
              0);
    const std::string swapped = Read("expected.swapped");
    EXPECT_NE(swapped, expected) << r;
    if (r == 0) {
      // set's binary copy is the copy in rawbits, converted.
      set[4] = "expected.rbt";
      set.erase(set.begin() + 5, set.begin() + 7);
      Decset(set);
      Decset({"convert", "expected.rbt", "-o", "converted.bin"});
      EXPECT_EQ(Read("converted.bin"), expected);
    }
    for (size_t m = 0; m < modes.size(); ++m) {
      EXPECT_EQ(Settings(msb[m].rounds[r]), settings) << Named(modes[m]);
      EXPECT_EQ(Settings(lsb[m].rounds[r]), settings) << Named(modes[m]);
      EXPECT_EQ(Read(msb[m].rounds[r][0]), expected)
          << Named(modes[m]) << ": " << msb[m].rounds[r][0];
      EXPECT_EQ(Read(lsb[m].rounds[r][0]), swapped)
          << Named(modes[m]) << ", bit-swapped: " << lsb[m].rounds[r][0];
    }
  }
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xf];
  }
  return hex;
}

// Names of code page 437, quotes, backslashes, trigraphs and comment marks,
// names that give one C name, and a name as long as a C89 compiler takes a
// string, in a table named with question marks: the header compiles in
// every mode (C89 reads trigraphs), each connection has its enumerator, and
// each name reads back as its bytes.
TEST_F(FirmwareCTest, NamesOfAnyBytesReadBack) {
  REQUIRE_TOOL("gcc");
  REQUIRE_TOOL("g++");
  const std::string longest =
      std::string(200, '\x8E') + std::string(209, '?') + std::string(100, 'L');
  ASSERT_EQ(longest.size(), 509u);
  const struct {
    const char* talven;  // the name in decoders.ctl
    std::string signal;  // the name it is given
    std::string identifier;
  } names[] = {
      {"RAMSEL_T", "\x8E\xE1", "DECSET_SIGNAL___"},
      {"IOSEL_T1", "Q\"uote\\back", "DECSET_SIGNAL_Q_uote_back"},
      {"IOSEL_T2", "?\?=x?\?/", "DECSET_SIGNAL____x___"},
      {"ROM_R1", "a*/b/*c", "DECSET_SIGNAL_a__b__c"},
      {"ROM_R2",
       "\x8E"
       "12",
       "DECSET_SIGNAL__12"},
      {"ROM_R3", "PORT_L1", "DECSET_SIGNAL_PORT_L1"},
      {"ROM_B1", "PORT-L1", "DECSET_SIGNAL_PORT_L1_3"},
      {"ROM_B2", "PORT_L1_2", "DECSET_SIGNAL_PORT_L1_2"},
      {"ROM_B3", "end\\", "DECSET_SIGNAL_end_"},
      {"PORT_L1", "PORT_L1", "DECSET_SIGNAL_PORT_L1_4"},
      {"PORT_L2", longest,
       "DECSET_SIGNAL_" + std::string(409, '_') + std::string(100, 'L')},
  };
  std::string table = Read("decoders.ebp");
  std::string program =
      "#include <stdio.h>\n"
      "#include \"names.h\"\n"
      "static void put(enum decset_signal which) {\n"
      "  const char *p = decset_connections[which].signal;\n"
      "  for (; *p != '\\0'; ++p) printf(\"%02x\", *p & 0xffu);\n"
      "  printf(\"\\n\");\n"
      "}\n"
      "int main(void) {\n";
  std::string expected;
  for (const auto& name : names) {
    const std::string from = std::string("of ") + name.talven + " Signal.";
    const size_t at = table.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    table.replace(at, from.size(), "of " + name.signal + " Signal.");
    program += "  put(" + name.identifier + ");\n";
    expected += Hex(name.signal) + "\n";
  }
  program += "  return 0;\n}\n";
  const std::string ebp = "names?\?=.ebp";
  scratch_.Write("run/" + ebp, table);
  scratch_.Write("run/names.c", program);
  Decset({"table", ebp, "-o", "names.h"});
  EXPECT_NE(Read("names.h").find(" * Table:  \"names\\?\\?=.ebp\"\n"),
            std::string::npos);
  for (const Mode& mode : Modes()) {
    ASSERT_EQ(Shell(Compile(mode) + "names.c -o names"), 0) << Named(mode);
    ASSERT_EQ(Shell("./names > names.txt"), 0) << Named(mode);
    EXPECT_EQ(Read("names.txt"), expected) << Named(mode);
  }

  // One byte more is past what a C89 compiler must take in a string, which
  // is why decset refuses a longer name for C.
  scratch_.Write("run/longer.c", "int main(void) {\n  return \"" +
                                     std::string(510, 'L') +
                                     "\"[0] == 'L' ? 0 : 1;\n}\n");
  for (const Mode& mode : Modes()) {
    if (mode.language == std::string("-std=c89")) {
      EXPECT_NE(Shell(Compile(mode) + "longer.c -o longer 2>/dev/null"), 0)
          << Named(mode);
    }
  }
}

// One program takes one table. The headers of two tables clash, however
// their files are named: board1/decoders.h of the XC4003 board and
// board2/decoders.h of the XC4005 one are an error in every mode, and the
// error says why. One table's header included twice, or from two folders,
// is guarded.
TEST_F(FirmwareCTest, HeadersOfTwoTablesClash) {
  REQUIRE_TOOL("gcc");
  REQUIRE_TOOL("g++");
  ProgramRun run =
      Run("talven", {"decoders.ctl", "decdemo5.lca", "-odecoders5.ebp"});
  ASSERT_EQ(run.status, 0) << run.console;
  for (const char* folder : {"board1", "board2", "copy"}) {
    fs::create_directories(Dir() / folder);
  }
  Decset({"table", "decoders.ebp", "-o", "board1/decoders.h"});
  Decset({"table", "decoders5.ebp", "-o", "board2/decoders.h"});
  Decset({"table", "decoders.ebp", "-o", "copy/decoders.h"});
  const std::string main_body =
      "int main(void) {\n"
      "  static unsigned char image[DECSET_IMAGE_BYTES];\n"
      "  decset_set(image, DECSET_SIGNAL_IOSEL_T1, DECSET_IO1_COMPLEMENT);\n"
      "  return image[0];\n"
      "}\n";
  scratch_.Write("run/two.c",
                 "#include \"board1/decoders.h\"\n"
                 "#include \"board2/decoders.h\"\n" +
                     main_body);
  scratch_.Write("run/one.c",
                 "#include \"board1/decoders.h\"\n"
                 "#include \"board1/decoders.h\"\n"
                 "#include \"copy/decoders.h\"\n" +
                     main_body);
  for (const Mode& mode : Modes()) {
    EXPECT_NE(Shell(Compile(mode) + "two.c -o two 2> two.txt"), 0)
        << Named(mode);
    EXPECT_NE(Read("two.txt").find(
                  "a header of another decset table is included before "
                  "this one"),
              std::string::npos)
        << Named(mode) << ":\n"
        << Read("two.txt");
    EXPECT_EQ(Shell(Compile(mode) + "one.c -o one"), 0) << Named(mode);
  }
}

}  // namespace
