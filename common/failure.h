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

/// What went wrong with a file in the shared readers and writers.
enum class FileFaultKind {
  kRead,      ///< a read failed, or a rewind that the file cannot do
  kWrite,     ///< a write fell short, or the output could not be put in place
  kCreate,    ///< the output cannot be created
  kIsInput,   ///< the output is one of the inputs
  kDeclined,  ///< the user said no to replacing the output
};

/// A fault of a file: what failed, the file's name as given, and the
/// system's error number (0 when the system gave none). Each program words
/// it in its own way.
class FileFault : public std::runtime_error {
 public:
  FileFault(FileFaultKind kind, std::string path, int error = 0);

  FileFaultKind kind() const { return kind_; }
  const std::string& path() const { return path_; }
  int error() const { return error_; }

 private:
  FileFaultKind kind_;
  std::string path_;
  int error_;
};

/// The console text of the DOS programs for |fault|; empty for a no to the
/// overwrite question, which needs no more words.
std::string DosText(const FileFault& fault);

/// Runs |body|, which returns the exit status. A Failure is written to
/// |console| and gives its status, a FileFault its DOS text and status 1.
/// Any other exception (no memory left, a path the system refuses) gives
/// one line naming |file|, the file the run is working on when it arrives,
/// and status 1.
int RunReportingFailures(Console& console, const std::string& file,
                         const std::function<int()>& body);

}  // namespace common

#endif  // COMMON_FAILURE_H_
