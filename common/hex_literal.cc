#include "common/hex_literal.h"

#include <cstdio>

namespace common {
namespace {

// Every literal begins with a digit or a blank, so that the assembler never
// takes it for a name: a zero goes in front of a leading letter digit.
std::string Compute(int32_t value) {
  unsigned low = static_cast<unsigned>(value) & 0xffffu;
  char text[16];
  if (value < 0x10) {
    std::snprintf(text, sizeof text, " 0%1xH", low);
  } else if (value < 0xa0) {
    std::snprintf(text, sizeof text, "%3xH", low);
  } else {
    std::snprintf(text, sizeof text, "0%2xH", low);
  }
  return text;
}

constexpr char kDigits[] = "0123456789abcdef";

// The same rule as Compute, worked out by the compiler for the 256 bytes.
struct ByteTableData {
  char text[256][4];
  constexpr ByteTableData() : text() {
    for (int v = 0; v < 256; ++v) {
      char* t = text[v];
      if (v < 0x10) {
        t[0] = ' ';
        t[1] = '0';
        t[2] = kDigits[v];
      } else if (v < 0xa0) {
        t[0] = ' ';
        t[1] = kDigits[v >> 4];
        t[2] = kDigits[v & 15];
      } else {
        t[0] = '0';
        t[1] = kDigits[v >> 4];
        t[2] = kDigits[v & 15];
      }
      t[3] = 'H';
    }
  }
};

constexpr ByteTableData kByteTable;

}  // namespace

std::string HexLiteral(int32_t value) {
  std::string text;
  AppendHexLiteral(value, &text);
  return text;
}

const char* ByteLiteral(uint8_t value) { return kByteTable.text[value]; }

void AppendHexLiteral(int32_t value, std::string* out) {
  if (value >= 0 && value < 256) {
    out->append(ByteLiteral(static_cast<uint8_t>(value)), 4);
  } else {
    out->append(Compute(value));
  }
}

}  // namespace common
