#ifndef COMMON_OUTPUT_FILE_H_
#define COMMON_OUTPUT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace common {

/// An output that is either complete or absent. A regular file (or a name
/// that does not exist yet) is written to a temporary file beside it, or
/// beside a symbolic link's target, and renamed over it only by Commit();
/// until then an old file of that name stays as it was, and an interrupt
/// removes the temporary file. A device, FIFO, pipe or socket (standard
/// output by name, /dev/stdout) is written in place and never removed or
/// replaced.
class OutputFile {
 public:
  /// Prepares |path| for writing; nullptr when it cannot be created: an
  /// empty name, a directory, a read-only file, or a directory that refuses
  /// new files, or standard output by name where it was closed (EBADF).
  /// |error|, when given, gets the system's reason.
  static std::unique_ptr<OutputFile> Create(const std::string& path,
                                            int* error = nullptr);

  /// Without Commit(): the temporary file is removed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// False when not all of |data| was written, now or before.
  bool Write(const char* data, size_t size);
  /// Closes the file and puts it in place of the output, with the old
  /// file's permission bits. False when that failed; the old file then
  /// stays and the temporary file is removed.
  bool Commit();

  const std::string& name() const { return name_; }
  /// A device or FIFO, written as it goes: what is written there cannot be
  /// taken back.
  bool in_place() const { return temp_.empty(); }
  /// The system's reason for the first write or commit that failed; 0
  /// when none is known.
  int error() const { return error_; }

 private:
  OutputFile(std::FILE* file, std::string name, std::string target,
             std::string temp);
  void Discard();

  std::FILE* file_;
  std::string name_;            // as given
  std::string target_;          // the file that the output replaces
  std::string temp_;            // empty when written in place
  bool failed_ = false;         // a write fell short: the output is not whole
  bool console_first_ = false;  // the output is the console's stream too
  static constexpr uint64_t kWritebackStep = 4 << 20;
  uint64_t written_ = 0;  // bytes written
  uint64_t started_ = 0;  // bytes the disk has been given to write
  int error_ = 0;
};

}  // namespace common

#endif  // COMMON_OUTPUT_FILE_H_
