/*
 * Turns the raw blocks of a ByteSource into the characters, lines, tokens and peeked runs of a DOS
 * text stream. The reads share pos_, which moves through one buffered block up to end_; there
 * Refill() gives the old block to the line counter and the copy sink, then loads the next over it.
 * Refill() puts a sentinel Ctrl-Z at end_, so a Ctrl-Z found by a scan belongs to the file only
 * where pos_ is not end_. Such a one leads to Stop(), which holds back Refill() until Rewind();
 * ReadTextLine() alone reads on behind it.
 */
#include "common/text_reader.h"

#include <algorithm>
#include <cstring>

#include "common/reader_bytes.h"

namespace common {

std::string TextReader::LongLineText() {
  return "a line of more than " + std::to_string(kLongestLine >> 20) + " MiB";
}

std::unique_ptr<TextReader> TextReader::Open(const std::string& path,
                                             int* error) {
  std::unique_ptr<ByteSource> source = ByteSource::Open(path, error);
  if (source == nullptr) return nullptr;
  return std::make_unique<TextReader>(std::move(source));
}

std::unique_ptr<TextReader> TextReader::StandardInput(const std::string& name) {
  return std::make_unique<TextReader>(ByteSource::StandardInput(name));
}

std::unique_ptr<TextReader> TextReader::FromString(std::string_view text,
                                                   size_t block) {
  return std::make_unique<TextReader>(ByteSource::FromString(text, block));
}

std::unique_ptr<TextReader> TextReader::Holding(std::string text) {
  return std::make_unique<TextReader>(ByteSource::Holding(std::move(text)));
}

TextReader::TextReader(std::unique_ptr<ByteSource> source)
    : source_(std::move(source)) {
  // One byte more than a block, so that the sentinel fits behind a full one.
  buffer_.resize(source_->block_size() + 1);
  Empty();
  places_.Reset(buffer_.data());
}

// With plain_end_ and ctrl_z_ no further than pos_, the quick paths of PeekPlain() and PeekAhead()
// fail, and the next peek has to fill the buffer and look for the stops anew.
void TextReader::Empty() {
  pos_ = end_ = plain_end_ = ctrl_z_ = buffer_.data();
  buffer_[0] = kCtrlZ;
}

void TextReader::FinishCopy() {
  if (copy_ == nullptr) return;
  // Passes the block from its first byte, not from pos_: Refill() gives a block to the sink only
  // when it is replaced, so the current one has not gone there yet, however much of it was read.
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
    // The block just passed is dropped before the next read, so end_ does not go on covering bytes
    // the sink already has.
    end_ = buffer_.data();
    const size_t got = source_->Read(buffer_.data());
    if (got == 0) break;
    end_ = buffer_.data() + got;
    pass();
  }
  copy_ = nullptr;
  stopped_ = true;
  Empty();
}

// At the file's end the buffer is left empty, so a further call finds a size of 0 and neither
// copies a block twice nor moves block_start_.
bool TextReader::Refill() {
  if (stopped_) return false;
  // The lines of the block that goes are counted before it goes.
  if (count_places_) places_.Finish(end_);
  const size_t size = static_cast<size_t>(end_ - buffer_.data());
  if (copy_ != nullptr && size > 0) {
    // Every character of the block has been read: it can go as it is.
    copy_->Bytes(
        block_start_,
        std::string_view(reinterpret_cast<const char*>(buffer_.data()), size));
  }
  block_start_ += size;
  Empty();
  places_.Start(buffer_.data(), block_start_);
  const size_t got = source_->Read(buffer_.data());
  if (got == 0) return false;
  end_ = pos_ + got;
  // The read overwrote the sentinel that Empty() had put at the buffer's start; the new one goes
  // behind the last byte read.
  buffer_[got] = kCtrlZ;  // the sentinel
  return true;
}

// The block's bytes stay in the buffer, so that FinishCopy() can still pass on what stands behind
// the Ctrl-Z.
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
    for (int c = 0; c < 256; ++c) {
      token[c] = TextReader::IsSpace(c) ? kSpace : kPlain;
      line[c] = kPlain;
    }
    // Set after the loop, which has classed both as plain, since IsSpace() takes neither for
    // whitespace.
    token[int{'\r'}] = line[int{'\r'}] = kReturn;
    token[0x1a] = line[0x1a] = kEnd;
    line[int{'\n'}] = kNewline;
  }
};

const ClassTable kClasses;

}  // namespace

bool TextReader::ReadLine(std::string* line, size_t limit) {
  line->clear();
  // A C buffer's terminator takes one of |limit|: with 250, a line of 300 characters comes as 249,
  // then 51 and its line feed. A limit of 0 or 1 reads nothing.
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
    // Either the room is used up, which ends the loop, or the block is, which calls for a refill.
    // Testing this first keeps the sentinel from being taken for the data's end.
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

bool TextReader::ReadTextLine(TextLine* line, size_t limit) {
  line->text.clear();
  line->number = text_line_;
  line->cut = false;
  line->behind_end = behind_end_;
  const size_t room = limit > 0 ? limit - 1 : 0;
  bool read = false;  // a character of the line, or its end
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      eof_ = true;
      return read;
    }
    const unsigned char* start = pos_;
    const size_t want = room - line->text.size();
    const unsigned char* stop =
        static_cast<size_t>(end_ - pos_) < want ? end_ : pos_ + want;
    while (pos_ != stop && kClasses.line[*pos_] == kPlain) ++pos_;
    line->text.append(reinterpret_cast<const char*>(start), pos_ - start);
    read |= pos_ != start;
    // At end_ stands the sentinel, which the switch would take for a Ctrl-Z of the file.
    if (pos_ == end_) continue;
    // Looked at even when the room is full: with a limit of 5, "abcd" and its line feed are a
    // whole line, while "abcdef" is cut after the d.
    switch (kClasses.line[*pos_]) {
      case kNewline:
        ++pos_;
        ++text_line_;
        return true;
      case kReturn:
        ReadLineEndAtReturn();
        return true;
      case kEnd:
        if (!behind_end_) {
          // The data end here; what stands behind is handed out as such.
          ++pos_;
          behind_end_ = true;
          if (read) return true;
          line->behind_end = true;
          continue;
        }
        if (line->text.size() < room) {
          line->text.push_back(static_cast<char>(*pos_++));
          read = true;
          continue;
        }
        break;
      default:
        break;
    }
    line->cut = true;  // the limit came first
    return true;
  }
}

void TextReader::ReadLineEndAtReturn() {
  uint64_t returns = 0;
  for (;;) {
    if (pos_ == end_ && !Refill()) break;
    const unsigned char c = *pos_;
    if (c == '\n') {
      ++pos_;
      break;
    }
    if (c != '\r' && c != ' ' && c != '\t') {
      // Each return ends a line: the lines between are blank.
      text_line_ += returns;
      return;
    }
    returns += c == '\r';
    ++pos_;
  }
  ++text_line_;
}

bool TextReader::ReadToken(std::string* token, size_t limit) {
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
  // Cleared only now that a token has begun, so a read that finds none leaves the caller's string
  // as it was.
  token->clear();
  for (;;) {
    if (kClasses.token[*pos_] == kPlain) {
      const unsigned char* start = pos_;
      while (kClasses.token[*pos_] == kPlain) ++pos_;
      const size_t run = static_cast<size_t>(pos_ - start);
      // The token never holds more than |limit| here, so the subtraction cannot wrap. With a limit
      // of 3 and "ab\rcdef", "ab" is held and the run "cdef" exceeds the 1 left, so 2 more are
      // taken: "abcd".
      if (run > limit - token->size()) {
        // One character past the limit is kept, the rest left unread.
        pos_ = start + (limit - token->size() + 1);
        token->append(reinterpret_cast<const char*>(start), pos_ - start);
        return true;
      }
      token->append(reinterpret_cast<const char*>(start), run);
    }
    // Must come before the switch, where the sentinel would end a token that goes on in the next
    // block.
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

std::string_view TextReader::PeekRaw() {
  if (pos_ == end_ && !stopped_) Refill();
  return std::string_view(reinterpret_cast<const char*>(pos_),
                          static_cast<size_t>(end_ - pos_));
}

bool TextReader::ReadRaw(std::string* bytes, size_t limit) {
  bool whole = true;
  if (!stopped_) {
    for (;;) {
      const size_t size = static_cast<size_t>(end_ - pos_);
      // What |bytes| held before the call counts towards the limit, and the min() keeps the room
      // at 0 when that is already more. Blocks are taken whole or not at all: 9 bytes in blocks of
      // 3 with a limit of 8 give 6 bytes and false.
      if (size > limit - std::min(limit, bytes->size())) {
        whole = false;
        break;
      }
      bytes->append(reinterpret_cast<const char*>(pos_), size);
      // Reads past Refill(), so these blocks reach neither the copy sink nor the line counter, and
      // get no sentinel until Empty() restores it.
      const size_t got = source_->Read(buffer_.data());
      if (got == 0) break;
      block_start_ += static_cast<uint64_t>(end_ - buffer_.data());
      pos_ = buffer_.data();
      end_ = pos_ + got;
    }
  }
  stopped_ = true;
  eof_ = true;
  Empty();
  return whole;
}

// Getting here means pos_ has reached plain_end_. A view that is not empty starts with a plain
// character, so a caller that skips what it got moves forward. The end-of-file condition is left
// to the other reads.
std::string_view TextReader::PeekNextPlain() {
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
    // Each stop is looked for once, not at every peek: the Ctrl-Z once in a
    // block, a carriage return once in a line.
    if (ctrl_z_ <= pos_) FindCtrlZ();
    const void* cr =
        std::memchr(pos_, '\r', static_cast<size_t>(ctrl_z_ - pos_));
    plain_end_ =
        cr != nullptr ? static_cast<const unsigned char*>(cr) : ctrl_z_;
    return std::string_view(reinterpret_cast<const char*>(pos_),
                            static_cast<size_t>(plain_end_ - pos_));
  }
}

void TextReader::FindCtrlZ() {
  const void* found =
      std::memchr(pos_, kCtrlZ, static_cast<size_t>(end_ - pos_));
  // With none found this is end_, where the sentinel stands, so ctrl_z_ points at a Ctrl-Z either
  // way.
  ctrl_z_ = found != nullptr ? static_cast<const unsigned char*>(found) : end_;
}

std::string_view TextReader::PeekNextAhead() {
  for (;;) {
    if (pos_ == end_ && !Refill()) break;
    if (*pos_ == '\r') {
      ++pos_;
      continue;
    }
    if (*pos_ == kCtrlZ) {
      Stop();
      break;
    }
    // ctrl_z_ still ahead of pos_ was found in this same block and holds; at or behind pos_ it is
    // used up, or the block is new.
    if (ctrl_z_ <= pos_) FindCtrlZ();
    return std::string_view(reinterpret_cast<const char*>(pos_),
                            static_cast<size_t>(ctrl_z_ - pos_));
  }
  // The end of the data: even this view has its stop behind it, pos_
  // standing at the sentinel.
  return std::string_view(reinterpret_cast<const char*>(pos_), 0);
}

void TextReader::Rewind() {
  copy_ = nullptr;
  eof_ = false;
  stopped_ = false;
  text_line_ = 1;
  behind_end_ = false;
  source_->Rewind();
  block_start_ = 0;
  Empty();
  places_.Reset(buffer_.data());
}

}  // namespace common
