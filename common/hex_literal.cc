#include "common/hex_literal.h"

#include "common/hex_digits.h"

namespace common {
namespace {

constexpr char* PutDigits(uint64_t value, char* out) {
  char digits[16] = {};
  int n = 0;
  do {
    digits[n++] = kLowerHexDigits[value & 15];
    value >>= 4;
  } while (value != 0);
  while (n > 0) *out++ = digits[--n];
  return out;
}

struct Literal {
  char text[4] = {};
};

// The one place of the rule. Every literal begins with a digit or a blank,
// so that the assembler never takes it for a name: below 0x10 " 0%1xH",
// from 0x10 to 0x9f "%3xH", from 0xa0 up "0%2xH".
constexpr Literal LiteralOf(int value) {
  Literal literal;
  char* p = literal.text;
  if (value < 0x10) {
    *p++ = ' ';
    *p++ = '0';
  } else if (value < 0xa0) {
    *p++ = ' ';
  } else {
    *p++ = '0';
  }
  p = PutDigits(static_cast<uint64_t>(value), p);
  *p = 'H';
  return literal;
}

// The literals of all 256 byte values, worked out by the compiler.
struct ByteTable {
  char text[256][4] = {};
  constexpr ByteTable() {
    for (int v = 0; v < 256; ++v) {
      Literal literal = LiteralOf(v);
      for (int i = 0; i < 4; ++i) text[v][i] = literal.text[i];
    }
  }
};

constexpr ByteTable kByteTable;

}  // namespace

const char* ByteLiteral(uint8_t value) { return kByteTable.text[value]; }

char* PutHexDigits(uint64_t value, char* out) { return PutDigits(value, out); }

}  // namespace common
