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

/// One line of a PROM file's text, as the DOS text rules give it: a Ctrl-Z
/// ends the text, carriage returns at the line's end are dropped. A UTF-8
/// byte-order mark before the text is passed over (its first line's
/// columns count from the character behind it), and a carriage return
/// alone ends a line, as old Mac line ends have it: a line ends at a line
/// feed, or at a carriage return behind which, before the next line feed
/// or the text's end, stands a character that is no carriage return or
/// blank (so CR LF, and CR CR LF, stay one line end).
struct PromLine {
  std::string_view text;  ///< blanks before and behind not included
  uint64_t offset = 0;    ///< of its first character in the file
  uint64_t number = 0;    ///< from 1
  uint64_t column = 1;    ///< of its first character
};

/// The lines of a PROM file's text one after another, blank ones passed
/// over (but counted).
class PromLines {
 public:
  explicit PromLines(std::string_view bytes);
  /// The next line that is not blank into |line|; false past the last.
  bool Next(PromLine* line);

 private:
  std::string_view text_;  // up to a Ctrl-Z
  size_t at_ = 0;          // where the next line starts
  size_t feed_ = 0;        // the first line feed at or behind at_, or the end
  uint64_t number_ = 0;    // of the last line
};

/// Calls |each| for every line of |bytes| that is not blank.
template <typename Each>
void ForEachPromLine(std::string_view bytes, Each each) {
  PromLines lines(bytes);
  PromLine line;
  while (lines.Next(&line)) each(static_cast<const PromLine&>(line));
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
  /// The byte count |count|, whose digits stand at |index|, must be
  /// |needed|, as the record's type fixes it; |rule| says so ("an end
  /// record holds no data") in the message.
  void FixedCount(size_t index, size_t count, size_t needed,
                  const std::string& rule) const;
  /// The |digits| digits from |index| on must be zeros; |field| names them
  /// in the message.
  void ZeroField(size_t index, size_t digits, const std::string& field) const;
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
  /// from index |index| of the record on; |bytes| their values. Addresses
  /// have 32 bits, as in srec_cat: a record that runs past 0xFFFFFFFF goes
  /// on at 0, where the data before it does not end.
  void Data(const RecordFields& fields, uint64_t address, size_t index,
            const uint8_t* bytes, size_t count);
  /// As Data(), for a record whose offsets wrap at |span|: byte i stands at
  /// |base| + (|offset| + i) mod |span| (an Intel HEX record under an
  /// extended segment address goes on at the start of its 64 KiB segment).
  void WrappedData(const RecordFields& fields, uint64_t base, uint64_t offset,
                   uint64_t span, size_t index, const uint8_t* bytes,
                   size_t count);
  /// |count| digits of bare hex side by side from |index| of a line.
  void BareDigits(const RecordFields& fields, size_t index, size_t count);
  /// The image; a FormatError |no_data| at the file when it holds no byte,
  /// or when bare hex ends in the middle of a byte.
  PromImage Finish(const std::string& no_data);

 private:
  // |count| bytes at |address|, which must go on where the data before
  // them ended.
  void Run(const RecordFields& fields, uint64_t address, size_t index,
           const uint8_t* bytes, size_t count);

  const std::string& file_;
  bool places_;
  PromImage image_;
  bool any_ = false;
  uint64_t next_address_ = 0;
  uint64_t bare_digits_ = 0;
  uint64_t records_ = 0;      // Record() calls
  uint64_t data_record_ = 0;  // the one the last run of data belongs to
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
