/*
 * Turns the lines of a PROM text file into one gapless block of bytes, with runs that lead from a
 * digit of the data back to its place in the text. PromLines hands out the lines that are not
 * blank; a format's reader, such as ReadIntelHex, checks and decodes each through RecordFields,
 * which throws FormatError on a fault, and passes the bytes to PromImageBuilder. The builder needs
 * Record before the data of each record, since the run's record index and the test for wrapped
 * addresses rest on it. Finish comes last and gives the image away.
 */
#include "formats/prom_image.h"

#include <algorithm>
#include <cstring>

#include "common/hex_digits.h"
#include "formats/byte_order_mark.h"

namespace formats {

namespace {

// Without all places, those of the first records are kept: a header's
// bits stand there, and a conversion names their places.
constexpr size_t kFirstPlaces = 16;

// Each character's digit value, 0xff for one that is none.
struct DigitTable {
  uint8_t value[256];
  DigitTable() {
    for (int c = 0; c < 256; ++c) {
      const int v = HexValue(static_cast<char>(c));
      value[c] = v < 0 ? 0xff : static_cast<uint8_t>(v);
    }
  }
};
// Filled at run time by its constructor, so static initialisers elsewhere must not count on it:
// until then it may hold zeros, which read as valid digits.
const DigitTable kDigitTable;

}  // namespace

// The text ends before the first 0x1A byte. A byte order mark is stepped over, not cut off, so
// that offsets still count from the file's first byte.
PromLines::PromLines(std::string_view bytes)
    : text_(bytes.substr(0, bytes.find('\x1a'))),
      at_(bytes.size() - PastUtf8Bom(bytes).size()) {
  feed_ = std::min(text_.find('\n', at_), text_.size());
}

bool PromLines::Next(PromLine* line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (at_ < text_.size()) {
    // The line feed found is kept until at_ has passed it: a long text with lone carriage returns
    // would otherwise be searched to its end again for each line.
    if (feed_ < at_) feed_ = std::min(text_.find('\n', at_), text_.size());
    size_t end = feed_;
    size_t next = feed_ + 1;
    // The blank lines that carriage returns end behind this one.
    uint64_t blank_lines = 0;
    const void* cr = std::memchr(text_.data() + at_, '\r', feed_ - at_);
    if (cr != nullptr) {
      const size_t r =
          static_cast<size_t>(static_cast<const char*>(cr) - text_.data());
      // Returns and blanks up to the line feed are dropped; one that some
      // other character follows ends the line, and so does each return
      // behind it before that character.
      size_t last = r;
      uint64_t returns = 0;
      size_t q = r;
      for (; q < feed_ && (text_[q] == '\r' || blank(text_[q])); ++q) {
        if (text_[q] == '\r') {
          last = q;
          ++returns;
        }
      }
      // Only when another character follows before the line feed do the returns end lines;
      // otherwise the trimming below removes them.
      if (q < feed_) {
        end = r;
        next = last + 1;
        blank_lines = returns - 1;
      }
    }
    std::string_view text = text_.substr(at_, end - at_);
    const size_t start = at_;
    at_ = next;
    const uint64_t number = ++number_;
    number_ += blank_lines;
    while (!text.empty() && (text.back() == '\r' || blank(text.back()))) {
      text.remove_suffix(1);
    }
    size_t lead = 0;
    while (lead < text.size() && blank(text[lead])) ++lead;
    if (lead < text.size()) {
      *line = PromLine{text.substr(lead), start + lead, number, lead + 1};
      return true;
    }
  }
  return false;
}

void AppendHex(std::string* out, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out->push_back(common::kUpperHexDigits[value >> (4 * i) & 0xf]);
  }
}

// Overwrites digits in place and does not lengthen the text: the caller makes sure that at +
// digits lies within it.
void PutHex(std::string* text, size_t at, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    (*text)[at++] = common::kUpperHexDigits[value >> (4 * i) & 0xf];
  }
}

// Expects digits already checked: a character that is none adds 255 to the sum.
unsigned HexDigitSum(std::string_view digits) {
  unsigned sum = 0;
  for (char c : digits) sum += kDigitTable.value[static_cast<unsigned char>(c)];
  return sum;
}

// The bytes are the digit pairs from |from| up to |at|, where the checksum's two digits stand. For
// ":0100000041BE" with from 1 and at 11, five bytes sum to 0x42, and IntelHexChecksum gives BE. A
// record too short or too long for this stays as it was.
void RenewChecksum(std::string* record, size_t from, size_t at,
                   uint8_t (*sum)(const uint8_t* bytes, size_t count)) {
  // A record's byte count is one byte: it holds no more.
  uint8_t bytes[256 + 8];
  if (at + 2 > record->size() || from > at || at - from > 2 * sizeof bytes) {
    return;
  }
  const std::string& text = *record;
  for (size_t i = from; i + 1 < at; i += 2) {
    bytes[(i - from) / 2] =
        static_cast<uint8_t>(HexValue(text[i]) << 4 | HexValue(text[i + 1]));
  }
  PutHex(record, at, sum(bytes, (at - from) / 2), 2);
}

std::string HexByte(unsigned value) {
  std::string text = "0x";
  AppendHex(&text, value & 0xff, 2);
  return text;
}

namespace {

// "'X' is no hex digit", or for a byte that shows as no character "the byte
// 0x00 is no hex digit". Made in one string, without temporaries: the
// WebAssembly build's code for the cleanups of two branches of temporaries
// came out in one of two orders from one compile to the next.
std::string NoHexDigit(unsigned char c) {
  std::string text;
  if (c >= 0x20 && c < 0x7f) {
    text = "'";
    text += static_cast<char>(c);
    text += "' is no hex digit";
  } else {
    text = "the byte 0x";
    AppendHex(&text, c, 2);
    text += " is no hex digit";
  }
  return text;
}

}  // namespace

// Runs are stored in rising order of their first digit, so the run wanted is the one before the
// first that starts behind |digit|. With runs starting at 0 and 32, digit 35 is the fourth
// character of the second.
PromImage::DigitPlace PromImage::PlaceOfDigit(uint64_t digit) const {
  const auto run = std::upper_bound(
      runs.begin(), runs.end(), digit,
      [](uint64_t d, const DigitRun& r) { return d < r.first; });
  if (run == runs.begin()) return {};
  const DigitRun& r = *(run - 1);
  const uint64_t in = digit - r.first;
  return {r.offset + in, r.line, r.column + in, r.record};
}

// Goes character by character so that the error points at the very one at fault. The value has
// room for 16 digits.
uint64_t RecordFields::Hex(size_t index, size_t digits) const {
  uint64_t value = 0;
  for (size_t i = index; i < index + digits; ++i) {
    if (i >= line_.text.size()) Fail(i, "record cut short");
    const int v = HexValue(line_.text[i]);
    if (v < 0) Fail(i, NoHexDigit(static_cast<unsigned char>(line_.text[i])));
    value = value << 4 | static_cast<unsigned>(v);
  }
  return value;
}

// Decodes without a test per digit and leaves errors to Hex, which reads the same stretch again
// and throws at the first fault.
void RecordFields::Bytes(size_t index, size_t count, uint8_t* bytes) const {
  const std::string_view text = line_.text;
  // Hex must throw here, as the stretch runs past the text; the loop below relies on that for its
  // bounds.
  if (index + 2 * count > text.size()) Hex(index, 2 * count);
  const unsigned char* p =
      reinterpret_cast<const unsigned char*>(text.data()) + index;
  unsigned bad = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t high = kDigitTable.value[p[2 * i]];
    const uint8_t low = kDigitTable.value[p[2 * i + 1]];
    bad |= high | low;
    bytes[i] = static_cast<uint8_t>(high << 4 | (low & 0xf));
  }
  // A character that is no digit has its bits above the four set.
  if (bad > 0xf) Hex(index, 2 * count);
}

// Does not test |to| against the text's length, so the caller has to have checked that first.
void RecordFields::CheckDigits(size_t from, size_t to) const {
  const unsigned char* p =
      reinterpret_cast<const unsigned char*>(line_.text.data());
  for (size_t i = from; i < to; ++i) {
    if (kDigitTable.value[p[i]] > 0xf) Hex(i, 1);
  }
}

void RecordFields::CheckLength(size_t length, size_t count) const {
  // Reading one digit at the end makes Hex raise its "record cut short" there.
  if (size() < length) Hex(size(), 1);
  if (size() > length) {
    Fail(length,
         "the record runs past its byte count of " + std::to_string(count));
  }
}

void RecordFields::FixedCount(size_t index, size_t count, size_t needed,
                              const std::string& rule) const {
  if (count != needed) {
    Fail(index, rule + ": its byte count is " + std::to_string(needed) +
                    ", not " + std::to_string(count));
  }
}

void RecordFields::ZeroField(size_t index, size_t digits,
                             const std::string& field) const {
  if (Hex(index, digits) != 0) {
    Fail(index, field + " is " + std::string(digits, '0') + ", not " +
                    std::string(line_.text.substr(index, digits)));
  }
}

void RecordFields::CheckSum(size_t index, unsigned found,
                            unsigned needed) const {
  if (found != needed) {
    Fail(index, "checksum " + HexByte(found) + ", the record needs " +
                    HexByte(needed));
  }
}

// Never returns: the checks above go on as if the value were good once they have passed it.
void RecordFields::Fail(size_t index, const std::string& text) const {
  throw FormatError(At(index), text);
}

void PromImageBuilder::Record(const PromLine& line) {
  ++records_;
  if (places_ || image_.records.size() < kFirstPlaces) {
    image_.records.push_back(
        {line.offset, static_cast<uint32_t>(line.text.size())});
  }
}

void PromImageBuilder::Data(const RecordFields& fields, uint64_t address,
                            size_t index, const uint8_t* bytes, size_t count) {
  // With a span of 4 GiB from base 0, an address past 0xFFFFFFFF is taken modulo 2^32.
  WrappedData(fields, 0, address, uint64_t{1} << 32, index, bytes, count);
}

// Four bytes at offset 0xFFFE, base 0x10000 and span 0x10000 split into two at 0x1FFFE and two at
// 0x10000. Run then refuses the second part, since it does not follow on from the first.
void PromImageBuilder::WrappedData(const RecordFields& fields, uint64_t base,
                                   uint64_t offset, uint64_t span, size_t index,
                                   const uint8_t* bytes, size_t count) {
  offset %= span;
  // A record holds fewer bytes than a span: it wraps once at most.
  const size_t before =
      static_cast<size_t>(std::min<uint64_t>(count, span - offset));
  Run(fields, base + offset, index, bytes, before);
  // Each byte takes two characters, so the second part's digits start 2 * before further on.
  Run(fields, base, index + 2 * before, bytes + before, count - before);
}

void PromImageBuilder::Run(const RecordFields& fields, uint64_t address,
                           size_t index, const uint8_t* bytes, size_t count) {
  // An empty data record neither sets the image's address nor counts as a gap, whatever its
  // address.
  if (count == 0) return;
  if (!any_) {
    image_.address = address;
    next_address_ = address;
    any_ = true;
  }
  // The image holds one start address and plain bytes, so data must arrive in rising order without
  // holes.
  if (address != next_address_) {
    const std::string where = std::to_string(address);
    const std::string ended = std::to_string(next_address_);
    if (data_record_ == records_) {
      // The record's own data before: its addresses wrapped.
      fields.Fail(index,
                  "the addresses wrap within the record: this byte "
                  "stands at " +
                      where + ", the one before it at " +
                      std::to_string(next_address_ - 1));
    }
    fields.Fail(0, address > next_address_
                       ? "a gap in the addresses: this record starts at " +
                             where + ", the data before it ended at " + ended
                       : "the addresses overlap: this record starts at " +
                             where + ", the data before it ended at " + ended);
  }
  data_record_ = records_;
  const PromLine& line = fields.line();
  // The run goes in before the bytes do: its first digit is twice the data's size so far.
  if (places_ || image_.runs.size() < kFirstPlaces) {
    image_.runs.push_back({line.offset + index, 2 * image_.data.size(),
                           static_cast<uint32_t>(line.number),
                           static_cast<uint32_t>(line.column + index),
                           static_cast<uint32_t>(2 * count),
                           static_cast<uint32_t>(image_.records.size() - 1)});
  }
  image_.data.insert(image_.data.end(), bytes, bytes + count);
  next_address_ = address + count;
}

// Digits pair up across calls: "123" and then "4" give 0x12 and 0x34. An odd digit waits in the
// high half of the last byte. Counting runs by bare_digits_ holds as long as the image's data
// comes from here alone.
void PromImageBuilder::BareDigits(const RecordFields& fields, size_t index,
                                  size_t count) {
  const PromLine& line = fields.line();
  if (places_ || image_.runs.size() < kFirstPlaces) {
    image_.runs.push_back({line.offset + index, bare_digits_,
                           static_cast<uint32_t>(line.number),
                           static_cast<uint32_t>(line.column + index),
                           static_cast<uint32_t>(count), kNoRecord});
  }
  for (size_t i = 0; i < count; ++i) {
    const uint8_t v = static_cast<uint8_t>(fields.Hex(index + i, 1));
    if (bare_digits_ % 2 == 0) {
      image_.data.push_back(static_cast<uint8_t>(v << 4));
    } else {
      image_.data.back() |= v;
    }
    ++bare_digits_;
  }
  any_ = true;
}

// The image is moved out, so the builder is not to be used afterwards.
PromImage PromImageBuilder::Finish(const std::string& no_data) {
  if (image_.data.empty()) throw FormatError(Place{file_}, no_data);
  if (bare_digits_ % 2 != 0) {
    throw FormatError(Place{file_},
                      "an odd number of hex digits: the last byte is cut");
  }
  return std::move(image_);
}

}  // namespace formats
