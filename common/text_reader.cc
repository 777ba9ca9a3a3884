#include "common/text_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/bit_group.h"
#include "common/byte_order.h"
#include "common/console_system.h"
#include "common/failure.h"
#include "common/file_system.h"

namespace common {

std::unique_ptr<TextReader> TextReader::Open(const std::string& path,
                                             int* error) {
  int ignored;
  int& reason = error != nullptr ? *error : ignored;
  reason = 0;
  if (path.empty()) {
    reason = ENOENT;
    return nullptr;
  }
  if (IsDirectory(path)) {
    reason = EISDIR;
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    reason = errno;
    return nullptr;
  }
  // Our own blocks are read straight into place.
  std::setvbuf(file, nullptr, _IONBF, 0);
  return std::unique_ptr<TextReader>(new TextReader(file, path));
}

std::unique_ptr<TextReader> TextReader::StandardInput(const std::string& name) {
  console_system::BinaryStandardInput();
  std::unique_ptr<TextReader> reader(new TextReader(stdin, name));
  reader->owns_file_ = false;
  return reader;
}

std::unique_ptr<TextReader> TextReader::FromString(std::string_view text,
                                                   size_t block) {
  std::unique_ptr<TextReader> reader(
      new TextReader(nullptr, "(text)", block == 0 ? kBlockSize : block));
  reader->text_.assign(text.begin(), text.end());
  return reader;
}

TextReader::TextReader(std::FILE* file, std::string name, size_t block)
    : file_(file), name_(std::move(name)), block_size_(block) {
  buffer_.resize(block_size_ + 1);
  buffer_[0] = kCtrlZ;
  pos_ = end_ = plain_end_ = ctrl_z_ = counted_ = buffer_.data();
}

TextReader::~TextReader() {
  if (file_ != nullptr && owns_file_) std::fclose(file_);
}

size_t TextReader::ReadBlock() {
  size_t got;
  if (file_ == nullptr) {
    got = std::min(block_size_, text_.size() - text_read_);
    std::memcpy(buffer_.data(), text_.data() + text_read_, got);
    text_read_ += got;
  } else {
    got = std::fread(buffer_.data(), 1, block_size_, file_);
    if (got == 0 && std::ferror(file_)) FailToRead();
  }
  return got;
}

void TextReader::FinishCopy() {
  if (copy_ == nullptr) return;
  const auto pass = [&] {
    const size_t size = static_cast<size_t>(end_ - buffer_.data());
    if (size > 0) {
      copy_->Bytes(block_start_,
                   std::string_view(
                       reinterpret_cast<const char*>(buffer_.data()), size));
    }
    block_start_ += size;
  };
  pass();
  for (;;) {
    end_ = buffer_.data();
    const size_t got = ReadBlock();
    if (got == 0) break;
    end_ = buffer_.data() + got;
    pass();
  }
  copy_ = nullptr;
  stopped_ = true;
  pos_ = end_ = plain_end_ = ctrl_z_ = buffer_.data();
  buffer_[0] = kCtrlZ;
}

void TextReader::CountTo(const unsigned char* to) {
  const unsigned char* p =
      counted_ < buffer_.data() || counted_ > end_ ? buffer_.data() : counted_;
  // Whole lines are only counted; the columns of the open line alone,
  // less its carriage returns.
  for (;;) {
    const void* found = std::memchr(p, '\n', static_cast<size_t>(to - p));
    if (found == nullptr) break;
    ++counted_place_.line;
    counted_place_.column = 0;
    p = static_cast<const unsigned char*>(found) + 1;
  }
  uint64_t returns = 0;
  for (const unsigned char* q = p;; ++q) {
    q = static_cast<const unsigned char*>(
        std::memchr(q, '\r', static_cast<size_t>(to - q)));
    if (q == nullptr) break;
    ++returns;
  }
  counted_place_.column += static_cast<uint64_t>(to - p) - returns;
  counted_ = to;
}

TextReader::TextPlace TextReader::PlaceOf(uint64_t offset) {
  if (marked_ && mark_ < offset) ResolveMark();
  const unsigned char* at = buffer_.data() + (offset - block_start_);
  if (counted_ <= at) CountTo(at + 1);
  return counted_place_;
}

void TextReader::ResolveMark() {
  marked_ = false;
  mark_place_ = PlaceOf(mark_);
}

TextReader::TextPlace TextReader::MarkedPlace() {
  if (marked_) ResolveMark();
  return mark_place_;
}

bool TextReader::Refill() {
  if (stopped_) return false;
  // The lines of the block that goes are counted before it goes.
  if (count_places_) {
    if (marked_) ResolveMark();
    CountTo(end_);
  }
  const size_t size = static_cast<size_t>(end_ - buffer_.data());
  if (copy_ != nullptr && size > 0) {
    // Every character of the block has been read: it can go as it is.
    copy_->Bytes(
        block_start_,
        std::string_view(reinterpret_cast<const char*>(buffer_.data()), size));
  }
  block_start_ += size;
  pos_ = end_ = plain_end_ = ctrl_z_ = buffer_.data();
  counted_ = buffer_.data();
  buffer_[0] = kCtrlZ;
  const size_t got = ReadBlock();
  if (got == 0) return false;
  pos_ = buffer_.data();
  end_ = pos_ + got;
  buffer_[got] = kCtrlZ;  // the sentinel
  return true;
}

void TextReader::FailToRead() const {
  throw FileFault(FileFaultKind::kRead, name_, errno);
}

void TextReader::Stop() {
  stopped_ = true;
  pos_ = end_;
}

namespace {

// How the token and line reads see each byte.
enum ByteClass : unsigned char { kPlain, kSpace, kReturn, kEnd, kNewline };

struct ClassTable {
  ByteClass token[256];
  ByteClass line[256];
  ClassTable() {
    for (int c = 0; c < 256; ++c) token[c] = line[c] = kPlain;
    for (int c : {' ', '\t', '\n', '\v', '\f'}) token[c] = kSpace;
    token[int{'\r'}] = line[int{'\r'}] = kReturn;
    token[0x1a] = line[0x1a] = kEnd;
    line[int{'\n'}] = kNewline;
  }
};

const ClassTable kClasses;

}  // namespace

bool TextReader::ReadLine(std::string* line, size_t limit) {
  line->clear();
  const size_t room = limit > 0 ? limit - 1 : 0;
  while (line->size() < room) {
    if (pos_ == end_ && !Refill()) {
      eof_ = true;
      break;
    }
    const unsigned char* start = pos_;
    const size_t want = room - line->size();
    const unsigned char* stop =
        static_cast<size_t>(end_ - pos_) < want ? end_ : pos_ + want;
    while (pos_ != stop && kClasses.line[*pos_] == kPlain) ++pos_;
    line->append(reinterpret_cast<const char*>(start), pos_ - start);
    if (pos_ == stop) continue;
    switch (kClasses.line[*pos_++]) {
      case kNewline:
        line->push_back('\n');
        return true;
      case kReturn:
        continue;
      default:  // Ctrl-Z
        Stop();
        eof_ = true;
        return !line->empty();
    }
  }
  return !line->empty();
}

bool TextReader::ReadToken(std::string* token) {
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      eof_ = true;
      return false;
    }
    ByteClass c = kClasses.token[*pos_];
    if (c == kPlain) break;
    if (c == kEnd) {
      Stop();
      eof_ = true;
      return false;
    }
    ++pos_;  // whitespace, or a carriage return, which is dropped
  }
  const unsigned char* start = pos_;
  while (kClasses.token[*pos_] == kPlain) ++pos_;
  token->assign(reinterpret_cast<const char*>(start), pos_ - start);
  for (;;) {
    if (kClasses.token[*pos_] == kPlain) {
      start = pos_;
      while (kClasses.token[*pos_] == kPlain) ++pos_;
      token->append(reinterpret_cast<const char*>(start), pos_ - start);
    }
    if (pos_ == end_) {
      if (!Refill()) {
        eof_ = true;  // the token ran up to the very end
        return true;
      }
      continue;
    }
    switch (kClasses.token[*pos_]) {
      case kReturn:
        ++pos_;
        continue;
      case kEnd:
        Stop();
        eof_ = true;
        return true;
      default:  // the whitespace behind the token stays unread
        return true;
    }
  }
}

size_t TextReader::PeekTokens(std::string_view* tokens, int count) {
  if (pos_ == end_ && !Refill()) return 0;
  const unsigned char* p = pos_;
  for (int i = 0; i < count; ++i) {
    // Carriage returns are dropped, so between tokens they are whitespace.
    while (kClasses.token[*p] == kSpace || kClasses.token[*p] == kReturn) ++p;
    const unsigned char* start = p;
    while (kClasses.token[*p] == kPlain) ++p;
    if (p == start) return 0;
    tokens[i] = std::string_view(reinterpret_cast<const char*>(start),
                                 static_cast<size_t>(p - start));
    // Whitespace must follow, after any carriage returns; a token that goes
    // on behind one, or meets a Ctrl-Z or the block's end, is left to
    // ReadToken().
    const unsigned char* q = p;
    while (kClasses.token[*q] == kReturn) ++q;
    if (q == end_ || kClasses.token[*q] != kSpace) return 0;
  }
  return static_cast<size_t>(p - pos_);
}

size_t TextReader::ReadBitGroups(uint64_t* groups, size_t max) {
  if (pos_ == end_ && !Refill()) return 0;
  const unsigned char* p = pos_;
  size_t n = 0;
  while (n < max) {
    while (*p == '\n' || *p == '\r') ++p;  // the sentinel stops this
    if (end_ - p < 8 || !LoadBitGroup(p, &groups[n])) break;
    ++n;
    p += 8;
  }
  pos_ = p;
  return n;
}

std::string_view TextReader::PeekRaw() {
  if (pos_ == end_ && !stopped_) Refill();
  return std::string_view(reinterpret_cast<const char*>(pos_),
                          static_cast<size_t>(end_ - pos_));
}

void TextReader::ReadRaw(std::string* bytes) {
  if (!stopped_) {
    for (;;) {
      bytes->append(reinterpret_cast<const char*>(pos_),
                    static_cast<size_t>(end_ - pos_));
      const size_t got = ReadBlock();
      if (got == 0) break;
      block_start_ += static_cast<uint64_t>(end_ - buffer_.data());
      pos_ = buffer_.data();
      end_ = pos_ + got;
    }
  }
  stopped_ = true;
  eof_ = true;
  pos_ = end_ = plain_end_ = ctrl_z_ = buffer_.data();
  buffer_[0] = kCtrlZ;
}

std::string_view TextReader::PeekPlain() {
  for (;;) {
    if (pos_ == end_ && !Refill()) return {};
    if (*pos_ == '\r') {
      ++pos_;
      continue;
    }
    if (*pos_ == kCtrlZ) {
      Stop();
      return {};
    }
    if (plain_end_ <= pos_) {
      // Each stop is looked for once, not at every peek: the Ctrl-Z once
      // in a block, a carriage return once in a line.
      if (ctrl_z_ <= pos_) {
        const void* found =
            std::memchr(pos_, kCtrlZ, static_cast<size_t>(end_ - pos_));
        ctrl_z_ =
            found != nullptr ? static_cast<const unsigned char*>(found) : end_;
      }
      const void* cr =
          std::memchr(pos_, '\r', static_cast<size_t>(ctrl_z_ - pos_));
      plain_end_ =
          cr != nullptr ? static_cast<const unsigned char*>(cr) : ctrl_z_;
    }
    return std::string_view(reinterpret_cast<const char*>(pos_),
                            static_cast<size_t>(plain_end_ - pos_));
  }
}

void TextReader::Rewind() {
  copy_ = nullptr;
  eof_ = false;
  stopped_ = false;
  if (file_ != nullptr) {
    std::clearerr(file_);
    // A pipe cannot go back: reading on would give what follows instead.
    if (std::fseek(file_, 0, SEEK_SET) != 0) FailToRead();
  }
  text_read_ = 0;
  block_start_ = 0;
  pos_ = end_ = plain_end_ = ctrl_z_ = counted_ = buffer_.data();
  counted_place_ = TextPlace{1, 0};
  marked_ = false;
  buffer_[0] = kCtrlZ;
}

}  // namespace common
