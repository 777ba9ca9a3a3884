/*
 * Turns S-record text into a PromImage and back. Reading tests a line's type, length, checksum and
 * fixed count before the image builder takes its bytes, so a malformed record throws before it
 * adds data. Writing sends header, data, count and end records through one formatter. Reading,
 * writing and renewing a record share SrecordChecksum, so they agree on the sum.
 */
#include "formats/motorola_srecord.h"

#include <algorithm>

#include "formats/line_end.h"

namespace formats {

namespace {

// The address digits of each type, 0 where the type has no address.
int AddressDigits(int type) {
  switch (type) {
    case 0:
    case 1:
    case 5:
    case 9:
      return 4;
    case 2:
    case 6:
    case 8:
      return 6;
    case 3:
    case 7:
      return 8;
  }
  return 0;
}

// Lays the record out as bytes first, so that the checksum can be taken over them, then prints
// them in hex. The count must stay within 255: that leaves room for 252 data bytes behind a
// two-byte address, 250 behind a four-byte one.
void AppendRecord(std::string* out, int type, uint64_t address,
                  const uint8_t* data, size_t size) {
  const int address_bytes = AddressDigits(type) / 2;
  const size_t count = address_bytes + size + 1;
  // Count, address, data and checksum.
  uint8_t record[1 + 255];
  record[0] = static_cast<uint8_t>(count);
  // High byte first: address 0x1234 in two bytes puts 34 into record[2] and 12 into record[1].
  for (int i = 0; i < address_bytes; ++i) {
    record[address_bytes - i] = static_cast<uint8_t>(address >> (8 * i));
  }
  std::copy(data, data + size, record + 1 + address_bytes);
  // The count includes the checksum but not itself, so record[count] is the last byte and the
  // |count| bytes before it are those summed.
  record[count] = SrecordChecksum(record, count);
  out->push_back('S');
  out->push_back(static_cast<char>('0' + type));
  for (size_t i = 0; i <= count; ++i) AppendHex(out, record[i], 2);
  AppendLineEnd(out);
}

}  // namespace

uint8_t SrecordChecksum(const uint8_t* bytes, size_t count) {
  unsigned sum = 0;
  for (size_t i = 0; i < count; ++i) sum += bytes[i];
  // The bytes 03 00 00 sum to 3, whose complement ends in FC: hence the end record S9030000FC.
  return static_cast<uint8_t>(~sum);
}

PromImage ReadSrecords(std::string_view bytes, const std::string& file,
                       bool places) {
  PromImageBuilder image(file, places);
  uint64_t data_records = 0;
  ForEachRecord(bytes, file, [&](const RecordFields& fields) {
    const std::string_view text = fields.line().text;
    if (text[0] != 'S') fields.Fail(0, "no S-record ('S')");
    if (text.size() < 2) fields.Fail(1, "record cut short");
    const int type = text[1] - '0';
    const int address_digits = AddressDigits(type);
    // S4 is refused here too, since AddressDigits() gives 0 for it.
    if (type < 0 || type > 9 || address_digits == 0) {
      fields.Fail(1, std::string("no S-record type: S") + text[1]);
    }
    const size_t count = fields.Hex(2, 2);
    const size_t length = 4 + 2 * count;
    fields.CheckLength(length, count);
    // Must hold before the data size is worked out below: with a smaller count that unsigned
    // subtraction would wrap. An S1 record needs a count of 3 at least.
    if (2 * count < static_cast<size_t>(address_digits) + 2) {
      fields.Fail(2, "the byte count " + std::to_string(count) +
                         " leaves no room for the address and checksum");
    }
    // The count, the address, the data and the checksum, each byte once.
    uint8_t record[1 + 255];
    fields.Bytes(2, 1 + count, record);
    fields.CheckSum(length - 2, record[count], SrecordChecksum(record, count));
    // The count and end records have an address field and no data.
    if (type >= 5) {
      fields.FixedCount(
          2, count, address_digits / 2 + 1,
          std::string("an S") + text[1] + " record holds no data");
    }
    // Has to come before Data(), which ties its bytes to the record last announced.
    image.Record(fields.line());
    uint64_t address = 0;
    for (int i = 0; i < address_digits / 2; ++i) {
      address = address << 8 | record[1 + i];
    }
    const size_t data_at = 4 + address_digits;
    switch (type) {
      case 1:
      case 2:
      case 3:
        image.Data(fields, address, data_at, record + 1 + address_digits / 2,
                   (length - 2 - data_at) / 2);
        ++data_records;
        break;
      case 5:
      case 6:
        // The address field carries the count here. Data records without any data bytes are
        // counted as well.
        if (address != data_records) {
          fields.Fail(4, "the count record says " + std::to_string(address) +
                             " data records, the file has " +
                             std::to_string(data_records));
        }
        break;
      case 7:
      case 8:
      case 9:
        return true;
    }
    return false;
  });
  return image.Finish("no data records");
}

void WriteSrecords(const std::vector<uint8_t>& data, const std::string& header,
                   std::string* out) {
  // A record holds at most 255 bytes: the header's text is cut to fit.
  const std::string text = header.substr(0, 64);
  AppendRecord(out, 0, 0, reinterpret_cast<const uint8_t*>(text.data()),
               text.size());
  const uint64_t end = data.size();
  // 48 characters is the longest data record: S3 with 16 bytes takes 2 + 2 + 8 + 32 + 2, and 2 for
  // the line end.
  out->reserve(out->size() + (data.size() / 16 + 4) * 48);
  // |end| is one past the last address: 0x10000 bytes end at FFFF and still fit S1.
  const int type = end <= 0x10000 ? 1 : end <= 0x1000000 ? 2 : 3;
  uint64_t records = 0;
  for (size_t at = 0; at < data.size(); at += 16) {
    const size_t size = std::min<size_t>(16, data.size() - at);
    AppendRecord(out, type, at, data.data() + at, size);
    ++records;
  }
  AppendRecord(out, records <= 0xffff ? 5 : 6, records, nullptr, 0);
  // The end record's type pairs with the data's: S1 with S9, S2 with S8, S3 with S7.
  AppendRecord(out, 10 - type, 0, nullptr, 0);
}

void RenewSrecordChecksum(std::string* record) {
  // Keeps size() - 2 from falling before the count digits. The text must have no line end, as its
  // last two characters are taken for the checksum.
  if (record->size() < 4) return;
  RenewChecksum(record, 2, record->size() - 2, SrecordChecksum);
}

}  // namespace formats
