#ifndef QUENDAR_DATA_LOOP_H_
#define QUENDAR_DATA_LOOP_H_

#include <cstdint>

#include "common/text_reader.h"
#include "quendar/listing_writer.h"

namespace quendar {

struct DataCounts {
  int64_t size;  ///< values in the data lines, the dummy-bit value included
  int32_t sum;   ///< their end-around-carry checksum
};

/// The data loop: every value from the reader's position to the end of the
/// input, counted, summed and written, in getbyte() 'r' order. |counts|
/// holds what came before (the dummy-bit value: {1, 255}).
DataCounts ConvertData(common::TextReader& fpi, ListingWriter& listing,
                       DataCounts counts);

}  // namespace quendar

#endif  // QUENDAR_DATA_LOOP_H_
