/*
 * Counts the lines and columns of a text block lazily, moving one position forward only as far as
 * asked.
 */
#include "common/place_counter.h"

#include <cstddef>
#include <cstring>

namespace common {

void PlaceCounter::CountTo(const unsigned char* to) {
  const unsigned char* p = counted_;
  // Whole lines are only counted; the columns of the open line alone,
  // less its carriage returns.
  for (;;) {
    const void* found = std::memchr(p, '\n', static_cast<size_t>(to - p));
    if (found == nullptr) break;
    ++counted_place_.line;
    counted_place_.column = 0;
    p = static_cast<const unsigned char*>(found) + 1;
  }
  uint64_t returns = 0;
  for (const unsigned char* q = p;; ++q) {
    q = static_cast<const unsigned char*>(
        std::memchr(q, '\r', static_cast<size_t>(to - q)));
    if (q == nullptr) break;
    ++returns;
  }
  // For "x\ry" counted from the x, that is 3 bytes less 1 return: column 2.
  counted_place_.column += static_cast<uint64_t>(to - p) - returns;
  counted_ = to;
}

TextPlace PlaceCounter::PlaceOf(uint64_t offset) {
  // The count cannot go back, so a mark before this offset is worked out first.
  if (marked_ && mark_ < offset) ResolveMark();
  const unsigned char* at = block_ + (offset - block_start_);
  // A place asked again is already counted.
  if (counted_ <= at) CountTo(at + 1);
  return counted_place_;
}

}  // namespace common
