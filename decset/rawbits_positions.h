#ifndef DECSET_RAWBITS_POSITIONS_H_
#define DECSET_RAWBITS_POSITIONS_H_

#include <cstdint>

#include "common/text_reader.h"

namespace decset {

/// One bit character of a rawbits file: its position (0 is the first of the
/// dummy bits), its value and where its character stands.
struct BitChar {
  uint64_t position = 0;
  int value = 0;
  uint64_t line = 0;    ///< from 1
  uint64_t column = 0;  ///< from 1, carriage returns not counted
  uint64_t offset = 0;  ///< byte offset of the character in the file
};

/// The bit characters of a rawbits file, numbered as talven and quendar
/// number them: from the first run of eight '1' characters (any other
/// character, a line end too, breaks a run), every later '0' or '1'.
class RawbitsPositions {
 public:
  explicit RawbitsPositions(common::TextReader& reader) : reader_(reader) {}

  /// Passes over the text before the dummy bits. False when there are none.
  bool FindDummyBits();
  /// The next bit character, the dummy bits first; false at the end.
  bool Next(BitChar* bit) {
    if (pending_dummy_ < 8) {
      *bit = dummy_;
      bit->position = pending_dummy_;
      bit->column += pending_dummy_;
      bit->offset = dummy_offsets_[pending_dummy_];
      ++pending_dummy_;
      return true;
    }
    for (;;) {
      const int c = reader_.Getc();
      if (c == common::TextReader::kEof) return false;
      ++column_;
      if (c == '0' || c == '1') {
        bit->position = next_position_++;
        bit->value = c - '0';
        bit->line = line_;
        bit->column = column_;
        bit->offset = reader_.offset() - 1;
        return true;
      }
      if (c == '\n') {
        ++line_;
        column_ = 0;
      }
    }
  }
 private:
  common::TextReader& reader_;
  BitChar dummy_;  // the first dummy bit
  uint64_t dummy_offsets_[8] = {};
  int pending_dummy_ = 8;
  uint64_t next_position_ = 8;
  uint64_t line_ = 1;
  uint64_t column_ = 0;
};

}  // namespace decset

#endif  // DECSET_RAWBITS_POSITIONS_H_
