#ifndef TESTS_SUPPORT_STREAM_BYTES_H_
#define TESTS_SUPPORT_STREAM_BYTES_H_

// A rawbits file's stream as bytes, made here by the plain rule and not
// by the readers under test: from the first run of eight '1' characters
// on, every '0' and '1', eight a byte, the first in the most significant
// bit; a last byte cut short is filled with 1s.

#include <cstdint>
#include <string>

namespace testing_support {

inline std::string StreamBytes(const std::string& rbt) {
  const size_t start = rbt.find("11111111");
  std::string bytes;
  int bits = 0;
  for (size_t i = start; i < rbt.size(); ++i) {
    if (rbt[i] != '0' && rbt[i] != '1') continue;
    if (bits % 8 == 0) bytes.push_back(0);
    if (rbt[i] == '1') bytes.back() |= static_cast<char>(0x80 >> (bits % 8));
    ++bits;
  }
  if (bits % 8 != 0) bytes.back() |= static_cast<char>(0xff >> (bits % 8));
  return bytes;
}

/// Each byte with its bits in the other order.
inline std::string BitSwapped(std::string bytes) {
  for (char& c : bytes) {
    const auto b = static_cast<uint8_t>(c);
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i) r |= ((b >> i) & 1) << (7 - i);
    c = static_cast<char>(r);
  }
  return bytes;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_STREAM_BYTES_H_
