// Runs the built programs on the fixture folders of tests/e2e/ and compares
// the console transcript, the exit status and every file the run leaves.
//
// Each folder holds:
//   command          the program (talven or quendar), then one argument a line
//   stdin            optional: what standard input carries (the key)
//   in/              files copied into the working directory first
//   inputs           optional: shared files copied there too, a line each:
//                    a path from the project's root, and the name to give
//                    the copy when it is not the file's own
//   expected/console the transcript, byte for byte
//   expected/status  the exit status
//   expected/out/    every file that the run creates or replaces; the
//                    timestamp of the date/time line is masked on both sides
// Files of in/ that expected/out/ does not name must be left unchanged, and
// no other file may appear.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/timestamp_mask.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MaskTimestamp;
using testing_support::ReadFile;
using testing_support::RunProgram;

std::map<std::string, std::string> FilesBelow(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), dir).generic_string()] =
          ReadFile(entry.path());
    }
  }
  return files;
}

class FixtureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FixtureTest, MatchesExpectedRun) {
  const fs::path fixture = fs::path(FIXTURES_DIR) / GetParam();
  std::istringstream command_file(ReadFile(fixture / "command"));
  std::string program;
  std::getline(command_file, program);
  std::vector<std::string> args;
  for (std::string arg; std::getline(command_file, arg);) args.push_back(arg);

  testing_support::ScratchDir work;
  const fs::path dir = work.Path("run");
  fs::create_directories(dir);
  if (fs::exists(fixture / "in")) {
    fs::copy(fixture / "in", dir, fs::copy_options::recursive);
  }
  std::map<std::string, std::string> inputs = FilesBelow(fixture / "in");
  std::istringstream shared(ReadFile(fixture / "inputs"));
  for (std::string line; std::getline(shared, line);) {
    std::istringstream words(line);
    std::string source, name;
    words >> source >> name;
    if (name.empty()) name = fs::path(source).filename().string();
    fs::copy_file(fs::path(PROJECT_DIR) / source, dir / name);
    inputs[name] = ReadFile(dir / name);
  }
  const std::string stdin_path = fs::exists(fixture / "stdin")
                                     ? (fixture / "stdin").string()
                                     : "/dev/null";
  testing_support::ProgramRun run = RunProgram(dir, program, args, stdin_path);
  const int status = run.status;

  EXPECT_EQ(status, std::stoi(ReadFile(fixture / "expected" / "status")));
  EXPECT_EQ(run.console, ReadFile(fixture / "expected" / "console"))
      << run.errors;
  if (std::getenv("E2E_WINDOWS")) {
    // The Windows console is written in text mode, as on DOS.
    EXPECT_EQ(run.raw_console.find("\n"), run.raw_console.find("\r\n") + 1)
        << "a line end without its CR";
  }

  const auto expected = FilesBelow(fixture / "expected" / "out");
  const auto actual = FilesBelow(dir);
  std::set<std::string> names;
  for (const auto& [name, bytes] : actual) names.insert(name);
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(actual.count(name)) << name << " was not written";
    EXPECT_EQ(MaskTimestamp(actual.at(name)), MaskTimestamp(bytes)) << name;
    names.erase(name);
  }
  for (const auto& [name, bytes] : inputs) {
    if (expected.count(name)) continue;
    ASSERT_TRUE(actual.count(name)) << name << " is gone";
    EXPECT_EQ(actual.at(name), bytes) << name << " was changed";
    names.erase(name);
  }
  for (const std::string& name : names) ADD_FAILURE() << "unexpected " << name;
}

std::vector<std::string> Fixtures() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FIXTURES_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureTest, ::testing::ValuesIn(Fixtures()),
                         [](const auto& test) { return test.param; });

}  // namespace
