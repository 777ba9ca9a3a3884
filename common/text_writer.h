#ifndef COMMON_TEXT_WRITER_H_
#define COMMON_TEXT_WRITER_H_

#include <cstdio>
#include <cstring>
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
  /// Text that holds no newline, for the hot paths that build a line from
  /// parts; EndLine() then ends the line with CR LF.
  void WritePart(std::string_view text) { Append(text.data(), text.size()); }
  void EndLine() { Append("\r\n", 2); }

  /// Room for |size| bytes (a line's worth, far below the block's size)
  /// straight in the block, for a writer that builds its lines in place;
  /// Commit() then keeps the first |used| of them. What is put there goes
  /// out unchanged: text without a newline, and CR LF where a line ends.
  char* Reserve(size_t size) {
    if (size > kBlockSize - used_) Flush();
    return block_.get() + used_;
  }
  void Commit(size_t used) { used_ += used; }
  /// Flushes and closes; throws Failure when the data did not all reach it.
  void Close();

  const std::string& name() const { return name_; }

 private:
  // Larger than the reader's: fewer, larger writes cost the system less.
  static constexpr size_t kBlockSize = 1 << 19;

  TextWriter(std::FILE* file, std::string* sink, std::string name);
  void Append(const char* data, size_t size) {
    if (size <= kBlockSize - used_) {
      std::memcpy(block_.get() + used_, data, size);
      used_ += size;
    } else {
      AppendLarge(data, size);
    }
  }
  void AppendLarge(const char* data, size_t size);
  void Flush();
  [[noreturn]] void Fail();

  std::FILE* file_;
  std::string* sink_;
  std::string name_;
  std::unique_ptr<char[]> block_;
  size_t used_ = 0;
};

}  // namespace common

#endif  // COMMON_TEXT_WRITER_H_
