/*
 * Reads and writes a stream as hex digits without records: the reader hands each unbroken run of
 * characters to a PromImageBuilder, which gathers the image, and the writer puts out 16 bytes a
 * line.
 */
#include "formats/hex_digits.h"

#include <algorithm>

#include "formats/line_end.h"

namespace formats {

PromImage ReadHexDigits(std::string_view bytes, const std::string& file,
                        bool places) {
  PromImageBuilder image(file, places);
  ForEachPromLine(bytes, [&](const PromLine& line) {
    const RecordFields fields(line, file);
    for (size_t at = 0; at < line.text.size();) {
      const char c = line.text[at];
      if (c == ' ' || c == '\t') {
        ++at;
        continue;
      }
      // A run ends only at a space, a tab or the line's end, so characters that are no digits
      // reach BareDigits() too.
      size_t end = at;
      while (end < line.text.size() && line.text[end] != ' ' &&
             line.text[end] != '\t') {
        ++end;
      }
      image.BareDigits(fields, at, end - at);
      at = end;
    }
  });
  return image.Finish("no hex digits");
}

void WriteHexDigits(const std::vector<uint8_t>& data, std::string* out) {
  // Sixteen bytes make 32 digits and two line-end characters, 34 a line; the + 1 covers a last
  // line that is not full.
  out->reserve(out->size() + (data.size() / 16 + 1) * 34);
  for (size_t at = 0; at < data.size(); at += 16) {
    const size_t end = std::min<size_t>(at + 16, data.size());
    for (size_t i = at; i < end; ++i) AppendHex(out, data[i], 2);
    AppendLineEnd(out);
  }
}

}  // namespace formats
