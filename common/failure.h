#ifndef COMMON_FAILURE_H_
#define COMMON_FAILURE_H_

#include <functional>
#include <stdexcept>
#include <string>

#include "common/console.h"

namespace common {

/// Ends a run: carries the exact console text to print and the exit status.
/// Thrown by library code, caught once at the top of each program's run.
class Failure : public std::runtime_error {
 public:
  explicit Failure(std::string console_text, int status = 1);

  const std::string& text() const { return text_; }
  int status() const { return status_; }

 private:
  std::string text_;
  int status_;
};

/// Runs |body|, which returns the exit status. A Failure is written to
/// |console| and gives its status. Any other exception (no memory left, a
/// path the system refuses) gives one line naming |file|, the file the run
/// is working on when it arrives, and status 1.
int RunReportingFailures(Console& console, const std::string& file,
                         const std::function<int()>& body);

}  // namespace common

#endif  // COMMON_FAILURE_H_
