#include "quendar/rawbits_reader.h"

#include <cstring>

#include "common/failure.h"
#include "common/format.h"

namespace quendar {

int16_t searchd(common::TextReader& fpi) {
  int count = 0;
  int ch = 0;
  while (ch != common::TextReader::kEof && count != 8) {
    ch = fpi.Getc();
    count = ch == '1' ? count + 1 : 0;
  }
  return count == 8 ? 0 : 1;
}

int getbyte(common::TextReader& fpi, int16_t* gend, char dir) {
  const bool lsb_first = dir == 'r';
  int count = 0;
  int bitvalue = lsb_first ? 1 : 128;
  int byte = 255;
  int ch;
  do {
    ch = fpi.Getc();
    if (ch == '0') byte -= bitvalue;
    if (ch == '0' || ch == '1') {
      bitvalue = lsb_first ? bitvalue << 1 : bitvalue >> 1;
      ++count;
    }
  } while (ch != common::TextReader::kEof && count != 8);
  if (ch == common::TextReader::kEof) {
    *gend = count == 0 ? -2 : -1;
  } else {
    *gend = 0;
  }
  return byte;
}

namespace {

// Eight characters as one number, the first in the low byte.
uint64_t LoadEight(const unsigned char* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint64_t chars;
  std::memcpy(&chars, p, 8);
  return chars;
#else
  uint64_t chars = 0;
  for (int i = 0; i < 8; ++i) chars |= static_cast<uint64_t>(p[i]) << (8 * i);
  return chars;
#endif
}

}  // namespace

size_t GetPlainBytes(common::TextReader& fpi, int32_t* values, size_t max) {
  const unsigned char* p = fpi.raw();
  const unsigned char* const end = p + fpi.raw_size();
  size_t n = 0;
  while (n < max) {
    while (p != end && (*p == '\n' || *p == '\r')) ++p;
    if (end - p < 8) break;
    uint64_t chars = LoadEight(p);
    if ((chars & 0xfefefefefefefefeull) != 0x3030303030303030ull) break;
    values[n++] = static_cast<int32_t>(
        ((chars & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
    p += 8;
  }
  fpi.SkipRaw(static_cast<size_t>(p - fpi.raw()));
  return n;
}

int32_t getbcon(const std::string& argv, common::TextReader& fpi) {
  // The four bits behind the dummy bits are not part of the count; the data
  // loop reads them again as data.
  for (int i = 0; i < 4; ++i) fpi.Getc();
  int32_t hc[3];
  for (int32_t& part : hc) {
    int16_t gend;
    part = getbyte(fpi, &gend, 'l');
    if (gend == -1 || gend == -2) {
      throw common::Failure(common::Format(
          "*** Error !!  ****  this %s file format error. \a", argv.c_str()));
    }
  }
  int32_t hcont = (((hc[0] << 8) + hc[1]) << 8) + hc[2];
  int32_t ihcont = hcont / 8;
  if (hcont % 8 != 0) ++ihcont;
  fpi.Rewind();
  searchd(fpi);
  return ihcont;
}

}  // namespace quendar
