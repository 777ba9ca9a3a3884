#include "common/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using testing_support::ScratchDir;

// In a child process: |kept| is given up before |signal_number| arrives,
// |removed| is not; |ignored| says whether the signal was ignored from the
// start. The child's exit status.
int RunChild(const std::string& removed, const std::string& kept,
             int signal_number, bool ignored) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(signal_number, ignored ? SIG_IGN : SIG_DFL);
    RemoveOnInterrupt(removed.c_str());
    RemoveOnInterrupt(kept.c_str());
    ForgetOnInterrupt(kept.c_str());
    raise(signal_number);
    _exit(0);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  return status;
}

TEST(InterruptCleanupTest, SignalRemovesTheFileAndEndsTheProgramByIt) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal_number));
    ScratchDir dir;
    const std::string removed = dir.Write(".out.ebp.a1b2c3d4.tmp", "half");
    const std::string kept = dir.Write("out.asm", "whole");
    const int status = RunChild(removed, kept, signal_number, false);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_EQ(dir.List(), std::vector<std::string>{"out.asm"});
  }
}

// Under nohup, or a parent that ignores SIGPIPE, the run goes on.
TEST(InterruptCleanupTest, IgnoredSignalStaysIgnored) {
  ScratchDir dir;
  const std::string temporary = dir.Write(".out.ebp.a1b2c3d4.tmp", "half");
  const std::string kept = dir.Write("out.asm", "whole");
  const int status = RunChild(temporary, kept, SIGHUP, true);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.List(),
            (std::vector<std::string>{".out.ebp.a1b2c3d4.tmp", "out.asm"}));
}

}  // namespace
}  // namespace common
