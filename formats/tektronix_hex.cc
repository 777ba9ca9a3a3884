/*
 * Reads and writes both kinds of Tektronix hex record and makes their checksums anew. The reader
 * picks a function by the record's mark; that function checks the fields, gives the record and
 * then its data to one PromImageBuilder, and returns true for an end record, behind which
 * ForEachRecord() lets no other stand. The writer chooses one kind for the whole output from the
 * size of the data. Reading, writing and renewal share the two checksum functions, which add up
 * the values of hex digits, not of bytes.
 */
#include "formats/tektronix_hex.h"

#include <algorithm>

#include "formats/line_end.h"

namespace formats {

namespace {

// An extended record's checksum stands in its characters 4 and 5, between
// the length and type before it and the address and data behind.
constexpr size_t kExtendedSum = 4;

// The characters of a standard record: '/', the address (4 digits) and
// byte count (2), their checksum, then the data and theirs.
constexpr size_t kStandardHeadSum = 7;
constexpr size_t kStandardData = 9;

bool ReadStandard(const RecordFields& fields, PromImageBuilder& image) {
  const size_t count = fields.Hex(5, 2);
  // The address and the count.
  uint8_t head[3];
  fields.Bytes(1, 3, head);
  // The count is checked here before it decides between an end record and data, and how long the
  // record must be.
  fields.CheckSum(kStandardHeadSum,
                  static_cast<unsigned>(fields.Hex(kStandardHeadSum, 2)),
                  TektronixStandardChecksum(head, 3));
  // Must come before Data(), which ties its bytes to the last record given.
  image.Record(fields.line());
  if (count == 0) {
    if (fields.size() > kStandardData) {
      fields.Fail(kStandardData, "the end record holds more");
    }
    return true;
  }
  // With a count of 16 the data starts at 9, its checksum at 41, and the record has 43 characters.
  const size_t length = kStandardData + 2 + 2 * count;
  fields.CheckLength(length, count);
  // Two hex digits give a count of 255 at most, so the data fits.
  uint8_t data[256];
  fields.Bytes(kStandardData, count, data);
  fields.CheckSum(length - 2, static_cast<unsigned>(fields.Hex(length - 2, 2)),
                  TektronixStandardChecksum(data, count));
  image.Data(fields, static_cast<uint64_t>(head[0]) << 8 | head[1],
             kStandardData, data, count);
  return false;
}

bool ReadExtended(const RecordFields& fields, PromImageBuilder& image) {
  const size_t length = fields.Hex(1, 2);
  if (fields.size() != length + 1) {
    fields.Fail(1, "the record's length field says " + std::to_string(length) +
                       " characters, it has " +
                       std::to_string(fields.size() - 1));
  }
  // Hex() throws here, as it is asked for a digit where the record ends; the fixed indexes 3 to 6
  // below rely on it.
  if (fields.size() < 7) fields.Hex(fields.size(), 1);
  // A symbol record (3) is read as every record is, its digits, checksum
  // and address field, then passed over: it holds no data.
  const char type = fields.line().text[3];
  if (type != '3' && type != '6' && type != '8') {
    fields.Fail(3, std::string("no Tektronix record type: ") + type);
  }
  // The checksum covers every digit of the record: all are digits first.
  fields.CheckDigits(1, fields.size());
  fields.CheckSum(kExtendedSum,
                  static_cast<unsigned>(fields.Hex(kExtendedSum, 2)),
                  TektronixExtendedChecksum(fields.line().text));
  if (type != '3') image.Record(fields.line());
  size_t address_digits = fields.Hex(6, 1);
  // One digit cannot say 16, so 0 stands for it; such an address is then refused below as longer
  // than 8 digits.
  if (address_digits == 0) address_digits = 16;
  // Throws at the first missing address digit, and keeps the subtraction of |data_at| below from
  // wrapping.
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
  if (type == '3') return false;
  if (type == '8') {
    if (fields.size() > data_at) {
      fields.Fail(data_at, "the end record holds more");
    }
    return true;
  }
  const size_t count = (fields.size() - data_at) / 2;
  // The length field allows 256 characters with the '%'; at least 8 come before the data, so at
  // most 124 bytes follow.
  uint8_t data[128];
  fields.Bytes(data_at, count, data);
  image.Data(fields, address, data_at, data, count);
  return false;
}

void AppendStandard(std::string* out, uint64_t address, const uint8_t* data,
                    size_t size) {
  // 16 bytes at 0x1230 give the digits 123010, whose sum 1+2+3+0+1+0 makes the record begin
  // "/12301007".
  const uint8_t head[3] = {static_cast<uint8_t>(address >> 8),
                           static_cast<uint8_t>(address),
                           static_cast<uint8_t>(size)};
  out->push_back('/');
  for (uint8_t byte : head) AppendHex(out, byte, 2);
  AppendHex(out, TektronixStandardChecksum(head, 3), 2);
  // The end record stops behind its first checksum, nine characters in all, since ReadStandard()
  // refuses more there.
  if (size > 0) {
    for (size_t i = 0; i < size; ++i) AppendHex(out, data[i], 2);
    AppendHex(out, TektronixStandardChecksum(data, size), 2);
  }
  AppendLineEnd(out);
}

void AppendExtended(std::string* out, char type, uint64_t address,
                    const uint8_t* data, size_t size) {
  // The length counts the characters behind the '%': length, type,
  // checksum, the address's digit count, 8 address digits and the data.
  const size_t start = out->size();
  out->push_back('%');
  // 16 bytes give 14 + 32 = 46, written 2E; with the '%' the record has 47 characters.
  AppendHex(out, 14 + 2 * size, 2);
  out->push_back(type);
  // Two zeros hold the checksum's place until PutHex() below overwrites them; the 8 is the count
  // of address digits.
  out->append("008");
  AppendHex(out, address, 8);
  for (size_t i = 0; i < size; ++i) AppendHex(out, data[i], 2);
  // |out| may hold earlier records, so the sum and its place both count from |start|. It must be
  // taken before the line end is added.
  PutHex(out, start + kExtendedSum,
         TektronixExtendedChecksum(std::string_view(*out).substr(start)), 2);
  AppendLineEnd(out);
}

}  // namespace

uint8_t TektronixStandardChecksum(const uint8_t* bytes, size_t count) {
  unsigned sum = 0;
  // The byte 0x7E adds 7 + 14 = 21.
  for (size_t i = 0; i < count; ++i) sum += (bytes[i] >> 4) + (bytes[i] & 0xf);
  return static_cast<uint8_t>(sum);
}

uint8_t TektronixExtendedChecksum(std::string_view record) {
  // Without the minimum, substr() would throw for a record that ends before its checksum does.
  const size_t behind = std::min(record.size(), kExtendedSum + 2);
  return static_cast<uint8_t>(HexDigitSum(record.substr(1, kExtendedSum - 1)) +
                              HexDigitSum(record.substr(behind)));
}

PromImage ReadTektronixHex(std::string_view bytes, const std::string& file,
                           bool places) {
  PromImageBuilder image(file, places);
  ForEachRecord(bytes, file, [&](const RecordFields& fields) {
    // Blank lines are passed over and blanks trimmed, so there is a first character.
    const char mark = fields.line().text[0];
    if (mark == '/') return ReadStandard(fields, image);
    if (mark == '%') return ReadExtended(fields, image);
    fields.Fail(0, "no Tektronix record ('/' or '%')");
  });
  return image.Finish("no data records");
}

void WriteTektronixHex(const std::vector<uint8_t>& data, std::string* out) {
  // At 0x10000 bytes the last record starts at 0xFFF0; one byte more would need a fifth address
  // digit.
  const bool standard = data.size() <= 0x10000;
  // 49 is the longer, extended record of 16 bytes with its CR LF; the 2 covers a short last record
  // and the end record.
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
  if (record->size() > 1 && (*record)[0] == '/') {
    RenewChecksum(record, 1, kStandardHeadSum, TektronixStandardChecksum);
    // An end record has no second checksum, so only a longer record has its last two digits
    // renewed.
    if (record->size() > kStandardData + 2) {
      RenewChecksum(record, kStandardData, record->size() - 2,
                    TektronixStandardChecksum);
    }
  } else if (record->size() > kExtendedSum + 2) {
    PutHex(record, kExtendedSum, TektronixExtendedChecksum(*record), 2);
  }
}

}  // namespace formats
