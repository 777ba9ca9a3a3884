#include "formats/intel_hex.h"

namespace formats {

namespace {

void AppendRecord(std::string* out, unsigned type, uint64_t address,
                  const uint8_t* data, size_t size) {
  std::string record = ":";
  AppendHex(&record, size, 2);
  AppendHex(&record, address & 0xffff, 4);
  AppendHex(&record, type, 2);
  unsigned sum = static_cast<unsigned>(size + (address >> 8 & 0xff) +
                                       (address & 0xff) + type);
  for (size_t i = 0; i < size; ++i) {
    AppendHex(&record, data[i], 2);
    sum += data[i];
  }
  AppendHex(&record, (0x100 - (sum & 0xff)) & 0xff, 2);
  *out += record;
  *out += "\r\n";
}

}  // namespace

PromImage ReadIntelHex(std::string_view bytes, const std::string& file,
                       bool places) {
  PromImageBuilder image(file, places);
  uint64_t base = 0;
  bool ended = false;
  ForEachPromLine(bytes, [&](const PromLine& line) {
    const RecordFields fields(line, file);
    if (ended) fields.Fail(0, "a record behind the end record");
    if (line.text[0] != ':') fields.Fail(0, "no Intel HEX record (':')");
    const size_t count = fields.Hex(1, 2);
    const size_t length = 11 + 2 * count;
    if (line.text.size() < length) fields.Hex(line.text.size(), 1);
    if (line.text.size() > length) {
      fields.Fail(length, "the record runs past its byte count of " +
                              std::to_string(count));
    }
    // Count, address, type, data and checksum, each byte once.
    uint8_t record[5 + 255];
    fields.Bytes(1, 5 + count, record);
    const uint64_t address = static_cast<uint64_t>(record[1]) << 8 | record[2];
    const unsigned type = record[3];
    unsigned sum = 0;
    for (size_t i = 0; i < 4 + count; ++i) sum += record[i];
    fields.CheckSum(length - 2, record[4 + count],
                    (0x100 - (sum & 0xff)) & 0xff);
    image.Record(line);
    switch (type) {
      case 0x00:
        image.Data(fields, base + address, 9, record + 4, count);
        break;
      case 0x01:
        ended = true;
        break;
      case 0x02:
      case 0x04:
        if (count != 2) fields.Fail(1, "an address record holds two bytes");
        base = static_cast<uint64_t>(record[4] << 8 | record[5])
               << (type == 0x02 ? 4 : 16);
        break;
      case 0x03:
      case 0x05:
        break;
      default:
        fields.Fail(7, "no Intel HEX record type: " + HexByte(type));
    }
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
  unsigned sum = 0;
  for (size_t i = 1; i + 3 < record->size(); i += 2) {
    sum += static_cast<unsigned>(HexValue((*record)[i]) << 4 |
                                 HexValue((*record)[i + 1]));
  }
  std::string checksum;
  AppendHex(&checksum, (0x100 - (sum & 0xff)) & 0xff, 2);
  record->replace(record->size() - 2, 2, checksum);
}

}  // namespace formats
