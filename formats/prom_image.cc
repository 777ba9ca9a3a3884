#include "formats/prom_image.h"

#include <algorithm>

namespace formats {

namespace {

const char kDigits[] = "0123456789ABCDEF";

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
const DigitTable kDigitTable;

}  // namespace

void AppendHex(std::string* out, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out->push_back(kDigits[value >> (4 * i) & 0xf]);
  }
}

void PutHex(std::string* text, size_t at, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    (*text)[at++] = kDigits[value >> (4 * i) & 0xf];
  }
}

unsigned HexDigitSum(std::string_view digits) {
  unsigned sum = 0;
  for (char c : digits) sum += kDigitTable.value[static_cast<unsigned char>(c)];
  return sum;
}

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

PromImage::DigitPlace PromImage::PlaceOfDigit(uint64_t digit) const {
  const auto run = std::upper_bound(
      runs.begin(), runs.end(), digit,
      [](uint64_t d, const DigitRun& r) { return d < r.first; });
  if (run == runs.begin()) return {};
  const DigitRun& r = *(run - 1);
  const uint64_t in = digit - r.first;
  return {r.offset + in, r.line, r.column + in, r.record};
}

uint64_t RecordFields::Hex(size_t index, size_t digits) const {
  uint64_t value = 0;
  for (size_t i = index; i < index + digits; ++i) {
    if (i >= line_.text.size()) Fail(i, "record cut short");
    const int v = HexValue(line_.text[i]);
    if (v < 0) {
      const unsigned char c = static_cast<unsigned char>(line_.text[i]);
      Fail(i, c >= 0x20 && c < 0x7f
                  ? std::string("'") + line_.text[i] + "' is no hex digit"
                  : "the byte " + HexByte(c) + " is no hex digit");
    }
    value = value << 4 | static_cast<unsigned>(v);
  }
  return value;
}

void RecordFields::Bytes(size_t index, size_t count, uint8_t* bytes) const {
  const std::string_view text = line_.text;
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

void RecordFields::CheckDigits(size_t from, size_t to) const {
  const unsigned char* p =
      reinterpret_cast<const unsigned char*>(line_.text.data());
  for (size_t i = from; i < to; ++i) {
    if (kDigitTable.value[p[i]] > 0xf) Hex(i, 1);
  }
}

void RecordFields::CheckLength(size_t length, size_t count) const {
  if (size() < length) Hex(size(), 1);
  if (size() > length) {
    Fail(length,
         "the record runs past its byte count of " + std::to_string(count));
  }
}

void RecordFields::CheckSum(size_t index, unsigned found,
                            unsigned needed) const {
  if (found != needed) {
    Fail(index, "checksum " + HexByte(found) + ", the record needs " +
                    HexByte(needed));
  }
}

void RecordFields::Fail(size_t index, const std::string& text) const {
  throw FormatError(At(index), text);
}

void PromImageBuilder::Record(const PromLine& line) {
  if (places_ || image_.records.size() < kFirstPlaces) {
    image_.records.push_back(
        {line.offset, static_cast<uint32_t>(line.text.size())});
  }
}

void PromImageBuilder::Data(const RecordFields& fields, uint64_t address,
                            size_t index, const uint8_t* bytes, size_t count) {
  if (count == 0) return;
  if (!any_) {
    image_.address = address;
    next_address_ = address;
    any_ = true;
  }
  if (address != next_address_) {
    fields.Fail(0, address > next_address_
                       ? "a gap in the addresses: this record starts at " +
                             std::to_string(address) +
                             ", the data before "
                             "it ended at " +
                             std::to_string(next_address_)
                       : "the addresses overlap: this record starts at " +
                             std::to_string(address) +
                             ", the data before "
                             "it ended at " +
                             std::to_string(next_address_));
  }
  const PromLine& line = fields.line();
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

PromImage PromImageBuilder::Finish(const std::string& no_data) {
  if (image_.data.empty()) throw FormatError(Place{file_}, no_data);
  if (bare_digits_ % 2 != 0) {
    throw FormatError(Place{file_},
                      "an odd number of hex digits: the last byte is cut");
  }
  return std::move(image_);
}

}  // namespace formats
