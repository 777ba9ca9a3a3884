#include "formats/tektronix_hex.h"

namespace formats {

namespace {

// The sum of the digits' values from |from| up to |to|.
unsigned DigitSum(const RecordFields& fields, size_t from, size_t to) {
  unsigned sum = 0;
  for (size_t i = from; i < to; ++i) {
    sum += static_cast<unsigned>(fields.Hex(i, 1));
  }
  return sum & 0xff;
}

// The sum of the digits of |count| bytes.
unsigned DigitSum(const uint8_t* bytes, size_t count) {
  unsigned sum = 0;
  for (size_t i = 0; i < count; ++i) sum += (bytes[i] >> 4) + (bytes[i] & 0xf);
  return sum & 0xff;
}

unsigned DigitSum(std::string_view text) {
  unsigned sum = 0;
  for (char c : text) sum += static_cast<unsigned>(HexValue(c));
  return sum & 0xff;
}

void ReadStandard(const RecordFields& fields, PromImageBuilder& image,
                  bool* ended) {
  const size_t count = fields.Hex(5, 2);
  fields.CheckSum(7, static_cast<unsigned>(fields.Hex(7, 2)),
                  DigitSum(fields, 1, 7));
  image.Record(fields.line());
  if (count == 0) {
    if (fields.size() > 9) fields.Fail(9, "the end record holds more");
    *ended = true;
    return;
  }
  const size_t length = 11 + 2 * count;
  if (fields.size() < length) fields.Hex(fields.size(), 1);
  if (fields.size() > length) {
    fields.Fail(length, "the record runs past its byte count of " +
                            std::to_string(count));
  }
  uint8_t data[256];
  fields.Bytes(9, count, data);
  fields.CheckSum(length - 2, static_cast<unsigned>(fields.Hex(length - 2, 2)),
                  DigitSum(data, count));
  image.Data(fields, fields.Hex(1, 4), 9, data, count);
}

void ReadExtended(const RecordFields& fields, PromImageBuilder& image,
                  bool* ended) {
  const size_t length = fields.Hex(1, 2);
  if (fields.size() != length + 1) {
    fields.Fail(1, "the record's length field says " + std::to_string(length) +
                       " characters, it has " +
                       std::to_string(fields.size() - 1));
  }
  if (fields.size() < 7) fields.Hex(fields.size(), 1);
  const char type = fields.line().text[3];
  if (type == '3') return;  // a symbol record
  if (type != '6' && type != '8') {
    fields.Fail(3, std::string("no Tektronix record type: ") + type);
  }
  fields.CheckSum(
      4, static_cast<unsigned>(fields.Hex(4, 2)),
      (DigitSum(fields, 1, 4) + DigitSum(fields, 6, fields.size())) & 0xff);
  image.Record(fields.line());
  size_t address_digits = fields.Hex(6, 1);
  if (address_digits == 0) address_digits = 16;
  if (7 + address_digits > fields.size()) fields.Hex(fields.size(), 1);
  if (address_digits > 8) {
    fields.Fail(6, "an address of " + std::to_string(address_digits) +
                       " digits is past what a bitstream needs");
  }
  const uint64_t address = fields.Hex(7, address_digits);
  const size_t data_at = 7 + address_digits;
  if ((fields.size() - data_at) % 2 != 0) {
    fields.Fail(fields.size() - 1, "an odd number of data digits");
  }
  const size_t count = (fields.size() - data_at) / 2;
  uint8_t data[128];
  fields.Bytes(data_at, count, data);
  fields.CheckSum(4, static_cast<unsigned>(fields.Hex(4, 2)),
                  (DigitSum(fields, 1, 4) + DigitSum(fields, 6, data_at) +
                   DigitSum(data, count)) &
                      0xff);
  image.Record(fields.line());
  if (type == '8') {
    *ended = true;
    return;
  }
  image.Data(fields, address, data_at, data, count);
}

void AppendStandard(std::string* out, uint64_t address, const uint8_t* data,
                    size_t size) {
  std::string record = "/";
  AppendHex(&record, address, 4);
  AppendHex(&record, size, 2);
  AppendHex(&record, DigitSum(std::string_view(record).substr(1)), 2);
  if (size > 0) {
    const size_t at = record.size();
    for (size_t i = 0; i < size; ++i) AppendHex(&record, data[i], 2);
    AppendHex(&record, DigitSum(std::string_view(record).substr(at)), 2);
  }
  *out += record;
  *out += "\r\n";
}

void AppendExtended(std::string* out, char type, uint64_t address,
                    const uint8_t* data, size_t size) {
  std::string tail = "8";
  AppendHex(&tail, address, 8);
  for (size_t i = 0; i < size; ++i) AppendHex(&tail, data[i], 2);
  std::string head;
  AppendHex(&head, tail.size() + 5, 2);
  head.push_back(type);
  std::string record = "%" + head;
  AppendHex(&record, (DigitSum(head) + DigitSum(tail)) & 0xff, 2);
  record += tail;
  *out += record;
  *out += "\r\n";
}

}  // namespace

PromImage ReadTektronixHex(std::string_view bytes, const std::string& file,
                           bool places) {
  PromImageBuilder image(file, places);
  bool ended = false;
  ForEachPromLine(bytes, [&](const PromLine& line) {
    const RecordFields fields(line, file);
    if (ended) fields.Fail(0, "a record behind the end record");
    if (line.text[0] == '/') {
      ReadStandard(fields, image, &ended);
    } else if (line.text[0] == '%') {
      ReadExtended(fields, image, &ended);
    } else {
      fields.Fail(0, "no Tektronix record ('/' or '%')");
    }
  });
  return image.Finish("no data records");
}

void WriteTektronixHex(const std::vector<uint8_t>& data, std::string* out) {
  const bool standard = data.size() <= 0x10000;
  out->reserve(out->size() + (data.size() / 16 + 2) * 49);
  for (size_t at = 0; at < data.size(); at += 16) {
    const size_t size = std::min<size_t>(16, data.size() - at);
    if (standard) {
      AppendStandard(out, at, data.data() + at, size);
    } else {
      AppendExtended(out, '6', at, data.data() + at, size);
    }
  }
  if (standard) {
    AppendStandard(out, 0, nullptr, 0);
  } else {
    AppendExtended(out, '8', 0, nullptr, 0);
  }
}

void RenewTektronixChecksums(std::string* record) {
  std::string digits;
  if (record->size() > 1 && (*record)[0] == '/') {
    AppendHex(&digits, DigitSum(std::string_view(*record).substr(1, 6)), 2);
    record->replace(7, 2, digits);
    if (record->size() > 11) {
      digits.clear();
      AppendHex(
          &digits,
          DigitSum(std::string_view(*record).substr(9, record->size() - 11)),
          2);
      record->replace(record->size() - 2, 2, digits);
    }
  } else if (record->size() > 6) {
    AppendHex(&digits,
              (DigitSum(std::string_view(*record).substr(1, 3)) +
               DigitSum(std::string_view(*record).substr(6))) &
                  0xff,
              2);
    record->replace(4, 2, digits);
  }
}

}  // namespace formats
