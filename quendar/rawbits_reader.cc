#include "quendar/rawbits_reader.h"

#include <string_view>

#include "common/bit_group.h"
#include "common/failure.h"
#include "common/format.h"
#include "formats/rawbits.h"

namespace quendar {

int16_t searchd(common::TextReader& fpi) {
  return formats::FindDummyBits(fpi, formats::kNoSearchLimit) ==
                 formats::DummySearch::kFound
             ? 0
             : 1;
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
  uint64_t groups[256];
  if (max > 256) max = 256;
  size_t n = 0;
  while (n < max) {
    // Only bit characters and line feeds are taken: the reader drops what
    // stops them when peeked again, and anything else is getbyte()'s.
    const std::string_view ahead = fpi.PeekAhead();
    const char* const begin = ahead.data();
    const char* const end = begin + ahead.size();
    const char* p = begin;
    while (n < max) {
      while (*p == '\n') ++p;  // the stop behind the view ends this
      if (end - p < 8 || !common::LoadBitGroup(p, &groups[n])) break;
      ++n;
      p += 8;
    }
    fpi.Skip(static_cast<size_t>(p - begin));
    if (p == begin) break;  // nothing taken: getbyte() decides
  }
  for (size_t i = 0; i < n; ++i) {
    // The low bit of each character is its bit; the multiply gathers the
    // eight into the top byte, the first character's in bit 0.
    values[i] = static_cast<int32_t>(
        ((groups[i] & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
  }
  return n;
}

int32_t getbcon(const std::string& argv, common::TextReader& fpi) {
  // The four bits behind the dummy bits are not part of the count; the data
  // loop reads them again as data.
  for (int i = 0; i < formats::kSkippedBehindDummyBits; ++i) fpi.Getc();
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
