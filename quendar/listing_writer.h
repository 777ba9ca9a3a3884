#ifndef QUENDAR_LISTING_WRITER_H_
#define QUENDAR_LISTING_WRITER_H_

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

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
  /// The three bytes of |count|, high first, and ";Hex code number ".
  void WriteByteCount(int32_t count);
  /// Opens the first data line with the dummy-bit value 0ffH.
  void OpenFirstLine();
  /// One value read from the bitstream.
  void WriteValue(int32_t value) { WriteValues(&value, 1); }
  /// Several values in a row, with the line kept in registers; a complete
  /// line of eight is built straight in the writer's block.
  void WriteValues(const int32_t* values, size_t n) {
    char* end = end_;
    int32_t count = count_;
    for (size_t i = 0; i < n; ++i) {
      if (count == 0 && n - i >= 8 && fast_lines_) {
        i += WriteWholeLine(values + i) - 1;
        continue;
      }
      if (count >= 1 && count < 7 && static_cast<uint32_t>(values[i]) < 256) {
        std::memcpy(end, continuations_[values[i]], 8);
        end += 6;
        ++count;
        continue;
      }
      end_ = end;
      count_ = count;
      WriteValueAtLineEdge(values[i]);
      end = end_;
      count = count_;
    }
    end_ = end;
    count_ = count;
  }
  /// Ends a partial last line and writes the checksum trailer.
  void WriteTrailer(const std::string& path, int32_t sum);

 private:
  void AppendOpening(int32_t value);
  void Append(std::string_view text);
  void WriteValueAtLineEdge(int32_t value);
  /// A complete data line of eight byte values, built straight in the
  /// writer's block; returns 8.
  size_t WriteWholeLine(const int32_t* values);
  void FlushLine();

  common::TextWriter& fpo_;
  // ", " and the literal of each byte value, padded to eight for the copy:
  // the texts of all 256 values prepared once.
  char continuations_[256][8];
  std::string opening_;           // what stands before a line's first literal
  std::unique_ptr<char[]> line_;  // room for one line with its end
  char* end_;
  bool plain_ins_;      // the directive holds no newline of its own
  bool fast_lines_;     // and is short enough for WriteWholeLine()
  int32_t count_ = 0;   // values on the current line
  int32_t offset_ = 0;  // of the current line's first value
};

}  // namespace quendar

#endif  // QUENDAR_LISTING_WRITER_H_
