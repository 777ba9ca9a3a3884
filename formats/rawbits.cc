#include "formats/rawbits.h"

#include "formats/line_end.h"

namespace formats {

bool FindDummyBits(common::TextReader& reader, DummyRun* where) {
  int count = 0;
  for (;;) {
    const int c = reader.Getc();
    if (c == common::TextReader::kEof) return false;
    count = c == '1' ? count + 1 : 0;
    if (where != nullptr && count > 0) {
      where->offsets[count - 1] = reader.offset() - 1;
      // Where a run starts; its block may be gone when the run is whole.
      if (count == 1) {
        const common::TextReader::TextPlace place =
            reader.PlaceOf(reader.offset() - 1);
        where->line = place.line;
        where->column = place.column;
      }
    }
    if (count == xc4000::kDummyBits) return true;
  }
}

bool RawbitsPositions::FindDummyBits() {
  if (!formats::FindDummyBits(reader_, &dummy_)) return false;
  pending_dummy_ = 0;
  return true;
}

void WriteRawbits(const std::vector<std::string>& head,
                  const std::vector<uint8_t>& stream, uint64_t bits,
                  uint64_t first_line, uint64_t line_bits, std::string* out) {
  // A head line that holds the dummy bits would be read as the stream's.
  const std::string dummy_bits(xc4000::kDummyBits, '1');
  for (const std::string& line : head) {
    if (line.find(dummy_bits) != std::string::npos) continue;
    *out += line;
    AppendLineEnd(out);
  }
  out->reserve(out->size() + bits + 2 * (bits / line_bits + 2));
  uint64_t in_line = 0;
  uint64_t line_end = first_line;
  for (uint64_t i = 0; i < bits; ++i) {
    out->push_back(static_cast<char>('0' + (stream[i / 8] >> (7 - i % 8) & 1)));
    if (++in_line == line_end || i + 1 == bits) {
      AppendLineEnd(out);
      in_line = 0;
      line_end = line_bits;
    }
  }
}

}  // namespace formats
