#include "quendar/listing_writer.h"

#include "common/format.h"
#include "common/hex_literal.h"

namespace quendar {

namespace {

const char kRule[] =
    "; ======================================================================="
    "= \n";

}  // namespace

ListingWriter::ListingWriter(common::TextWriter& fpo, std::string ins)
    : fpo_(fpo), ins_(std::move(ins)) {
  line_.reserve(256);
}

void ListingWriter::WriteHeader(const std::string& input,
                                const std::string& path,
                                const std::string& timestamp) {
  std::string text = kRule;
  text +=
      ";  execution file : QUENDAR.EXE  (transfer *.rbt to *.asm)  version : "
      "2.0  \n";
  text += ";  made by QUENDAR, the rawbits converter of the TALVEN/QUENDAR "
          "project \n";
  text += ";  input  file :  " + input + " \n";
  text += ";  output file :  " + path + " \n";
  text += ";  date/time   :  " + timestamp;
  text += kRule;
  fpo_.Write(text);
}

void ListingWriter::AppendOpening(int32_t value) {
  line_.append("        ");
  line_.append(ins_);
  line_.append("      ");
  common::AppendHexLiteral(value, &line_);
}

void ListingWriter::WriteByteCount(int32_t count) {
  int32_t high = count / 65536;
  int32_t middle = (count - high * 65536) / 256;
  int32_t low = count - high * 65536 - middle * 256;
  line_.clear();
  AppendOpening(high);
  line_.append(", ");
  common::AppendHexLiteral(middle, &line_);
  line_.append(", ");
  common::AppendHexLiteral(low, &line_);
  line_.append("                               ;Hex code number \n");
  fpo_.Write(line_);
  line_.clear();
}

void ListingWriter::OpenFirstLine() {
  // The dummy bits stand for the first value, so counting starts at one.
  line_.clear();
  AppendOpening(0xff);
  count_ = 1;
  offset_ = 0;
}

void ListingWriter::WriteValue(int32_t value) {
  ++count_;
  if (count_ == 1) {
    AppendOpening(value);
    return;
  }
  line_.append(", ");
  common::AppendHexLiteral(value, &line_);
  if (count_ == 8) {
    if (offset_ % 16 == 0) {
      line_.append(common::Format(" ; offset = %xH \n",
                                  static_cast<unsigned>(offset_)));
    } else {
      line_.append("\n");
    }
    fpo_.Write(line_);
    line_.clear();
    offset_ += 8;
    count_ = 0;
  }
}

void ListingWriter::WriteTrailer(const std::string& path, int32_t sum) {
  // The newline ends a partial last line, or leaves an empty line after a
  // complete one.
  line_.append("\n");
  line_.append(kRule);
  line_.append(";                   End  of  " + path);
  line_.append(common::Format(" file       Chksum :%5xH         \n",
                              static_cast<unsigned>(sum) & 0xffffu));
  line_.append(kRule);
  fpo_.Write(line_);
  line_.clear();
}

}  // namespace quendar
