#ifndef QUENDAR_RAWBITS_READER_H_
#define QUENDAR_RAWBITS_READER_H_

#include <cstdint>
#include <string>

#include "common/text_reader.h"

namespace quendar {

/// Passes over everything up to the first run of eight '1' characters (the
/// dummy bits) and stops right behind it. 0 when found, 1 at the end first.
int16_t searchd(common::TextReader& fpi);

/// Packs the next eight bit characters ('0', '1'; all else is skipped) into
/// a byte: 'r' puts the first into bit 0, any other |dir| into bit 7. Bits
/// no character reached stay set. |gend|: 0 a full byte, -1 a partial byte
/// at the end, -2 the end came before any bit (the value is then no data).
int getbyte(common::TextReader& fpi, int16_t* gend, char dir);

/// The number of bytes the 24-bit length count announces, rounded up. Skips
/// the four characters behind the dummy bits, reads the count high byte
/// first, then stands behind the dummy bits again. Throws the file format
/// error naming |argv| when the input ends too early.
int32_t getbcon(const std::string& argv, common::TextReader& fpi);

/// As many values as getbyte() with 'r' gives one by one, up to |max|, for
/// as long as the input goes on in plain runs of eight bit characters (line
/// ends between them); returns how many, fewer where getbyte() must decide.
size_t GetPlainBytes(common::TextReader& fpi, int32_t* values, size_t max);

}  // namespace quendar

#endif  // QUENDAR_RAWBITS_READER_H_
