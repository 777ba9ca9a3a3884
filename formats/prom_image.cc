#include "formats/prom_image.h"

#include <algorithm>

namespace formats {

namespace {

const char kDigits[] = "0123456789ABCDEF";

}  // namespace

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void AppendHex(std::string* out, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out->push_back(kDigits[value >> (4 * i) & 0xf]);
  }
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
  image_.records.push_back({line.offset, line.text.size()});
}

void PromImageBuilder::Data(const RecordFields& fields, uint64_t address,
                            size_t index, size_t count) {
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
  image_.runs.push_back({line.offset + index, line.number, line.column + index,
                         2 * image_.data.size(), 2 * count,
                         image_.records.size() - 1});
  for (size_t i = 0; i < count; ++i) {
    image_.data.push_back(static_cast<uint8_t>(fields.Hex(index + 2 * i, 2)));
  }
  next_address_ = address + count;
}

void PromImageBuilder::BareDigits(const RecordFields& fields, size_t index,
                                  size_t count) {
  const PromLine& line = fields.line();
  image_.runs.push_back({line.offset + index, line.number, line.column + index,
                         bare_digits_, count, kNoRecord});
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
