#include "quendar/data_loop.h"

#include "quendar/rawbits_reader.h"

namespace quendar {

DataCounts ConvertData(common::TextReader& fpi, ListingWriter& listing,
                       DataCounts counts) {
  int64_t size = counts.size;
  int32_t sum = counts.sum;
  int16_t gend = 0;
  // Values go to the listing in batches of int (which, unlike bytes, the
  // compiler knows cannot alias the reader's state), so that the loop keeps
  // its work in registers.
  int32_t batch[256];
  while (gend == 0) {
    size_t n = GetPlainBytes(fpi, batch, 256);
    if (n == 0) {
      // What the plain runs cannot settle: one value the long way.
      int byte = getbyte(fpi, &gend, 'r');
      if (gend == -2) break;  // nothing was left: no value
      batch[n++] = byte;
    }
    chksum(&sum, batch, n);
    size += static_cast<int64_t>(n);
    listing.WriteValues(batch, n);
  }
  return {size, sum};
}

}  // namespace quendar
