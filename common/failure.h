#ifndef COMMON_FAILURE_H_
#define COMMON_FAILURE_H_

#include <stdexcept>
#include <string>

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

}  // namespace common

#endif  // COMMON_FAILURE_H_
