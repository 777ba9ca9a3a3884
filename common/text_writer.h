#ifndef COMMON_TEXT_WRITER_H_
#define COMMON_TEXT_WRITER_H_

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/output_file.h"

namespace common {

/// A DOS text-mode output file: every newline goes out as CR LF on every
/// system. Writes in large blocks; a failed write or close ends the run with
/// a Failure naming the file. The file takes the output's place only when
/// Close() succeeds (see OutputFile).
class TextWriter {
 public:
  /// A writer onto |file|, which it names in its failures.
  static std::unique_ptr<TextWriter> Over(std::unique_ptr<OutputFile> file);
  /// A writer that appends to |sink|, for tests.
  static std::unique_ptr<TextWriter> ToString(std::string* sink);

  /// Without Close(): a run that failed, whose output is dropped.
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Write(std::string_view text);
  /// Write(text), then a line end.
  void WriteLine(std::string_view text) {
    Write(text);
    Append("\r\n", 2);
  }

  /// Room for a line of up to |size| characters straight in the block, for
  /// writers that build their lines in place; EndLine() then ends the line
  /// at |end| with CR LF. What is put there must hold no newline.
  char* StartLine(size_t size) {
    if (size + 2 > block_.size() - used_) MakeRoom(size + 2);
    return block_.data() + used_;
  }
  void EndLine(char* end) {
    std::memcpy(end, "\r\n", 2);
    used_ = static_cast<size_t>(end + 2 - block_.data());
  }

  /// Flushes, closes and puts the file in place; throws Failure when the
  /// data did not all reach it.
  void Close();

 private:
  // Larger than the reader's: fewer, larger writes cost the system less.
  static constexpr size_t kBlockSize = 1 << 19;

  TextWriter(std::unique_ptr<OutputFile> file, std::string* sink,
             std::string name);
  void Append(const char* data, size_t size) {
    if (size <= block_.size() - used_) {
      std::memcpy(block_.data() + used_, data, size);
      used_ += size;
    } else {
      AppendLarge(data, size);
    }
  }
  void AppendLarge(const char* data, size_t size);
  void MakeRoom(size_t size);
  void Flush();
  [[noreturn]] void Fail();

  std::unique_ptr<OutputFile> file_;
  std::string* sink_;
  std::string name_;
  std::vector<char> block_;
  size_t used_ = 0;
};

}  // namespace common

#endif  // COMMON_TEXT_WRITER_H_
