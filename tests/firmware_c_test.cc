// The example program in C that stands in for the firmware
// (examples/firmware.c), compiled by the system's C compiler around the
// header that decset table writes: every image it patches is the one that
// decset set writes for the same settings, in the order of the binary
// image and bit-swapped, as srec_cat reads the PROM file that decset set
// writes. The header compiles as C++ too, and names of any bytes come out
// of it as the table holds them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

// The flags the header must compile with, in C and in C++.
const char kC[] = "cc -std=c99 -Wall -Wextra -Werror -pedantic -I. ";
const char kCxx[] =
    "c++ -x c++ -std=c++17 -Wall -Wextra -Werror -pedantic -fsyntax-only "
    "-I. ";

class FirmwareCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("E2E_WINDOWS")) GTEST_SKIP() << "a program of the host";
    fs::create_directories(Dir());
    for (const char* name :
         {"decoders.ctl", "decdemo3.lca", "decdemo3.rbt", "firmware.c"}) {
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

TEST_F(FirmwareCTest, PatchesWhatDecsetSets) {
  REQUIRE_TOOL("cc");
  REQUIRE_TOOL("c++");
  REQUIRE_TOOL("srec_cat");
  Decset({"table", "decoders.ebp", "--to", "c", "-o", "decoders.h"});
  Decset({"convert", "decdemo3.rbt", "-o", "decdemo3.bin"});
  Decset(
      {"convert", "decdemo3.rbt", "-o", "swapped.bin", "--bit-order", "lsb"});
  ASSERT_EQ(Shell(std::string(kC) + "firmware.c -o firmware"), 0);
  ASSERT_EQ(Shell(std::string(kC) +
                  "-DDECSET_BIT_SWAPPED firmware.c -o firmware_swapped"),
            0);
  ASSERT_EQ(Shell(std::string(kCxx) + "firmware.c"), 0);
  ASSERT_EQ(Shell(std::string(kCxx) + "-DDECSET_BIT_SWAPPED firmware.c"), 0);
  ASSERT_EQ(Shell("./firmware decdemo3.bin msb > msb.txt"), 0);
  ASSERT_EQ(Shell("./firmware_swapped swapped.bin lsb > lsb.txt"), 0);

  // The connections as decoders.ctl gives them (driver, edge, column or
  // row) on the decoder lines that decdemo3.lca's nets use (DEC.T1.O1 for
  // RAMSEL_N, ...): signal, driver, edge, line, column, row.
  const Printed msb = Parse(Read("msb.txt"));
  EXPECT_EQ(msb.connections, (std::vector<std::string>{
                                 "RAMSEL_T LOG T 1 1 0",
                                 "IOSEL_T1 IO1 T 3 2 0",
                                 "IOSEL_T2 IO2 T 3 3 0",
                                 "ROM_R1 LOG R 4 0 2",
                                 "ROM_R2 IO1 R 4 0 5",
                                 "ROM_R3 IO2 R 4 0 10",
                                 "ROM_B1 LOG B 4 1 0",
                                 "ROM_B2 IO1 B 4 6 0",
                                 "ROM_B3 IO2 B 4 7 0",
                                 "PORT_L1 LOG L 2 0 1",
                                 "PORT_L2 IO1 L 2 0 6",
                                 "PORT_L3 IO2 L 2 0 8",
                             }));
  ASSERT_EQ(msb.rounds.size(), 4u);
  const std::string original = Read("decdemo3.bin");
  for (size_t r = 0; r < msb.rounds.size(); ++r) {
    const std::vector<std::string>& round = msb.rounds[r];
    ASSERT_EQ(round.size(), 13u) << r;
    std::vector<std::string> set = {"set", "decoders.ebp", "decdemo3.rbt",
                                    "-o",  "expected.bin", "--to",
                                    "bin"};
    set.insert(set.end(), round.begin() + 1, round.end());
    Decset(set);
    const std::string patched = Read(round[0]);
    EXPECT_EQ(patched, Read("expected.bin")) << round[0];
    EXPECT_NE(patched, original) << round[0];
    if (r == 0) {
      // set's binary copy is the copy in rawbits, converted.
      set[4] = "expected.rbt";
      set.resize(5);
      set.insert(set.end(), round.begin() + 1, round.end());
      Decset(set);
      Decset({"convert", "expected.rbt", "-o", "converted.bin"});
      EXPECT_EQ(Read("converted.bin"), Read("expected.bin"));
    }
  }

  // Bit-swapped: the same settings, the data of the PROM file that set
  // writes as srec_cat reads it.
  const Printed lsb = Parse(Read("lsb.txt"));
  ASSERT_EQ(lsb.rounds.size(), msb.rounds.size());
  for (size_t r = 0; r < lsb.rounds.size(); ++r) {
    const std::vector<std::string>& round = lsb.rounds[r];
    ASSERT_EQ(std::vector<std::string>(round.begin() + 1, round.end()),
              std::vector<std::string>(msb.rounds[r].begin() + 1,
                                       msb.rounds[r].end()));
    std::vector<std::string> set = {"set", "decoders.ebp", "decdemo3.rbt",
                                    "-o",  "expected.mcs", "--to",
                                    "mcs"};
    set.insert(set.end(), round.begin() + 1, round.end());
    Decset(set);
    ASSERT_EQ(Shell("srec_cat expected.mcs -Intel -o expected.swapped "
                    "-Binary"),
              0);
    const std::string patched = Read(round[0]);
    EXPECT_EQ(patched, Read("expected.swapped")) << round[0];
    EXPECT_NE(patched, Read(msb.rounds[r][0])) << round[0];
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
// and names that give one C name, in a table named with question marks:
// the header compiles as C and C++, each connection has its enumerator,
// and each name reads back as its bytes.
TEST_F(FirmwareCTest, NamesOfAnyBytesReadBack) {
  REQUIRE_TOOL("cc");
  REQUIRE_TOOL("c++");
  const struct {
    const char* talven;  // the name in decoders.ctl
    std::string signal;  // the name it is given
    const char* identifier;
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
  };
  std::string table = Read("decoders.ebp");
  std::string program =
      "#include <stdio.h>\n"
      "#include \"names.h\"\n"
      "static void put(enum decset_signal which) {\n"
      "  const char *p = decset_connections[which].signal;\n"
      "  for (; *p != '\\0'; ++p) printf(\"%02x\", (unsigned)(unsigned "
      "char)*p);\n"
      "  printf(\"\\n\");\n"
      "}\n"
      "int main(void) {\n";
  std::string expected;
  for (const auto& name : names) {
    const std::string from = std::string("of ") + name.talven + " Signal.";
    const size_t at = table.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    table.replace(at, from.size(), "of " + name.signal + " Signal.");
    program += std::string("  put(") + name.identifier + ");\n";
    expected += Hex(name.signal) + "\n";
  }
  program += "  return 0;\n}\n";
  const std::string ebp = "names?\?=.ebp";
  scratch_.Write("run/" + ebp, table);
  scratch_.Write("run/names.c", program);
  Decset({"table", ebp, "-o", "names.h"});
  EXPECT_NE(Read("names.h").find(" * Table:  \"names\\?\\?=.ebp\"\n"),
            std::string::npos);
  ASSERT_EQ(Shell(std::string(kC) + "names.c -o names"), 0);
  ASSERT_EQ(Shell(std::string(kCxx) + "names.c"), 0);
  ASSERT_EQ(Shell("./names > names.txt"), 0);
  EXPECT_EQ(Read("names.txt"), expected);
}

}  // namespace
