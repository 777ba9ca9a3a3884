#include "talven/record_fields.h"

#include <algorithm>

#include "common/failure.h"
#include "xc4000/decoder_bits.h"

namespace talven {

const char kFormatError[] = " Input file format error !  \n ";

namespace {

// The number behind |letter|, read as strtol reads it from at most eight
// characters: a sign, then digits; no digit at all gives 0. (A token holds
// no whitespace, so strtol's leading blanks never occur.)
int32_t NumberAfter(std::string_view clb, char letter, int grid) {
  size_t at = 0;
  while (at < clb.size() && clb[at] != letter) ++at;
  if (at == clb.size()) throw common::Failure(kFormatError);
  size_t i = at + 1;
  const size_t end = std::min(clb.size(), i + 8);
  bool negative = false;
  if (i < end && (clb[i] == '+' || clb[i] == '-')) negative = clb[i++] == '-';
  long number = 0;
  for (; i < end && clb[i] >= '0' && clb[i] <= '9'; ++i) {
    number = number * 10 + (clb[i] - '0');
  }
  if (negative) number = -number;
  // Checked as read: R65537C1 is no row 1, and R-1C2 no row at all.
  if (number < 1 || number > grid) throw common::Failure(kFormatError);
  return static_cast<int32_t>(number);
}

}  // namespace

int32_t row(std::string_view clb, int grid) {
  return NumberAfter(clb, 'R', grid);
}

int32_t col(std::string_view clb, int grid) {
  return NumberAfter(clb, 'C', grid);
}

int GetEdge(std::string_view edge) {
  if (const auto code = xc4000::EdgeCode(edge)) return *code;
  throw common::Failure(" Input file format error ![CLB Edge code incorrect]");
}

int GetIo(std::string_view io) {
  if (const auto code = xc4000::DriverCode(io)) return *code;
  throw common::Failure(" Input file format error ![IO1/IO2 code incorrect]");
}

}  // namespace talven
