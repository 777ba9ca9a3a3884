#ifndef QUENDAR_DATA_LOOP_H_
#define QUENDAR_DATA_LOOP_H_

#include <cstddef>
#include <cstdint>

#include "common/text_reader.h"
#include "quendar/listing_writer.h"

namespace quendar {

struct DataCounts {
  int64_t size;  ///< values in the data lines, the dummy-bit value included
  int32_t sum;   ///< their end-around-carry checksum
};

/// Adds |n| byte values (n <= 256) to the end-around-carry sum |*sum|: the
/// carry out of 16 bits is added back in, so a sum within 1..65535 stays
/// there. That is addition modulo 65535, so a batch is added first and the
/// carries folded in once.
inline void chksum(int32_t* sum, const int32_t* values, size_t n) {
  int32_t total = *sum;
  for (size_t i = 0; i < n; ++i) total += values[i];
  while (total > 0xffff) total -= 0xffff;
  *sum = total;
}

/// The data loop: every value from the reader's position to the end of the
/// input, counted, summed and written, in getbyte() 'r' order. |counts|
/// holds what came before (the dummy-bit value: {1, 255}).
DataCounts ConvertData(common::TextReader& fpi, ListingWriter& listing,
                       DataCounts counts);

}  // namespace quendar

#endif  // QUENDAR_DATA_LOOP_H_
