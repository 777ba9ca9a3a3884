#include "common/hex_literal.h"

#include <array>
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

using Table = std::array<std::array<char, 4>, 256>;

const Table& ByteTable() {
  static const Table table = [] {
    Table t{};
    for (int v = 0; v < 256; ++v) {
      std::string text = Compute(v);
      for (int i = 0; i < 4; ++i) t[v][i] = text[i];
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string HexLiteral(int32_t value) {
  std::string text;
  AppendHexLiteral(value, &text);
  return text;
}

void AppendHexLiteral(int32_t value, std::string* out) {
  if (value >= 0 && value < 256) {
    out->append(ByteTable()[value].data(), 4);
  } else {
    out->append(Compute(value));
  }
}

}  // namespace common
