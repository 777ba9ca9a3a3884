/*
 * Builds the text of a C array and its length from bytes; CName makes a C name from other text,
 * but WriteCArray writes the name it is given unchanged.
 */
#include "formats/c_array.h"

#include <cctype>

#include "common/hex_digits.h"

namespace formats {

void WriteCArray(const std::vector<uint8_t>& data, const std::string& name,
                 std::string* out) {
  // Six characters for each byte (" 0xNN,") and two more for each full line, its extra blank and
  // its newline.
  out->reserve(out->size() + data.size() * 6 + data.size() / 12 * 2 +
               2 * name.size() + 64);
  *out += "unsigned char " + name + "[] = {\n";
  for (size_t i = 0; i < data.size(); ++i) {
    *out += i % 12 == 0 ? "  0x" : " 0x";
    out->push_back(common::kLowerHexDigits[data[i] >> 4]);
    out->push_back(common::kLowerHexDigits[data[i] & 0xf]);
    if (i + 1 < data.size()) out->push_back(',');
    if (i % 12 == 11 || i + 1 == data.size()) out->push_back('\n');
  }
  *out += "};\n";
  *out +=
      "unsigned int " + name + "_len = " + std::to_string(data.size()) + ";\n";
}

std::string CName(const std::string& text) {
  std::string name;
  for (char c : text) {
    // isalnum follows the locale, so the second test holds letters to ASCII.
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 &&
                       static_cast<unsigned char>(c) < 0x80;
    name.push_back(plain || c == '_' ? c : '_');
  }
  // "3b.bin" has become "3b_bin" by now and ends as "__3b_bin"; empty text stays empty.
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
    name.insert(0, "__");
  }
  return name;
}

}  // namespace formats
