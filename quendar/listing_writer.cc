#include "quendar/listing_writer.h"

#include <cassert>
#include <cstring>

#include "common/format.h"
#include "common/hex_literal.h"

namespace quendar {

namespace {

const char kRule[] =
    "; ======================================================================="
    "= \n";

// The widest offset comment, " ; offset = %xH ", with 16 digits.
constexpr size_t kOffsetCommentSize = 12 + 16 + 2;

// The offset comment at |p|; returns the end of what it put there.
char* PutOffsetComment(char* p, int64_t offset) {
  std::memcpy(p, " ; offset = ", 12);
  p = common::PutHexDigits(static_cast<uint64_t>(offset), p + 12);
  std::memcpy(p, "H ", 2);
  return p + 2;
}

// Room for a data line: the opening, eight fields (the last copy of a
// field spills two bytes) and the offset comment.
size_t LineRoom(const std::string& opening) {
  return opening.size() + 4 + 7 * 8 + kOffsetCommentSize;
}

const char* Literal(int32_t value) {
  assert(value >= 0 && value < 256);
  return common::ByteLiteral(static_cast<uint8_t>(value));
}

}  // namespace

ListingWriter::ListingWriter(common::TextWriter& fpo, const std::string& ins)
    : fpo_(fpo),
      opening_("        " + ins + "      "),
      fast_lines_(ins.find('\n') == std::string::npos),
      line_(new char[LineRoom(opening_)]),
      line_end_(line_.get()) {
  for (int v = 0; v < 256; ++v) {
    std::memcpy(continuations_[v], ", ", 2);
    std::memcpy(continuations_[v] + 2, Literal(v), 4);
    std::memcpy(continuations_[v] + 6, "  ", 2);
  }
}

void ListingWriter::WriteHeader(const std::string& input,
                                const std::string& path,
                                const std::string& timestamp) {
  std::string text = kRule;
  text +=
      ";  execution file : QUENDAR.EXE  (transfer *.rbt to *.asm)  version : "
      "2.0  \n";
  text +=
      ";  made by QUENDAR, the rawbits converter of the TALVEN/QUENDAR "
      "project \n";
  text += ";  input  file :  " + input + " \n";
  text += ";  output file :  " + path + " \n";
  text += ";  date/time   :  " + timestamp;
  text += kRule;
  fpo_.Write(text);
}

void ListingWriter::WriteByteCount(int32_t count) {
  int32_t high = count / 65536;
  int32_t middle = (count - high * 65536) / 256;
  int32_t low = count - high * 65536 - middle * 256;
  std::string line = opening_;
  line.append(Literal(high), 4);
  line.append(continuations_[middle], 6);
  line.append(continuations_[low], 6);
  line += "                               ;Hex code number ";
  fpo_.WriteLine(line);
}

char* ListingWriter::PutOpening(char* p) const {
  std::memcpy(p, opening_.data(), opening_.size());
  return p + opening_.size();
}

void ListingWriter::OpenFirstLine() {
  // The dummy bits stand for the first value, so counting starts at one.
  line_end_ = PutOpening(line_.get());
  std::memcpy(line_end_, "0ffH", 4);
  line_end_ += 4;
  count_ = 1;
  offset_ = 0;
}

void ListingWriter::WriteValue(int32_t value) {
  if (count_ == 0) {
    line_end_ = PutOpening(line_.get());
    std::memcpy(line_end_, Literal(value), 4);
    line_end_ += 4;
  } else {
    std::memcpy(line_end_, continuations_[value], 8);
    line_end_ += 6;
  }
  if (++count_ < 8) return;
  if (offset_ % 16 == 0) line_end_ = PutOffsetComment(line_end_, offset_);
  fpo_.WriteLine(std::string_view(line_.get(), line_end_ - line_.get()));
  line_end_ = line_.get();
  offset_ += 8;
  count_ = 0;
}

void ListingWriter::WriteWholeLine(const int32_t* values) {
  char* p = PutOpening(fpo_.StartLine(LineRoom(opening_)));
  std::memcpy(p, Literal(values[0]), 4);
  p += 4;
  for (int i = 1; i < 8; ++i) {
    std::memcpy(p, continuations_[values[i]], 8);
    p += 6;
  }
  if (offset_ % 16 == 0) p = PutOffsetComment(p, offset_);
  fpo_.EndLine(p);
  offset_ += 8;
}

void ListingWriter::WriteTrailer(const std::string& path, int32_t sum) {
  // The newline ends a partial last line, or leaves an empty line after a
  // complete one.
  std::string text(line_.get(), line_end_ - line_.get());
  text += "\n";
  text += kRule;
  text += ";                   End  of  " + path;
  text += common::Format(" file       Chksum :%5xH         \n",
                         static_cast<unsigned>(sum) & 0xffffu);
  text += kRule;
  fpo_.Write(text);
}

}  // namespace quendar
