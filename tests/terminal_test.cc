// The overwrite question on a real terminal: the programs run on a
// pseudo-terminal, answered as a user would, key by key.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct TerminalRun {
  int status = -1;
  std::string terminal;  ///< what the terminal showed
  std::string pending;   ///< input still unread in the terminal afterwards
};

// Reads what the terminal shows until |until| has appeared, or, with an
// empty |until|, until nothing more comes.
void ReadUntil(int master, std::string* shown, const std::string& until) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((until.empty() || shown->find(until) == std::string::npos) &&
         std::chrono::steady_clock::now() < deadline) {
    pollfd wait{master, POLLIN, 0};
    if (poll(&wait, 1, 100) != 1) {
      if (until.empty()) break;
      continue;
    }
    char buffer[4096];
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    shown->append(buffer, static_cast<size_t>(got));
  }
}

// Runs |command| in |dir| on a new terminal; when the question has shown,
// waits until the program reads a single key and types |keys| at once.
// |stdout_file|: standard output goes there instead of the terminal.
TerminalRun RunOnTerminal(const fs::path& dir, const std::string& command,
                          const std::string& keys,
                          const std::string& stdout_file = "") {
  TerminalRun run;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    std::string shell = "cd '" + dir.string() + "' && exec " + command;
    if (!stdout_file.empty()) shell += " > '" + stdout_file + "'";
    execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // A second handle on the terminal, to see its modes and what is left.
  int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ReadUntil(master, &run.terminal, "(y/n) \a");
  for (int i = 0; i < 2000; ++i) {
    termios modes;
    if (tcgetattr(terminal, &modes) == 0 && !(modes.c_lflag & ICANON)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (write(master, keys.data(), keys.size()) < 0) ADD_FAILURE() << "write";
  ReadUntil(master, &run.terminal, "\n");
  int raw_status = 0;
  waitpid(child, &raw_status, 0);
  if (WIFEXITED(raw_status)) run.status = WEXITSTATUS(raw_status);
  std::string rest;
  ReadUntil(master, &rest, "");  // the rest of what the program wrote
  run.terminal += rest;

  termios modes;
  tcgetattr(terminal, &modes);
  cfmakeraw(&modes);
  tcsetattr(terminal, TCSANOW, &modes);
  fcntl(terminal, F_SETFL, O_NONBLOCK);
  char buffer[256];
  ssize_t got = read(terminal, buffer, sizeof buffer);
  if (got > 0) run.pending.assign(buffer, static_cast<size_t>(got));
  close(terminal);
  close(master);
  return run;
}

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("E2E_WINDOWS")) GTEST_SKIP() << "a POSIX terminal";
    fs::create_directories(Dir());
    scratch_.Write("run/demo.rbt",
                   "11111111"
                   "0010"
                   "000000000000000000101000");
    scratch_.Write("run/demo.asm", "old listing\r\n");
  }
  fs::path Dir() const { return fs::path(scratch_.Path("run")); }

  testing_support::ScratchDir scratch_;
};

const char kQuestion[] =
    " The demo.asm file has existed, Do you want to overwrite it ?(y/n) \a";

TEST_F(TerminalTest, OneKeyIsReadWholeAndNothingIsLeft) {
  struct Case {
    const char* name;
    std::string keys;
    int status;
    std::string shown;  // behind the question
  } cases[] = {
      {"y", "y", 0, "y\r\n"},
      {"n", "n", 1, "n\r\n"},
      {"arrow key", "\x1b[A", 1, "\r\n"},
      {"function key", "\x1b[15~", 1, "\r\n"},
      {"UTF-8 letter", "\xc3\xa9", 1, "\r\n"},
      {"y typed twice", "yy", 0, "y\r\n"},
  };
  const std::string command =
      testing_support::CommandLine("quendar", {"demo.rbt"});
  for (const Case& c : cases) {
    scratch_.Write("run/demo.asm", "old listing\r\n");
    TerminalRun run = RunOnTerminal(Dir(), command, c.keys);
    EXPECT_EQ(run.status, c.status) << c.name;
    const size_t at = run.terminal.find(kQuestion);
    ASSERT_NE(at, std::string::npos) << c.name << ": " << run.terminal;
    EXPECT_EQ(run.terminal.substr(at + sizeof kQuestion - 1, c.shown.size()),
              c.shown)
        << c.name;
    EXPECT_EQ(run.terminal.find('\x1b'), std::string::npos) << c.name;
    EXPECT_EQ(run.pending, "") << c.name;
    if (c.status == 1) {
      EXPECT_EQ(scratch_.Read("run/demo.asm"), "old listing\r\n") << c.name;
    }
  }
}

TEST_F(TerminalTest, QuestionIsSeenWhenOutputIsRedirected) {
  const std::string log = scratch_.Path("log.txt");
  TerminalRun run = RunOnTerminal(
      Dir(), testing_support::CommandLine("quendar", {"demo.rbt"}), "n", log);
  EXPECT_EQ(run.status, 1);
  // On the terminal through standard error, and in the log all the same.
  EXPECT_EQ(run.terminal, std::string(kQuestion) + "n\r\n");
  EXPECT_EQ(scratch_.Read("log.txt"), std::string(kQuestion) + "n\n");
}

}  // namespace
