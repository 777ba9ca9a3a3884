#ifndef COMMON_OUTPUT_FILE_H_
#define COMMON_OUTPUT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace common {

/// The program's own descriptor that |path| names: /dev/stdin,
/// /dev/stdout and /dev/stderr (0, 1 and 2), /dev/fd/N and /proc/self/fd/N,
/// or a link that leads to one of them; -1 for any other name. On Windows,
/// which has no such files, the names themselves mean the C runtime's
/// descriptors, so that a command line means one thing everywhere.
int OwnDescriptor(const std::string& path);

/// Whether |path| names the program's standard output: OwnDescriptor() 1.
inline bool NamesStandardOutput(const std::string& path) {
  return OwnDescriptor(path) == 1;
}

/// Whether the program's descriptor |descriptor| has a regular file open
/// that |path| leads to too (the same device and inode: the same volume and
/// file index on Windows).
bool DescriptorHasFile(int descriptor, const std::string& path);

/// Whether the descriptors |a| and |b| have one regular file open.
bool DescriptorsShareFile(int a, int b);

/// An output that is either complete or absent. A regular file (or a name
/// that does not exist yet) is written to a temporary file beside it, or
/// beside a symbolic link's target, and renamed over it only by Commit();
/// until then an old file of that name stays as it was, and an interrupt
/// removes the temporary file. A device, FIFO, pipe or socket is written in
/// place and never removed or replaced; so is a descriptor of the
/// program's own by name (OwnDescriptor()), whatever it has open: a
/// regular file too is written where the descriptor stands, as the shell
/// opened it (appending, for >>).
class OutputFile {
 public:
  /// Prepares |path| for writing; nullptr when it cannot be created: an
  /// empty name, a directory, a read-only file, or a directory that refuses
  /// new files, or a descriptor by name that is not open for writing, or
  /// standard output where it was closed (EBADF).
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
  /// A device, FIFO or descriptor, written as it goes: what is written
  /// there cannot be taken back.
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
