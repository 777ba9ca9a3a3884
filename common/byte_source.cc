/*
 * Serves raw bytes block by block, either from a stdio stream or from a string held in memory. The
 * factory functions choose between the two through the private constructor, and a null file_ is
 * what sends Read and Rewind to text_ and text_read_ instead. Both kinds report their end as 0
 * bytes, while a stream that fails leaves through FailToRead as a FileFault with the source's name
 * and errno.
 */
#include "common/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/console_system.h"
#include "common/failure.h"
#include "common/file_system.h"

namespace common {

std::unique_ptr<ByteSource> ByteSource::Open(const std::string& path,
                                             int* error) {
  int ignored;
  int& reason = error != nullptr ? *error : ignored;
  reason = 0;
  if (path.empty()) {
    reason = ENOENT;
    return nullptr;
  }
  // Checked ahead of fopen, which on some systems opens a directory for reading and fails only at
  // the first read.
  if (IsDirectory(path)) {
    reason = EISDIR;
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    reason = errno;
    return nullptr;
  }
  // The reader's own blocks are read straight into place.
  std::setvbuf(file, nullptr, _IONBF, 0);
  return std::unique_ptr<ByteSource>(
      new ByteSource(file, path, kBlockSize, true));
}

std::unique_ptr<ByteSource> ByteSource::StandardInput(const std::string& name) {
  console_system::BinaryStandardInput();
  return std::unique_ptr<ByteSource>(
      new ByteSource(stdin, name, kBlockSize, false));
}

std::unique_ptr<ByteSource> ByteSource::FromString(std::string_view text,
                                                   size_t block) {
  std::unique_ptr<ByteSource> source(new ByteSource(
      nullptr, "(text)", block == 0 ? kBlockSize : block, false));
  source->text_.assign(text.begin(), text.end());
  return source;
}

std::unique_ptr<ByteSource> ByteSource::Holding(std::string text) {
  std::unique_ptr<ByteSource> source(
      new ByteSource(nullptr, "(text)", kBlockSize, false));
  source->text_ = std::move(text);
  return source;
}

ByteSource::ByteSource(std::FILE* file, std::string name, size_t block,
                       bool owns_file)
    : file_(file),
      name_(std::move(name)),
      block_size_(block),
      owns_file_(owns_file) {}

ByteSource::~ByteSource() {
  if (file_ != nullptr && owns_file_) std::fclose(file_);
}

size_t ByteSource::Read(unsigned char* into) {
  if (file_ == nullptr) {
    // For "abcde" in blocks of 2 the calls give 2, 2, 1 and then 0: text_read_ stops at the size,
    // so the subtraction cannot wrap.
    const size_t got = std::min(block_size_, text_.size() - text_read_);
    std::memcpy(into, text_.data() + text_read_, got);
    text_read_ += got;
    return got;
  }
  const size_t got = std::fread(into, 1, block_size_, file_);
  // A count of 0 is an end or an error, and only ferror tells them apart.
  if (got == 0 && std::ferror(file_)) FailToRead();
  return got;
}

void ByteSource::Rewind() {
  text_read_ = 0;
  if (file_ == nullptr) return;
  // fseek clears the end mark but not the error mark, which would make Read take the next plain
  // end for a failure.
  std::clearerr(file_);
  // A pipe cannot go back: reading on would give what follows instead.
  if (std::fseek(file_, 0, SEEK_SET) != 0) FailToRead();
}

void ByteSource::FailToRead() const {
  throw FileFault(FileFaultKind::kRead, name_, errno);
}

}  // namespace common
