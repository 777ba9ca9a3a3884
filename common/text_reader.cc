#include "common/text_reader.h"

#include "common/failure.h"
#include "common/file_system.h"
#include "common/format.h"

namespace common {

std::unique_ptr<TextReader> TextReader::Open(const std::string& path) {
  if (path.empty() || IsDirectory(path)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::unique_ptr<TextReader>(new TextReader(file, path));
}

std::unique_ptr<TextReader> TextReader::FromString(std::string_view text) {
  std::unique_ptr<TextReader> reader(new TextReader(nullptr, "(text)"));
  reader->buffer_.assign(text.begin(), text.end());
  reader->Rewind();
  return reader;
}

TextReader::TextReader(std::FILE* file, std::string name)
    : file_(file), name_(std::move(name)) {
  if (file_ != nullptr) buffer_.resize(kBlockSize);
}

TextReader::~TextReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TextReader::Refill() {
  if (file_ == nullptr || stopped_) return false;
  size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (got == 0) {
    if (std::ferror(file_)) {
      throw Failure(Format("Can not read the %s file ! \n\a", name_.c_str()));
    }
    return false;
  }
  pos_ = buffer_.data();
  end_ = pos_ + got;
  return true;
}

void TextReader::Stop() {
  stopped_ = true;
  eof_ = true;
  pos_ = end_;
}

bool TextReader::ReadLine(std::string* line, size_t limit) {
  line->clear();
  while (line->size() + 1 < limit) {
    int c = Getc();
    if (c == kEof) break;
    line->push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !line->empty();
}

bool TextReader::ReadToken(std::string* token) {
  int c;
  do {
    c = Getc();
  } while (c != kEof && IsTokenSpace(c));
  if (c == kEof) return false;
  token->clear();
  for (;;) {
    token->push_back(static_cast<char>(c));
    c = Getc();
    if (c == kEof) break;
    if (IsTokenSpace(c)) {
      --pos_;  // the character Getc just took is still in the block
      break;
    }
  }
  return true;
}

void TextReader::Rewind() {
  eof_ = false;
  stopped_ = false;
  if (file_ != nullptr) {
    std::clearerr(file_);
    std::fseek(file_, 0, SEEK_SET);
    pos_ = end_ = buffer_.data();
  } else {
    pos_ = buffer_.data();
    end_ = pos_ + buffer_.size();
  }
}

}  // namespace common
