#include "common/text_writer.h"

#include <algorithm>
#include <cstring>

#include "common/failure.h"
#include "common/file_system.h"
#include "common/format.h"

namespace common {

std::unique_ptr<TextWriter> TextWriter::Create(const std::string& path) {
  if (path.empty() || IsDirectory(path)) return nullptr;
  // Binary mode: the CR of each line end is added here, never twice.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return nullptr;
  // Our own blocks go straight through, so a failed write shows at once.
  std::setvbuf(file, nullptr, _IONBF, 0);
  return std::unique_ptr<TextWriter>(new TextWriter(file, nullptr, path));
}

std::unique_ptr<TextWriter> TextWriter::ToString(std::string* sink) {
  return std::unique_ptr<TextWriter>(new TextWriter(nullptr, sink, "(text)"));
}

TextWriter::TextWriter(std::FILE* file, std::string* sink, std::string name)
    : file_(file),
      sink_(sink),
      name_(std::move(name)),
      block_(new char[kBlockSize]) {}

TextWriter::~TextWriter() {
  if (file_ == nullptr) return;
  if (used_ > 0) std::fwrite(block_.get(), 1, used_, file_);
  std::fclose(file_);
}

void TextWriter::Write(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const char* newline =
        static_cast<const char*>(std::memchr(p, '\n', end - p));
    if (newline == nullptr) {
      Append(p, end - p);
      break;
    }
    Append(p, newline - p);
    Append("\r\n", 2);
    p = newline + 1;
  }
}

void TextWriter::AppendLarge(const char* data, size_t size) {
  while (size > 0) {
    if (used_ == kBlockSize) Flush();
    size_t part = std::min(size, kBlockSize - used_);
    std::memcpy(block_.get() + used_, data, part);
    used_ += part;
    data += part;
    size -= part;
  }
}

void TextWriter::Flush() {
  if (used_ == 0) return;
  size_t size = used_;
  used_ = 0;
  if (sink_ != nullptr) {
    sink_->append(block_.get(), size);
  } else if (file_ == nullptr ||
             std::fwrite(block_.get(), 1, size, file_) != size) {
    Fail();
  }
}

void TextWriter::Close() {
  Flush();
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) Fail();
}

void TextWriter::Fail() {
  throw Failure(
      Format("Can not write the %s output file ! \n\a", name_.c_str()));
}

}  // namespace common
