#include "formats/rawbits.h"

namespace formats {

bool FindDummyBits(common::TextReader& reader, DummyRun* where) {
  DummyRun ignored;
  DummyRun& run = where != nullptr ? *where : ignored;
  int count = 0;
  uint64_t line = 1;
  uint64_t column = 0;
  for (;;) {
    const int c = reader.Getc();
    if (c == common::TextReader::kEof) return false;
    ++column;
    run.offsets[count % 8] = reader.offset() - 1;
    count = c == '1' ? count + 1 : 0;
    if (count == 8) break;
    if (c == '\n') {
      ++line;
      column = 0;
    }
  }
  // The run lies on one line: a line end breaks it.
  run.line = line;
  run.column = column - 7;
  run.next_line = line;
  run.next_column = column;
  return true;
}

bool RawbitsPositions::FindDummyBits() {
  if (!formats::FindDummyBits(reader_, &dummy_)) return false;
  line_ = dummy_.next_line;
  column_ = dummy_.next_column;
  pending_dummy_ = 0;
  return true;
}

}  // namespace formats
