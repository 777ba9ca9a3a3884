#ifndef FORMATS_RAWBITS_H_
#define FORMATS_RAWBITS_H_

#include <cstdint>
#include <string_view>

#include "common/byte_order.h"
#include "common/text_reader.h"

namespace formats {

/// One bit character of a rawbits file: its position (0 is the first of the
/// dummy bits), its value and where its character stands.
struct BitChar {
  uint64_t position = 0;
  int value = 0;
  uint64_t line = 0;    ///< from 1
  uint64_t column = 0;  ///< from 1, carriage returns not counted
  uint64_t offset = 0;  ///< byte offset of the character in the file
};

/// Where the dummy bits of a rawbits file stand: the line and column of
/// their first character, and the offset of each of the eight.
struct DummyRun {
  uint64_t line = 0;
  uint64_t column = 0;
  uint64_t offsets[8] = {};
  /// The line and column of the character behind the run.
  uint64_t next_line = 1;
  uint64_t next_column = 0;
};

/// Reads up to and through the first run of eight '1' characters, the
/// dummy bits (any other character, a line end too, breaks a run), and
/// stops right behind it. False when the data ends first. |run|, when
/// given, learns where the run stands.
bool FindDummyBits(common::TextReader& reader, DummyRun* run = nullptr);

/// The bit characters of a rawbits file, numbered as talven and quendar
/// number them: from the dummy bits, every later '0' or '1'.
class RawbitsPositions {
 public:
  explicit RawbitsPositions(common::TextReader& reader) : reader_(reader) {}

  /// Passes over the text before the dummy bits. False when there are none.
  bool FindDummyBits();
  /// Every remaining bit, the dummy bits first, into |sink|. For a group
  /// of eight plain bit characters ahead (as one number, the first in the
  /// low byte), the sink's Skippable(group) tells how many of the next bits
  /// it need not see one by one; when that covers the group it goes to
  /// Skip(8), and every other bit to Add(bit). Fast where a sink looks at
  /// few bits.
  template <typename Sink>
  void ReadAll(Sink& sink) {
    BitChar bit;
    while (pending_dummy_ < 8 && Next(&bit)) {
      last_line_ = bit.line;
      last_column_ = bit.column;
      sink.Add(bit);
    }
    for (;;) {
      const std::string_view run = reader_.PeekPlain();
      if (run.empty()) break;
      const uint64_t start = reader_.offset();
      const char* p = run.data();
      const char* const end = p + run.size();
      while (p != end) {
        if (end - p >= 8) {
          const uint64_t chars = common::LoadLittleEndian64(p);
          if ((chars & 0xfefefefefefefefeull) == 0x3030303030303030ull &&
              sink.Skippable(chars) >= 8) {
            sink.Skip(8);
            next_position_ += 8;
            column_ += 8;
            last_line_ = line_;
            last_column_ = column_;
            p += 8;
            continue;
          }
        }
        const char c = *p++;
        ++column_;
        if (c == '0' || c == '1') {
          bit.position = next_position_++;
          bit.value = c - '0';
          bit.line = line_;
          bit.column = column_;
          bit.offset = start + static_cast<uint64_t>(p - 1 - run.data());
          last_line_ = line_;
          last_column_ = column_;
          sink.Add(bit);
        } else if (c == '\n') {
          ++line_;
          column_ = 0;
        }
      }
      reader_.Skip(run.size());
    }
  }

  /// The next bit character, the dummy bits first; false at the end.
  bool Next(BitChar* bit) {
    if (pending_dummy_ < 8) {
      bit->position = static_cast<uint64_t>(pending_dummy_);
      bit->value = 1;
      bit->line = dummy_.line;
      bit->column = dummy_.column + static_cast<uint64_t>(pending_dummy_);
      bit->offset = dummy_.offsets[pending_dummy_];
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
  /// The line and column of the last bit that ReadAll() read.
  uint64_t last_line() const { return last_line_; }
  uint64_t last_column() const { return last_column_; }

 private:
  common::TextReader& reader_;
  DummyRun dummy_;
  int pending_dummy_ = 8;
  uint64_t next_position_ = 8;
  uint64_t line_ = 1;
  uint64_t column_ = 0;
  uint64_t last_line_ = 0;
  uint64_t last_column_ = 0;
};

}  // namespace formats

#endif  // FORMATS_RAWBITS_H_
