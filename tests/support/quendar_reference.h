#ifndef TESTS_SUPPORT_QUENDAR_REFERENCE_H_
#define TESTS_SUPPORT_QUENDAR_REFERENCE_H_

// The converter's data loop written value by value from the rawbits
// reader's own steps: what its fast loop must agree with, for the tests and
// the fuzzer (which link quendar_lib).

#include <cstdint>

#include "common/text_reader.h"
#include "quendar/data_loop.h"
#include "quendar/listing_writer.h"
#include "quendar/rawbits_reader.h"

namespace testing_support {

/// Every value from the reader's position to the end, one getbyte() at a
/// time, counted, summed and written; |counts| holds what came before.
inline quendar::DataCounts ConvertValueByValue(common::TextReader& fpi,
                                               quendar::ListingWriter& listing,
                                               quendar::DataCounts counts) {
  int16_t gend = 0;
  while (gend == 0) {
    const int byte = quendar::getbyte(fpi, &gend, 'r');
    if (gend == -2) break;
    ++counts.size;
    const int32_t value = byte;
    quendar::chksum(&counts.sum, &value, 1);
    listing.WriteValue(value);
  }
  return counts;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_QUENDAR_REFERENCE_H_
