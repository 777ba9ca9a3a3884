#ifndef QUENDAR_LISTING_WRITER_H_
#define QUENDAR_LISTING_WRITER_H_

#include <cstdint>
#include <string>

#include "common/text_writer.h"

namespace quendar {

/// Writes the assembler listing: header block, byte-count line, data lines
/// of eight values (an offset comment on every second one), trailer.
class ListingWriter {
 public:
  /// |ins| opens the byte-count line and every data line ("DB" or the
  /// directive given on the command line).
  ListingWriter(common::TextWriter& fpo, std::string ins);

  /// The seven header lines; |timestamp| carries its own newline.
  void WriteHeader(const std::string& input, const std::string& path,
                   const std::string& timestamp);
  /// The three bytes of |count|, high first, and ";Hex code number ".
  void WriteByteCount(int32_t count);
  /// Opens the first data line with the dummy-bit value 0ffH.
  void OpenFirstLine();
  /// One value read from the bitstream.
  void WriteValue(int32_t value);
  /// Ends a partial last line and writes the checksum trailer.
  void WriteTrailer(const std::string& path, int32_t sum);

 private:
  void AppendOpening(int32_t value);

  common::TextWriter& fpo_;
  std::string ins_;
  std::string line_;
  int32_t count_ = 0;   // values on the current line
  int32_t offset_ = 0;  // of the current line's first value
};

}  // namespace quendar

#endif  // QUENDAR_LISTING_WRITER_H_
