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
