/*
 * Turns each line feed into CR LF and gathers the text in one block, which goes to a file or a
 * string whenever it fills. Close() must come last: it hands on what the block still holds and
 * commits the file, while the destructor writes nothing.
 */
#include "common/text_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/failure.h"

namespace common {

std::unique_ptr<TextWriter> TextWriter::Over(std::unique_ptr<OutputFile> file) {
  // Written in binary: the CR of each line end is added here, never twice.
  std::string name = file->name();
  // The name is copied before the move empties |file|; Fail() reports it even once Close() has let
  // the file go.
  return std::unique_ptr<TextWriter>(
      new TextWriter(std::move(file), nullptr, std::move(name)));
}

std::unique_ptr<TextWriter> TextWriter::ToString(std::string* sink) {
  return std::unique_ptr<TextWriter>(new TextWriter(nullptr, sink, "(text)"));
}

TextWriter::TextWriter(std::unique_ptr<OutputFile> file, std::string* sink,
                       std::string name)
    : file_(std::move(file)),
      sink_(sink),
      name_(std::move(name)),
      block_(kBlockSize) {}

TextWriter::~TextWriter() = default;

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

// Fills the block to the brim before each flush: with 10 of 100 bytes free, 250 bytes go in as 10,
// 100, 100 and 40, the last part staying buffered.
void TextWriter::AppendLarge(const char* data, size_t size) {
  while (size > 0) {
    if (used_ == block_.size()) Flush();
    size_t part = std::min(size, block_.size() - used_);
    std::memcpy(block_.data() + used_, data, part);
    used_ += part;
    data += part;
    size -= part;
  }
}

// Flushing first leaves nothing to keep when the block grows; pointers into the old block die with
// the resize.
void TextWriter::MakeRoom(size_t size) {
  Flush();
  // Only a line longer than a block (a name of a megabyte) grows it.
  if (size > block_.size()) block_.resize(size);
}

void TextWriter::Flush() {
  if (used_ == 0) return;
  size_t size = used_;
  // Cleared before the write, so that a block whose write throws is not sent again by a later
  // flush.
  used_ = 0;
  if (sink_ != nullptr) {
    sink_->append(block_.data(), size);
  } else if (file_ == nullptr || !file_->Write(block_.data(), size)) {
    Fail();
  }
}

void TextWriter::Close() {
  Flush();
  if (file_ == nullptr) return;
  // Taken out of the member first, so the file is released even if the commit throws, and a second
  // Close() finds none.
  std::unique_ptr<OutputFile> file = std::move(file_);
  if (!file->Commit()) Fail();
}

// Takes the reason from errno, so no other call may come between the failure and this one.
void TextWriter::Fail() {
  throw FileFault(FileFaultKind::kWrite, name_, errno);
}

}  // namespace common
