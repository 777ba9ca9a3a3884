#include "quendar/rawbits_reader.h"

#include <string_view>

#include "common/byte_order.h"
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

size_t GetPlainBytes(common::TextReader& fpi, int32_t* values, size_t max) {
  size_t n = 0;
  while (n < max) {
    const std::string_view run = fpi.PeekPlain();
    if (run.empty()) break;
    const char* p = run.data();
    const char* const end = p + run.size();
    while (n < max) {
      while (p != end && *p == '\n') ++p;
      if (end - p < 8) break;
      const uint64_t chars = common::LoadLittleEndian64(p);
      // Eight characters, each '0' or '1': their low bits are the byte.
      if ((chars & 0xfefefefefefefefeull) != 0x3030303030303030ull) break;
      values[n++] = static_cast<int32_t>(
          ((chars & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
      p += 8;
    }
    fpi.Skip(static_cast<size_t>(p - run.data()));
    // A group cut by a carriage return, the block's end or other characters
    // is for getbyte() to decide.
    if (p != end) break;
  }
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
