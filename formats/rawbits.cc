/*
 * Finds the run of eight 1 characters at which the bits of a rawbits text begin, and writes such a
 * text from packed bits. RawbitsPositions wraps the search, so that its Next() or ReadAll() hands
 * out the eight found bits before the rest. The writer drops head lines at which the same search
 * would stop too early.
 */
#include "formats/rawbits.h"

#include "formats/line_end.h"

namespace formats {

DummySearch FindDummyBits(common::TextReader& reader, uint64_t limit,
                          DummyRun* where) {
  const uint64_t start = reader.offset();
  int count = 0;
  for (;;) {
    const int c = reader.Getc();
    if (c == common::TextReader::kEof) return DummySearch::kAbsent;
    // The offset already counts the character just read, so a run whose eighth 1 is byte |limit|
    // is still found.
    if (reader.offset() - start > limit) return DummySearch::kGaveUp;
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
    if (count == xc4000::kDummyBits) return DummySearch::kFound;
  }
}

DummySearch RawbitsPositions::FindDummyBits(uint64_t limit) {
  const DummySearch search = formats::FindDummyBits(reader_, limit, &dummy_);
  // Until this is reset, pending_dummy_ equals kDummyBits and Next() has no dummy bits to hand
  // out.
  if (search == DummySearch::kFound) pending_dummy_ = 0;
  return search;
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
  // Two more characters a line; |line_bits| must not be 0.
  out->reserve(out->size() + bits + 2 * (bits / line_bits + 2));
  uint64_t in_line = 0;
  uint64_t line_end = first_line;
  for (uint64_t i = 0; i < bits; ++i) {
    // Bit 10, for example, is byte 1 shifted right by 5.
    out->push_back(static_cast<char>('0' + (stream[i / 8] >> (7 - i % 8) & 1)));
    if (++in_line == line_end || i + 1 == bits) {
      AppendLineEnd(out);
      in_line = 0;
      line_end = line_bits;
    }
  }
}

}  // namespace formats
