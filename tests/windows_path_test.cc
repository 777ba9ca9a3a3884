// Paths as the Windows programs take them, under Wine: backslashes and
// slashes both separate directories, and a drive letter leads the name.
// Runs only where E2E_WINDOWS is set (the Wine stage of tests/run.sh).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

const char kLca[] =
    "LCA\r\nDesign DEMO 4003PC84\r\nAddnet SEL DEC.T1.O1 PAD1.I\r\n";

class WindowsPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("E2E_WINDOWS") == nullptr) {
      GTEST_SKIP() << "for the Windows programs under Wine";
    }
    fs::create_directories(fs::path(dir_.Path("run")) / "sub");
    dir_.Write("run/sub/c.ctl", "A R1C1 LOG T SEL\r\n");
    dir_.Write("run/sub/in.lca", kLca);
    dir_.Write("run/sub/demo.rbt",
               "11111111"
               "0010"
               "000000000000000000100100\r\n");
  }
  fs::path Run() const { return dir_.Path("run"); }

  testing_support::ScratchDir dir_;
};

TEST_F(WindowsPathTest, BackslashAndSlashSeparateDirectories) {
  auto run = RunProgram(Run(), "talven", {"sub\\c.ctl", "sub/in.lca"});
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_TRUE(fs::exists(Run() / "sub" / "c.ebp"));
  EXPECT_NE(
      dir_.Read("run/sub/c.ebp").find(";    Output File    : sub\\c.ebp \r\n"),
      std::string::npos);

  run = RunProgram(Run(), "quendar", {"sub\\demo.rbt"});
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_NE(run.console.find("---- The sub\\demo.asm file has been made."),
            std::string::npos);
  EXPECT_TRUE(fs::exists(Run() / "sub" / "demo.asm"));
}

TEST_F(WindowsPathTest, DriveLetterLeadsTheName) {
  // Wine shows the Unix root as drive Z:.
  std::string windows = "Z:" + (Run() / "sub" / "demo.rbt").string();
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  auto run = RunProgram(Run(), "quendar", {windows});
  EXPECT_EQ(run.status, 0) << run.console;
  std::string listing = windows.substr(0, windows.size() - 4) + ".asm";
  EXPECT_NE(run.console.find("---- The " + listing + " file has been made."),
            std::string::npos)
      << run.console;
  EXPECT_TRUE(fs::exists(Run() / "sub" / "demo.asm"));
}

}  // namespace
