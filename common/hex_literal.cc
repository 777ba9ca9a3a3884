#include "common/hex_literal.h"

namespace common {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

struct Literal {
  char text[8] = {};
  int size = 0;
};

// The one place of the rule. Every literal begins with a digit or a blank,
// so that the assembler never takes it for a name: below 0x10 " 0%1xH",
// from 0x10 to 0x9f "%3xH", from 0xa0 up "0%2xH", with the hex digits of
// the low 16 bits (printf's widths and blank padding included).
constexpr Literal LiteralOf(int32_t value) {
  const uint32_t low = static_cast<uint32_t>(value) & 0xffffu;
  char digits[4] = {};
  int n = 0;
  uint32_t rest = low;
  do {
    digits[n++] = kDigits[rest & 15];
    rest >>= 4;
  } while (rest != 0);

  Literal literal;
  int width = 1;
  if (value < 0x10) {
    literal.text[literal.size++] = ' ';
    literal.text[literal.size++] = '0';
  } else if (value < 0xa0) {
    width = 3;
  } else {
    literal.text[literal.size++] = '0';
    width = 2;
  }
  for (int pad = width - n; pad > 0; --pad) literal.text[literal.size++] = ' ';
  while (n > 0) literal.text[literal.size++] = digits[--n];
  literal.text[literal.size++] = 'H';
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
    Literal literal = LiteralOf(value);
    out->append(literal.text, literal.size);
  }
}

}  // namespace common
