/*
 * Runs one body for each way that a run can end, and compares the returned status and the exact
 * console text.
 */
#include "common/failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

#include "tests/support/fake_console.h"

namespace common {
namespace {

using testing_support::FakeConsole;

// The successful body returns 2, which differs from the failure status 1, so the case shows that
// the body's own value is passed on. A declined overwrite prints nothing and still gives 1.
TEST(RunReportingFailuresTest, EveryExceptionEndsInOneLineAndAStatus) {
  struct Case {
    const char* name;
    std::function<int()> body;
    std::string console;
    int status;
  } cases[] = {
      {"success", [] { return 2; }, "", 2},
      {"ours", []() -> int { throw Failure("message \n\a", 1); },
       "message \n\a", 1},
      {"a file of ours",
       []() -> int { throw FileFault(FileFaultKind::kRead, "pipe.rbt", EIO); },
       "Can not read the pipe.rbt file ! \n\a", 1},
      {"a no to the question",
       []() -> int { throw FileFault(FileFaultKind::kDeclined, "x.asm"); }, "",
       1},
      {"no memory", []() -> int { throw std::bad_alloc(); },
       "Can not process the in.ctl file : not enough memory ! \n\a", 1},
      {"path",
       []() -> int {
         // The exception has a path of its own, so the line must name odd/path and not in.ctl.
         throw std::filesystem::filesystem_error(
             "status", std::filesystem::path("odd/path"),
             std::make_error_code(std::errc::filename_too_long));
       },
       "Can not process the odd/path file : " +
           std::make_error_code(std::errc::filename_too_long).message() +
           " ! \n\a",
       1},
      {"other", []() -> int { throw std::runtime_error("odd"); },
       "Can not process the in.ctl file : odd ! \n\a", 1},
  };
  for (const Case& c : cases) {
    // A new console for each case keeps one case's text out of the next comparison.
    FakeConsole console;
    EXPECT_EQ(RunReportingFailures(console, "in.ctl", c.body), c.status)
        << c.name;
    EXPECT_EQ(console.out(), c.console) << c.name;
  }
}

}  // namespace
}  // namespace common
