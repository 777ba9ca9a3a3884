#include "decset/rawbits_positions.h"

namespace decset {

bool RawbitsPositions::FindDummyBits() {
  int run = 0;
  for (;;) {
    const int c = reader_.Getc();
    if (c == common::TextReader::kEof) return false;
    ++column_;
    dummy_offsets_[run % 8] = reader_.offset() - 1;
    run = c == '1' ? run + 1 : 0;
    if (run == 8) break;
    if (c == '\n') {
      ++line_;
      column_ = 0;
    }
  }
  // The run lies on one line: a line end breaks it.
  dummy_.value = 1;
  dummy_.line = line_;
  dummy_.column = column_ - 7;
  pending_dummy_ = 0;
  return true;
}

}  // namespace decset
