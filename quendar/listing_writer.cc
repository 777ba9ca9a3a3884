#include "quendar/listing_writer.h"

#include "common/format.h"
#include "common/hex_literal.h"

namespace quendar {

namespace {

const char kRule[] =
    "; ======================================================================="
    "= \n";

// " ; offset = %xH " at |p|, the offset in hex of no fixed width; returns
// the end of what it put there.
char* PutOffsetComment(char* p, int32_t offset) {
  std::memcpy(p, " ; offset = ", 12);
  p += 12;
  char digits[8];
  int n = 0;
  uint32_t rest = static_cast<uint32_t>(offset);
  do {
    digits[n++] = "0123456789abcdef"[rest & 15];
    rest >>= 4;
  } while (rest != 0);
  while (n > 0) *p++ = digits[--n];
  std::memcpy(p, "H ", 2);
  return p + 2;
}

}  // namespace

ListingWriter::ListingWriter(common::TextWriter& fpo, const std::string& ins)
    : fpo_(fpo),
      opening_("        " + ins + "      "),
      // An opening field, seven continuations, the offset comment.
      line_(new char[opening_.size() + 128]),
      end_(line_.get()),
      plain_ins_(ins.find('\n') == std::string::npos),
      fast_lines_(plain_ins_ && ins.size() < 1024) {
  for (int v = 0; v < 256; ++v) {
    std::memcpy(continuations_[v], ", ", 2);
    std::memcpy(continuations_[v] + 2,
                common::ByteLiteral(static_cast<uint8_t>(v)), 4);
    std::memcpy(continuations_[v] + 6, "  ", 2);
  }
}

void ListingWriter::Append(std::string_view text) {
  std::memcpy(end_, text.data(), text.size());
  end_ += text.size();
}

void ListingWriter::FlushLine() {
  std::string_view line(line_.get(), end_ - line_.get());
  end_ = line_.get();
  if (!plain_ins_ || line.empty() || line.back() != '\n') {
    fpo_.Write(line);
    return;
  }
  // The line's only newline is its last character: no search for others.
  line.remove_suffix(1);
  fpo_.WritePart(line);
  fpo_.EndLine();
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

void ListingWriter::AppendOpening(int32_t value) {
  Append(opening_);
  if (value >= 0 && value < 256) {
    Append(
        std::string_view(common::ByteLiteral(static_cast<uint8_t>(value)), 4));
  } else {
    Append(common::HexLiteral(value));
  }
}

void ListingWriter::WriteByteCount(int32_t count) {
  int32_t high = count / 65536;
  int32_t middle = (count - high * 65536) / 256;
  int32_t low = count - high * 65536 - middle * 256;
  AppendOpening(high);
  Append(", ");
  Append(common::HexLiteral(middle));
  Append(", ");
  Append(common::HexLiteral(low));
  Append("                               ;Hex code number \n");
  FlushLine();
}

void ListingWriter::OpenFirstLine() {
  // The dummy bits stand for the first value, so counting starts at one.
  AppendOpening(0xff);
  count_ = 1;
  offset_ = 0;
}

void ListingWriter::WriteValueAtLineEdge(int32_t value) {
  ++count_;
  if (count_ == 1) {
    AppendOpening(value);
    return;
  }
  if (value >= 0 && value < 256) {
    Append(std::string_view(continuations_[value], 6));
  } else {
    Append(", ");
    Append(common::HexLiteral(value));
  }
  if (count_ < 8) return;
  if (offset_ % 16 == 0) end_ = PutOffsetComment(end_, offset_);
  Append("\n");
  FlushLine();
  offset_ += 8;
  count_ = 0;
}

size_t ListingWriter::WriteWholeLine(const int32_t* values) {
  for (int i = 0; i < 8; ++i) {
    if (static_cast<uint32_t>(values[i]) >= 256) {
      WriteValueAtLineEdge(values[0]);
      return 1;
    }
  }
  char* const start = fpo_.Reserve(opening_.size() + 128);
  char* p = start;
  std::memcpy(p, opening_.data(), opening_.size());
  p += opening_.size();
  std::memcpy(p, common::ByteLiteral(static_cast<uint8_t>(values[0])), 4);
  p += 4;
  for (int i = 1; i < 8; ++i) {
    std::memcpy(p, continuations_[values[i]], 8);
    p += 6;
  }
  if (offset_ % 16 == 0) p = PutOffsetComment(p, offset_);
  std::memcpy(p, "\r\n", 2);
  p += 2;
  fpo_.Commit(p - start);
  offset_ += 8;
  return 8;
}

void ListingWriter::WriteTrailer(const std::string& path, int32_t sum) {
  FlushLine();
  // The newline ends a partial last line, or leaves an empty line after a
  // complete one.
  std::string text = "\n";
  text += kRule;
  text += ";                   End  of  " + path;
  text += common::Format(" file       Chksum :%5xH         \n",
                         static_cast<unsigned>(sum) & 0xffffu);
  text += kRule;
  fpo_.Write(text);
}

}  // namespace quendar
