/*
 * Finds the stream inside a .bit file by walking its header, and builds such a file around a
 * stream. Reading and writing share the magic bytes and the field layout, so a change to one side
 * needs the same change to the other. The reader moves one offset from field to field and ends
 * only at field e or by throwing. It gives back the stream's place, not its bytes, so the caller
 * still needs the input.
 */
#include "formats/bit_file.h"

#include <algorithm>

#include "common/hex_digits.h"
#include "formats/place.h"

namespace formats {

namespace {

constexpr unsigned char kMagic[] = {0x00, 0x09, 0x0f, 0xf0, 0x0f, 0xf0, 0x0f,
                                    0xf0, 0x0f, 0xf0, 0x00, 0x00, 0x01};
constexpr size_t kMagicSize = sizeof kMagic;

// Checks no bounds: the caller makes sure that |size| bytes stand at |at|. The cast keeps bytes
// from 0x80 up from being sign-extended; 0x01 0x02 gives 258.
uint64_t BigEndian(std::string_view bytes, size_t at, int size) {
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

void PutBigEndian(std::string* out, uint64_t value, int size) {
  for (int i = size - 1; i >= 0; --i) {
    out->push_back(static_cast<char>(value >> (8 * i) & 0xff));
  }
}

}  // namespace

bool HasBitFileMagic(std::string_view bytes) {
  return bytes.size() >= kMagicSize &&
         bytes.compare(0, kMagicSize,
                       std::string_view(reinterpret_cast<const char*>(kMagic),
                                        kMagicSize)) == 0;
}

BitFile ReadBitFile(std::string_view bytes, const std::string& file) {
  // Throws on every call, so the code behind a failed check never runs, and |field| is set
  // wherever it is used below.
  auto fail = [&](uint64_t at, const std::string& text) {
    throw FormatError(ByteBit(file, at), text);
  };
  if (!HasBitFileMagic(bytes)) fail(0, "no .bit header");
  BitFile result;
  size_t at = kMagicSize;
  for (;;) {
    if (at >= bytes.size()) fail(at, ".bit header cut short: no field e");
    const char key = bytes[at];
    std::string* field = nullptr;
    switch (key) {
      case 'a':
        field = &result.header.design;
        break;
      case 'b':
        field = &result.header.part;
        break;
      case 'c':
        field = &result.header.date;
        break;
      case 'd':
        field = &result.header.time;
        break;
      case 'e':
        break;
      default:
        fail(at,
             std::string("unknown .bit field key 0x") +
                 common::HexDigit(static_cast<unsigned char>(key) >> 4, false) +
                 common::HexDigit(static_cast<unsigned char>(key), false));
    }
    if (key == 'e') {
      if (bytes.size() - at < 5) fail(at, ".bit field e cut short");
      result.stream_size = BigEndian(bytes, at + 1, 4);
      result.stream_offset = at + 5;
      // Compared by subtraction, which cannot wrap after the check for five bytes above.
      if (result.stream_size > bytes.size() - result.stream_offset) {
        fail(at, ".bit field e counts " + std::to_string(result.stream_size) +
                     " bytes, the file holds " +
                     std::to_string(bytes.size() - result.stream_offset) +
                     " behind it");
      }
      return result;
    }
    if (bytes.size() - at < 3) {
      fail(at, std::string(".bit field ") + key + " cut short");
    }
    const uint64_t length = BigEndian(bytes, at + 1, 2);
    if (length > bytes.size() - at - 3) {
      fail(at, std::string(".bit field ") + key + " cut short");
    }
    std::string_view text = bytes.substr(at + 3, length);
    // Drops one NUL at most; a field without one is taken whole, and one of length 0 becomes
    // empty. A key that comes twice keeps its last text.
    if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    field->assign(text.begin(), text.end());
    at += 3 + length;
  }
}

std::string BitFileBytes(const BitFileHeader& header, std::string_view stream) {
  std::string out(reinterpret_cast<const char*>(kMagic), kMagicSize);
  const std::pair<char, const std::string*> fields[] = {{'a', &header.design},
                                                        {'b', &header.part},
                                                        {'c', &header.date},
                                                        {'d', &header.time}};
  for (const auto& [key, text] : fields) {
    // A length field holds no more than 65,535 bytes, the NUL included.
    const size_t size = std::min<size_t>(text->size(), 0xfffe);
    out.push_back(key);
    // The length counts the NUL: "abc" is written with length 4.
    PutBigEndian(&out, size + 1, 2);
    out.append(*text, 0, size);
    out.push_back('\0');
  }
  out.push_back('e');
  PutBigEndian(&out, stream.size(), 4);
  out.append(stream.begin(), stream.end());
  return out;
}

}  // namespace formats
