#include "formats/rawbits.h"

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
    if (count == 8) return true;
  }
}

bool RawbitsPositions::FindDummyBits() {
  if (!formats::FindDummyBits(reader_, &dummy_)) return false;
  pending_dummy_ = 0;
  return true;
}

}  // namespace formats
