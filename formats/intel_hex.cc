#include "formats/intel_hex.h"

#include <algorithm>

#include "formats/line_end.h"

namespace formats {

namespace {

void AppendRecord(std::string* out, unsigned type, uint64_t address,
                  const uint8_t* data, size_t size) {
  // Count, address, type, data and checksum.
  uint8_t record[5 + 255];
  record[0] = static_cast<uint8_t>(size);
  record[1] = static_cast<uint8_t>(address >> 8);
  record[2] = static_cast<uint8_t>(address);
  record[3] = static_cast<uint8_t>(type);
  std::copy(data, data + size, record + 4);
  record[4 + size] = IntelHexChecksum(record, 4 + size);
  out->push_back(':');
  for (size_t i = 0; i < 5 + size; ++i) AppendHex(out, record[i], 2);
  AppendLineEnd(out);
}

}  // namespace

uint8_t IntelHexChecksum(const uint8_t* bytes, size_t count) {
  unsigned sum = 0;
  for (size_t i = 0; i < count; ++i) sum += bytes[i];
  return static_cast<uint8_t>(0x100 - (sum & 0xff));
}

PromImage ReadIntelHex(std::string_view bytes, const std::string& file,
                       bool places) {
  PromImageBuilder image(file, places);
  uint64_t base = 0;
  // Under an 02 record a data record's offsets wrap within the segment's
  // 64 KiB; under an 04 record, or none, the address runs on. The start
  // address records tell the same, as srec_cat reads them: 03 is one of
  // the segmented (16-bit) format, 05 one of the linear (32-bit) format.
  bool segmented = false;
  ForEachRecord(bytes, file, [&](const RecordFields& fields) {
    if (fields.line().text[0] != ':') {
      fields.Fail(0, "no Intel HEX record (':')");
    }
    const size_t count = fields.Hex(1, 2);
    const size_t length = 11 + 2 * count;
    fields.CheckLength(length, count);
    // Count, address, type, data and checksum, each byte once.
    uint8_t record[5 + 255];
    fields.Bytes(1, 5 + count, record);
    const uint64_t address = static_cast<uint64_t>(record[1]) << 8 | record[2];
    const unsigned type = record[3];
    fields.CheckSum(length - 2, record[4 + count],
                    IntelHexChecksum(record, 4 + count));
    image.Record(fields.line());
    switch (type) {
      case 0x00:
        if (segmented) {
          image.WrappedData(fields, base, address, 0x10000, 9, record + 4,
                            count);
        } else {
          image.Data(fields, base + address, 9, record + 4, count);
        }
        break;
      case 0x01:
        // Its address may be a start address.
        fields.FixedCount(1, count, 0, "an end record holds no data");
        return true;
      case 0x02:
      case 0x04:
        fields.FixedCount(1, count, 2, "an address record holds two bytes");
        fields.ZeroField(3, 4, "an address record's address field");
        // A segment counts 16 bytes, an upper linear address 64 KiB.
        segmented = type == 0x02;
        base = static_cast<uint64_t>(record[4] << 8 | record[5])
               << (segmented ? 4 : 16);
        break;
      case 0x03:
      case 0x05:
        fields.FixedCount(1, count, 4,
                          "a start address record holds four bytes");
        fields.ZeroField(3, 4, "a start address record's address field");
        segmented = type == 0x03;
        break;
      default:
        fields.Fail(7, "no Intel HEX record type: " + HexByte(type));
    }
    return false;
  });
  return image.Finish("no data records");
}

void WriteIntelHex(const std::vector<uint8_t>& data, std::string* out) {
  // 45 characters a record of 16 bytes, an address record every 64 KiB.
  out->reserve(out->size() + (data.size() / 16 + 2) * 45 +
               (data.size() >> 16) * 17);
  uint64_t upper = 0;
  for (size_t at = 0; at < data.size(); at += 16) {
    if ((at >> 16) != upper) {
      upper = at >> 16;
      const uint8_t value[2] = {static_cast<uint8_t>(upper >> 8),
                                static_cast<uint8_t>(upper)};
      AppendRecord(out, 0x04, 0, value, 2);
    }
    const size_t size = std::min<size_t>(16, data.size() - at);
    AppendRecord(out, 0x00, at, data.data() + at, size);
  }
  AppendRecord(out, 0x01, 0, nullptr, 0);
}

void RenewIntelHexChecksum(std::string* record) {
  if (record->size() < 3) return;
  RenewChecksum(record, 1, record->size() - 2, IntelHexChecksum);
}

}  // namespace formats
