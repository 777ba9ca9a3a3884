#ifndef QUENDAR_LISTING_WRITER_H_
#define QUENDAR_LISTING_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/text_writer.h"

namespace quendar {

/// Writes the assembler listing: header block, byte-count line, data lines
/// of eight values (an offset comment on every second one), trailer.
class ListingWriter {
 public:
  /// |ins| opens the byte-count line and every data line ("DB" or the
  /// directive given on the command line).
  ListingWriter(common::TextWriter& fpo, const std::string& ins);

  /// The seven header lines; |timestamp| carries its own newline.
  void WriteHeader(const std::string& input, const std::string& path,
                   const std::string& timestamp);
  /// The three bytes of |count| (at most 0x200000), high first, and
  /// ";Hex code number ".
  void WriteByteCount(int32_t count);
  /// Opens the first data line with the dummy-bit value 0ffH.
  void OpenFirstLine();
  /// One value read from the bitstream, 0 to 255.
  void WriteValue(int32_t value);
  /// Values in a row, as WriteValue() on each; whole lines of eight are
  /// built straight in the writer's block.
  void WriteValues(const int32_t* values, size_t n) {
    for (size_t i = 0; i < n;) {
      if (count_ == 0 && fast_lines_ && n - i >= 8) {
        WriteWholeLine(values + i);
        i += 8;
      } else {
        WriteValue(values[i++]);
      }
    }
  }
  /// Ends a partial last line and writes the checksum trailer.
  void WriteTrailer(const std::string& path, int32_t sum);

 private:
  void WriteWholeLine(const int32_t* values);
  char* PutOpening(char* p) const;

  common::TextWriter& fpo_;
  std::string opening_;  // what stands before a line's first literal
  bool fast_lines_;      // the directive holds no newline of its own
  // ", " and the literal of each byte value, padded to eight for the copy.
  char continuations_[256][8];
  // The current line while it is not whole.
  std::unique_ptr<char[]> line_;
  char* line_end_;
  int count_ = 0;       // values on the current line
  int64_t offset_ = 0;  // of the current line's first value
};

}  // namespace quendar

#endif  // QUENDAR_LISTING_WRITER_H_
