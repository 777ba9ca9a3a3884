#include "formats/bitstream_file.h"

#include <cctype>

#include "formats/bit_file.h"

namespace formats {

namespace {

struct FormatEntry {
  FileFormat format;
  const char* name;
  const char* description;
};

const FormatEntry kFormats[] = {
    {FileFormat::kRbt, "rbt", "rawbits (.rbt)"},
    {FileFormat::kBit, "bit", ".bit"},
    {FileFormat::kBin, "bin", "binary (.bin)"},
    {FileFormat::kMcs, "mcs", "Intel MCS-86 (.mcs)"},
    {FileFormat::kExo, "exo", "Motorola EXORmacs (.exo)"},
    {FileFormat::kTek, "tek", "Tektronix hex (.tek)"},
    {FileFormat::kHex, "hex", "bare hex digits (.hex)"},
    {FileFormat::kC, "c", "C array"},
};

bool IsHexDigit(unsigned char c) { return std::isxdigit(c) != 0; }

bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

}  // namespace

const char* FormatName(FileFormat format) {
  for (const FormatEntry& entry : kFormats) {
    if (entry.format == format) return entry.name;
  }
  return "?";
}

const char* FormatDescription(FileFormat format) {
  for (const FormatEntry& entry : kFormats) {
    if (entry.format == format) return entry.description;
  }
  return "?";
}

std::optional<FileFormat> FormatNamed(std::string_view name) {
  for (const FormatEntry& entry : kFormats) {
    if (name == entry.name) return entry.format;
  }
  return std::nullopt;
}

std::optional<FileFormat> FormatOfPath(std::string_view path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.find_last_of("/\\");
  if (dot == std::string_view::npos ||
      (slash != std::string_view::npos && dot < slash)) {
    return std::nullopt;
  }
  std::string extension;
  for (char c : path.substr(dot + 1)) {
    extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (extension == "h") return FileFormat::kC;
  return FormatNamed(extension);
}

bool IsPromFormat(FileFormat format) {
  return format == FileFormat::kMcs || format == FileFormat::kExo ||
         format == FileFormat::kTek || format == FileFormat::kHex;
}

bool IsBinaryFormat(FileFormat format) {
  return format == FileFormat::kBit || format == FileFormat::kBin;
}

BitOrder WrittenOrder(FileFormat format) {
  return IsPromFormat(format) ? BitOrder::kLsbFirst : BitOrder::kMsbFirst;
}

const char* BitOrderName(BitOrder order) {
  return order == BitOrder::kMsbFirst ? "msb" : "lsb";
}

std::optional<BitOrder> BitOrderNamed(std::string_view name) {
  if (name == "msb") return BitOrder::kMsbFirst;
  if (name == "lsb") return BitOrder::kLsbFirst;
  return std::nullopt;
}

std::optional<FileFormat> DetectFormat(std::string_view head) {
  if (head.empty()) return std::nullopt;
  if (HasBitFileMagic(head)) return FileFormat::kBit;
  if (static_cast<unsigned char>(head[0]) == 0xff) return FileFormat::kBin;
  // The text up to a Ctrl-Z, which ends it.
  const std::string_view text = head.substr(0, head.find('\x1a'));
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  if (first < text.size()) {
    const char c = text[first];
    const bool digit_next =
        first + 1 < text.size() &&
        std::isdigit(static_cast<unsigned char>(text[first + 1])) != 0;
    if (c == ':') return FileFormat::kMcs;
    if (c == 'S' && digit_next) return FileFormat::kExo;
    if (c == '/' || c == '%') return FileFormat::kTek;
  }
  bool all_hex = true;
  bool other_digit = false;
  bool bit_char = false;
  bool control = false;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '0' || c == '1') {
      bit_char = true;
    } else if (IsHexDigit(c)) {
      other_digit = true;
    } else if (!IsBlank(c)) {
      all_hex = false;
      if (c < 0x20 || c == 0x7f) control = true;
    }
  }
  if (all_hex && other_digit) return FileFormat::kHex;
  if (bit_char && !control) return FileFormat::kRbt;
  return std::nullopt;
}

}  // namespace formats
