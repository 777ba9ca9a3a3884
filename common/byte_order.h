#ifndef COMMON_BYTE_ORDER_H_
#define COMMON_BYTE_ORDER_H_

#include <cstdint>
#include <cstring>

namespace common {

/// Eight bytes as one number, the first in the low byte, on every machine.
inline uint64_t LoadLittleEndian64(const void* data) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint64_t value;
  std::memcpy(&value, data, 8);
  return value;
#else
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i)
    value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return value;
#endif
}

}  // namespace common

#endif  // COMMON_BYTE_ORDER_H_
