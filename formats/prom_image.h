#ifndef FORMATS_PROM_IMAGE_H_
#define FORMATS_PROM_IMAGE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/place.h"

namespace formats {

/// Data digits that stand side by side on one line of a PROM file.
struct DigitRun {
  uint64_t offset = 0;  ///< of the first digit in the file
  uint64_t first = 0;   ///< its first digit among the image's: byte i has
                        ///< the digits 2i and 2i + 1
  uint32_t line = 0;
  uint32_t column = 0;
  uint32_t digits = 0;
  uint32_t record = 0;  ///< the record it belongs to, kNoRecord for none
};

constexpr uint32_t kNoRecord = ~uint32_t{0};

/// A record's text: from its mark to its line end, carriage returns and
/// line feed not included.
struct PromRecord {
  uint64_t offset = 0;
  uint32_t size = 0;
};

/// The bytes a PROM file holds, from its lowest address on without a gap,
/// and where the digits of each stand.
struct PromImage {
  std::vector<uint8_t> data;
  uint64_t address = 0;  ///< of data[0]
  std::vector<DigitRun> runs;
  std::vector<PromRecord> records;

  /// Where digit |digit| stands: its offset, line and column, and its run.
  struct DigitPlace {
    uint64_t offset = 0;
    uint64_t line = 0;
    uint64_t column = 0;
    uint32_t record = kNoRecord;
  };
  DigitPlace PlaceOfDigit(uint64_t digit) const;
};

/// One line of a PROM file's text, as the DOS text rules give it: a
/// Ctrl-Z ends the text, carriage returns at the line's end are dropped.
struct PromLine {
  std::string_view text;  ///< blanks before and behind not included
  uint64_t offset = 0;    ///< of its first character in the file
  uint64_t number = 0;    ///< from 1
  uint64_t column = 1;    ///< of its first character
};

/// Calls |each| for every line of |bytes| that is not blank.
template <typename Each>
void ForEachPromLine(std::string_view bytes, Each each) {
  const std::string_view text = bytes.substr(0, bytes.find('\x1a'));
  uint64_t number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    ++number;
    while (!line.empty() &&
           (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    size_t lead = 0;
    while (lead < line.size() && (line[lead] == ' ' || line[lead] == '\t')) {
      ++lead;
    }
    if (lead < line.size()) {
      each(PromLine{line.substr(lead), at + lead, number, lead + 1});
    }
    at = end + 1;
  }
}

/// The hex fields of one record, read with their places for messages.
class RecordFields {
 public:
  RecordFields(const PromLine& line, const std::string& file)
      : line_(line), file_(file) {}

  /// The place of the character at |index| of the record.
  Place At(size_t index) const {
    return {file_, line_.number, line_.column + index};
  }
  /// The value of the |digits| hex digits from |index| on; throws a
  /// FormatError at the first that is none, or where the record ends.
  uint64_t Hex(size_t index, size_t digits) const;
  /// The |count| bytes whose digits stand from |index| on, into |bytes|;
  /// throws as Hex() does.
  void Bytes(size_t index, size_t count, uint8_t* bytes) const;
  /// Every character from |from| up to |to| a hex digit; throws as Hex()
  /// does at the first that is none.
  void CheckDigits(size_t from, size_t to) const;
  /// The record's checksum |found| must be |needed|.
  void CheckSum(size_t index, unsigned found, unsigned needed) const;
  /// The record must be |length| characters long, as its byte count |count|
  /// makes it: where it is shorter, the missing digit is named; where it is
  /// longer, the first character past the count.
  void CheckLength(size_t length, size_t count) const;
  [[noreturn]] void Fail(size_t index, const std::string& text) const;

  const PromLine& line() const { return line_; }
  size_t size() const { return line_.text.size(); }

 private:
  PromLine line_;
  const std::string& file_;
};

/// Calls |each| with the fields of every record of |bytes|, a PROM file
/// named |file|; |each| returns true for the end record, behind which no
/// record may stand.
template <typename Each>
void ForEachRecord(std::string_view bytes, const std::string& file, Each each) {
  bool ended = false;
  ForEachPromLine(bytes, [&](const PromLine& line) {
    const RecordFields fields(line, file);
    if (ended) fields.Fail(0, "a record behind the end record");
    ended = each(fields);
  });
}

/// Builds a PromImage from data records in the order of the file: the
/// first sets the image's address, every later one must start where the
/// one before ended.
class PromImageBuilder {
 public:
  /// Without |places|, only the data is kept, and where the first records
  /// and their digits stand (those of a header): for a conversion, which
  /// needs no more.
  explicit PromImageBuilder(const std::string& file, bool places = true)
      : file_(file), places_(places) {}

  /// A record, kept so that its checksum can be made anew.
  void Record(const PromLine& line);
  /// The |count| data bytes of the last record, at |address|, their digits
  /// from index |index| of the record on; |bytes| their values.
  void Data(const RecordFields& fields, uint64_t address, size_t index,
            const uint8_t* bytes, size_t count);
  /// |count| digits of bare hex side by side from |index| of a line.
  void BareDigits(const RecordFields& fields, size_t index, size_t count);
  /// The image; a FormatError |no_data| at the file when it holds no byte,
  /// or when bare hex ends in the middle of a byte.
  PromImage Finish(const std::string& no_data);

 private:
  const std::string& file_;
  bool places_;
  PromImage image_;
  bool any_ = false;
  uint64_t next_address_ = 0;
  uint64_t bare_digits_ = 0;
};

/// The hex value of a digit, -1 for a character that is none.
inline int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
/// Appends |value| as |digits| upper-case hex digits.
void AppendHex(std::string* out, uint64_t value, int digits);
/// Puts |value| as |digits| upper-case hex digits in place of those that
/// stand in |text| from |at| on.
void PutHex(std::string* text, size_t at, uint64_t value, int digits);
/// The sum of the values of the hex digits |digits| (hex digits only).
unsigned HexDigitSum(std::string_view digits);
/// The checksum byte whose digits stand at |at| in |record| made anew: the
/// checksum |sum| of the bytes whose digits (hex digits only) stand from
/// |from| up to |at|.
void RenewChecksum(std::string* record, size_t from, size_t at,
                   uint8_t (*sum)(const uint8_t* bytes, size_t count));
/// "0x7E": a byte for messages.
std::string HexByte(unsigned value);

}  // namespace formats

#endif  // FORMATS_PROM_IMAGE_H_
