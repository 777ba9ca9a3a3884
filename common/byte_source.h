#ifndef COMMON_BYTE_SOURCE_H_
#define COMMON_BYTE_SOURCE_H_

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace common {

/// Where a text reader's bytes come from, a block at a time, as they stand
/// in the file: a file, standard input or a string.
class ByteSource {
 public:
  /// The block of a read of a file.
  static constexpr size_t kBlockSize = 1 << 16;

  /// Opens |path| for reading only; nullptr when it cannot be opened or is
  /// a directory, with the system's reason in |error| when it is given.
  static std::unique_ptr<ByteSource> Open(const std::string& path,
                                          int* error = nullptr);
  /// Reads standard input, in binary, under the name |name|.
  static std::unique_ptr<ByteSource> StandardInput(const std::string& name);
  /// The bytes of |text|, |block| of them a read (0: as a file is read).
  static std::unique_ptr<ByteSource> FromString(std::string_view text,
                                                size_t block = 0);
  /// The bytes of |text|, which it keeps rather than copies: a file made
  /// in memory, read as a file is read.
  static std::unique_ptr<ByteSource> Holding(std::string text);

  ~ByteSource();
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  /// The most bytes a read gives.
  size_t block_size() const { return block_size_; }
  /// The next block, up to block_size() bytes, into |into|; 0 at the end.
  /// Throws the read failure.
  size_t Read(unsigned char* into);
  /// Back to the first byte. Throws the read failure when the source cannot
  /// go back (a pipe).
  void Rewind();

 private:
  ByteSource(std::FILE* file, std::string name, size_t block, bool owns_file);
  [[noreturn]] void FailToRead() const;

  std::FILE* file_;  // nullptr for a string
  std::string name_;
  size_t block_size_;
  bool owns_file_;        // false for standard input
  std::string text_;      // what a source over a string gives
  size_t text_read_ = 0;  // how much of it
};

}  // namespace common

#endif  // COMMON_BYTE_SOURCE_H_
