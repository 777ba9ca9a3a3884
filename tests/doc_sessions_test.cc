// Every example session of README.md and the guides in docs/, run as a
// reader would run it: a "$ " line is a command, the lines under it what it
// prints (standard output and standard error as a terminal shows them).
// A last line that a program leaves without its newline is shown as a
// line. Each document's sessions run in order in a scratch folder that
// holds a copy of examples/ and talven.inc, with the built programs first
// on the PATH, so a session may use what an earlier one of its document
// made. A fenced block of sessions is marked "console". Only dates,
// times and the build's own paths are masked; any other change of what a
// program prints, or an option taken away, fails here.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/markdown.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Quote;
using testing_support::Session;

// Ends the output of each command; no program prints it.
const char kEnd[] = "\x1f<end of an example session>\x1f";

// The dates and times that programs write, whatever the day, and the
// folders of this build and this run.
std::string Masked(std::string text, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    for (size_t at; (at = text.find(path)) != std::string::npos;) {
      text.replace(at, path.size(), "<path>");
    }
  }
  static const std::regex ctime(
      "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} "
      "[0-9]{4}");
  static const std::regex day("[0-9]{4}([-/])[0-9]{2}\\1[0-9]{2}");
  static const std::regex clock("[0-9]{2}:[0-9]{2}:[0-9]{2}");
  text = std::regex_replace(text, ctime, "<date>");
  text = std::regex_replace(text, day, "<date>");
  return std::regex_replace(text, clock, "<time>");
}

// The outputs of |sessions|, run one after another by one shell in |work|;
// a command's status is $? for the next, as at a prompt.
std::vector<std::string> RunSessions(
    const std::vector<Session>& sessions,
    const testing_support::ScratchDir& scratch) {
  const fs::path work = scratch.Path("work");
  const fs::path home = scratch.Path("home");
  fs::create_directories(home);
  fs::create_directories(work);
  // The example files and the NASM include file, as the documentation
  // folder holds them.
  for (const auto& entry :
       fs::directory_iterator(fs::path(PROJECT_DIR) / "examples")) {
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), work / entry.path().filename());
    }
  }
  fs::copy_file(fs::path(PROJECT_DIR) / "asm" / "talven.inc",
                work / "talven.inc");
  std::string path;
  for (const char* program : {TALVEN_EXE, QUENDAR_EXE, DECSET_EXE}) {
    path += fs::path(program).parent_path().string() + ":";
  }
  std::string script = "cd " + Quote(work.string()) + " || exit 99\n";
  script += "export PATH=" + Quote(path) + "\"$PATH\"\n";
  script += "export HOME=" + Quote(home.string()) +
            " TZ=UTC LC_ALL=C GIT_PAGER=cat GIT_CONFIG_NOSYSTEM=1\n";
  script += "unset SOURCE_DATE_EPOCH\n";
  for (const Session& session : sessions) {
    script += session.command + "\n";
    script +=
        "tq_status=$?; printf '%s' " + Quote(kEnd) + "; (exit $tq_status)\n";
  }
  scratch.Write("session.sh", script);
  const std::string out_file = scratch.Path("session.out");
  const std::string shell = "timeout 300 bash " +
                            Quote(scratch.Path("session.sh")) +
                            " </dev/null >" + Quote(out_file) + " 2>&1";
  std::system(shell.c_str());
  const std::string printed = scratch.Read("session.out");
  std::vector<std::string> outputs;
  size_t start = 0;
  for (size_t end; (end = printed.find(kEnd, start)) != std::string::npos;) {
    outputs.push_back(printed.substr(start, end - start));
    start = end + sizeof kEnd - 1;
  }
  if (start < printed.size()) outputs.push_back(printed.substr(start));
  for (std::string& output : outputs) {
    if (!output.empty() && output.back() != '\n') output += '\n';
  }
  return outputs;
}

class DocSessionsTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(DocSessionsTest, PrintWhatTheyShow) {
  const fs::path document = GetParam();
  const std::string name =
      fs::relative(document, fs::path(PROJECT_DIR)).generic_string();
  std::vector<Session> sessions;
  for (const auto& block :
       testing_support::CodeBlocks(testing_support::FileLines(document))) {
    for (const Session& session : testing_support::Sessions(block)) {
      sessions.push_back(session);
    }
  }
  if (sessions.empty()) GTEST_SKIP() << name << " shows no session";
  // A tool that a session runs (git, nasm, cc) must be there; CI has them.
  for (const Session& session : sessions) {
    const std::string tool =
        session.command.substr(0, session.command.find_first_of(" \n"));
    if (tool == "talven" || tool == "quendar" || tool == "decset" ||
        tool.find_first_of("=/") != std::string::npos ||
        testing_support::HaveTool(tool)) {
      continue;
    }
    if (std::getenv("CI") != nullptr) FAIL() << tool << " is missing";
    GTEST_SKIP() << tool << " is not installed";
  }
  testing_support::ScratchDir scratch;
  const std::vector<std::string> outputs = RunSessions(sessions, scratch);
  const std::vector<std::string> paths = {
      scratch.Path("work"), scratch.Path("home"), scratch.Path(),
      fs::path(DECSET_EXE).parent_path().parent_path().string(), PROJECT_DIR};
  for (size_t i = 0; i < sessions.size(); ++i) {
    ASSERT_LT(i, outputs.size())
        << name << ":" << sessions[i].line << ": the shell stopped before $ "
        << sessions[i].command;
    EXPECT_EQ(Masked(sessions[i].output, paths), Masked(outputs[i], paths))
        << name << ":" << sessions[i].line << ": $ " << sessions[i].command;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocSessionsTest,
    ::testing::ValuesIn(testing_support::Documents(PROJECT_DIR)),
    [](const auto& document) {
      return testing_support::DocumentTestName(document.param);
    });

// What the session reader takes for a session, and what it leaves alone.
TEST(DocSessionReaderTest, TakesCommandsAndTheirOutputs) {
  const std::vector<std::string> lines = {
      "A file whose lines begin with $ is no session:",
      "",
      "```text",
      "$ revision 3",
      "```",
      "",
      "```console",
      "$ decset check a.rbt \\",
      "    --format json",
      "first",
      "",
      "$ true",
      "```",
      "",
      "    $ quendar demo.rbt",
      "    **  found",
  };
  const auto blocks = testing_support::CodeBlocks(lines);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_TRUE(testing_support::Sessions(blocks[0]).empty());
  const auto fenced = testing_support::Sessions(blocks[1]);
  ASSERT_EQ(fenced.size(), 2u);
  EXPECT_EQ(fenced[0].line, 8u);
  EXPECT_EQ(fenced[0].command, "decset check a.rbt \\\n    --format json");
  EXPECT_EQ(fenced[0].output, "first\n\n");
  EXPECT_EQ(fenced[1].output, "");
  const auto indented = testing_support::Sessions(blocks[2]);
  ASSERT_EQ(indented.size(), 1u);
  EXPECT_EQ(indented[0].line, 15u);
  EXPECT_EQ(indented[0].output, "**  found\n");
}

TEST(DocSessionReaderTest, MasksDatesTimesAndPathsAlone) {
  EXPECT_EQ(Masked("date/time   :  Sun Jan 03 03:25:23 2027 at /b/x/y 5878.6 "
                   "(380:119) 2027-01-03 2027/01/03 10:11:12",
                   {"/b/x"}),
            "date/time   :  <date> at <path>/y 5878.6 (380:119) <date> <date> "
            "<time>");
}

}  // namespace
