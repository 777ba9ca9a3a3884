#ifndef FORMATS_EBP_READER_H_
#define FORMATS_EBP_READER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "common/text_reader.h"
#include "xc4000/decoder_bits.h"

namespace formats {

/// One DB line of a record block: the three bytes and where the bit lies.
struct EbpBit {
  int high = 0;
  int low = 0;
  int third = 0;
  uint64_t line = 0;  ///< of the .ebp
  /// (high * 256 + low) * 8 + bit offset: the bit's position.
  uint64_t position() const { return xc4000::PositionOf(high, low, third); }
};

/// A record block: the two bits of one decoder connection.
struct EbpEntry {
  std::string signal;
  std::string label;  ///< the last label before it, or empty
  xc4000::Driver driver = xc4000::Driver::kIo1;
  EbpBit bit0;
  EbpBit bit1;
};

struct EbpTable {
  std::string device;  ///< "XC4003" or "XC4005", as the header names it
  std::vector<EbpEntry> entries;
};

/// Reads an .ebp file as talven writes it or a person has edited it, one
/// record block at a time, so that a reader may stop at a bound of its own.
/// Throws a FormatError naming |file| and the line for anything else.
class EbpReader {
 public:
  EbpReader(common::TextReader& reader, const std::string& file);

  /// The next record block into |entry|; false at the end of the file,
  /// which must have had its device line by then.
  bool Next(EbpEntry* entry);

  /// "XC4003" or "XC4005", as the header names it; empty before its line.
  const std::string& device() const { return device_; }

 private:
  common::TextReader& reader_;
  std::string file_;
  std::string device_;
  std::string label_;
  std::string text_;  // the line read
  uint64_t number_ = 0;
};

/// The whole table, read by an EbpReader.
EbpTable ReadEbp(common::TextReader& reader, const std::string& file);

}  // namespace formats

#endif  // FORMATS_EBP_READER_H_
