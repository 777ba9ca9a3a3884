#ifndef COMMON_BIT_GROUP_H_
#define COMMON_BIT_GROUP_H_

#include <cstdint>

#include "common/byte_order.h"

namespace common {

/// The eight characters at |p| as one number, the first in the low byte,
/// into |group|, when each of them is a bit character ('0' or '1', 0x30 or
/// 0x31); false, and |group| unchanged, otherwise.
inline bool LoadBitGroup(const void* p, uint64_t* group) {
  const uint64_t chars = LoadLittleEndian64(p);
  if ((chars & 0xfefefefefefefefeull) != 0x3030303030303030ull) return false;
  *group = chars;
  return true;
}

/// A group of eight '1' characters.
constexpr uint64_t kOnesGroup = 0x3131313131313131ull;

}  // namespace common

#endif  // COMMON_BIT_GROUP_H_
