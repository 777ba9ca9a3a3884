#include "quendar/rawbits_reader.h"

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

namespace {

// Eight bit characters in a row, as most of a rawbits file is: their low
// bits gathered into one byte with a multiply, first character into bit 0
// ('r') or bit 7.
bool TakeEightBits(common::TextReader& fpi, bool lsb_first, int* byte) {
  if (fpi.raw_size() < 8) return false;
  const unsigned char* p = fpi.raw();
  uint64_t chars = 0;
  for (int i = 0; i < 8; ++i) chars |= static_cast<uint64_t>(p[i]) << (8 * i);
  if ((chars & 0xfefefefefefefefeull) != 0x3030303030303030ull) return false;
  uint64_t ones = chars & 0x0101010101010101ull;
  *byte = static_cast<int>(
      (ones * (lsb_first ? 0x0102040810204080ull : 0x8040201008040201ull)) >>
      56);
  fpi.SkipRaw(8);
  return true;
}

}  // namespace

int getbyte(common::TextReader& fpi, int16_t* gend, char dir) {
  const bool lsb_first = dir == 'r';
  int fast;
  if (TakeEightBits(fpi, lsb_first, &fast)) {
    *gend = 0;
    return fast;
  }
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

void chksum(int32_t* sum, int32_t byte) {
  *sum += byte;
  if (*sum > 0xffff) *sum -= 0xffff;
}

}  // namespace quendar
