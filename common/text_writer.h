#ifndef COMMON_TEXT_WRITER_H_
#define COMMON_TEXT_WRITER_H_

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace common {

/// A DOS text-mode output file: every newline goes out as CR LF on every
/// system. Writes in large blocks; a failed write or close ends the run with
/// a Failure naming the file. Whatever was written before stays.
class TextWriter {
 public:
  /// Creates or truncates |path|; nullptr when that is not possible.
  static std::unique_ptr<TextWriter> Create(const std::string& path);
  /// A writer that appends to |sink|, for tests.
  static std::unique_ptr<TextWriter> ToString(std::string* sink);

  /// Flushes and closes without reporting, for runs that end in a failure.
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Write(std::string_view text);
  /// Flushes and closes; throws Failure when the data did not all reach it.
  void Close();

  const std::string& name() const { return name_; }

 private:
  static constexpr size_t kBlockSize = 1 << 16;

  TextWriter(std::FILE* file, std::string* sink, std::string name);
  void Append(const char* data, size_t size);
  void Flush();
  [[noreturn]] void Fail();

  std::FILE* file_;
  std::string* sink_;
  std::string name_;
  std::string block_;
};

}  // namespace common

#endif  // COMMON_TEXT_WRITER_H_
