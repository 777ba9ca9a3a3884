#include "talven/record_fields.h"

#include <cstdlib>

#include "common/failure.h"

namespace talven {

const char kFormatError[] = " Input file format error !  \n ";

namespace {

// The number behind |letter|, read as strtol reads it from at most eight
// characters: a sign, then digits; no digit at all gives 0.
int32_t NumberAfter(const std::string& clb, char letter, int grid) {
  size_t at = clb.find(letter);
  if (at == std::string::npos) throw common::Failure(kFormatError);
  std::string digits = clb.substr(at + 1, 8);
  long number = std::strtol(digits.c_str(), nullptr, 10);
  // Checked as read: R65537C1 is no row 1, and R-1C2 no row at all.
  if (number < 1 || number > grid) throw common::Failure(kFormatError);
  return static_cast<int32_t>(number);
}

}  // namespace

int32_t row(const std::string& clb, int grid) {
  return NumberAfter(clb, 'R', grid);
}

int32_t col(const std::string& clb, int grid) {
  return NumberAfter(clb, 'C', grid);
}

int GetEdge(const std::string& edge) {
  static const char* const kEdges[] = {"T", "R", "B", "L"};
  for (int code = 0; code < 4; ++code) {
    if (edge == kEdges[code]) return code;
  }
  throw common::Failure(" Input file format error ![CLB Edge code incorrect]");
}

int GetIo(const std::string& io) {
  static const char* const kDrivers[] = {"IO1", "IO2", "LOG"};
  for (int code = 0; code < 3; ++code) {
    if (io == kDrivers[code]) return code;
  }
  throw common::Failure(" Input file format error ![IO1/IO2 code incorrect]");
}

}  // namespace talven
