#ifndef XC4000_BITSTREAM_LAYOUT_H_
#define XC4000_BITSTREAM_LAYOUT_H_

#include <cstdint>
#include <optional>
#include <string>

#include "xc4000/device.h"

namespace xc4000 {

/// Positions count from the first of the dummy bits.

/// The frame (counted from 0) and the offset in it of a position in the
/// frames; nullopt for a bit of the header, the postamble or the fill.
struct FramePlace {
  uint64_t frame;
  uint64_t offset;
};
std::optional<FramePlace> FrameOf(const Device& device, uint64_t position);

/// The part of a bitstream that a position lies in.
enum class Region { kHeader, kFrame, kPostamble, kFill };
Region RegionOf(const Device& device, uint64_t position);
/// "header", "frame", "postamble", "fill".
const char* RegionName(Region region);

/// What is wrong when header bit |position| (below kHeaderBits) has the
/// value |value|: "the preamble is not 0010" or "bits 36 to 39 are not
/// 1111"; nullptr when the bit is right (the dummy bits and the length
/// count may hold any value here).
const char* HeaderBitFault(uint64_t position, int value);

/// "the header is cut short: 18 bits of 40": what is wrong with a
/// bitstream of fewer bits than its header.
std::string HeaderCutShort(uint64_t bits);

/// The header's fields, read from its 40 bits.
struct HeaderFields {
  uint32_t length_count = 0;
  /// The first bit (0 to 39) that breaks the header, or -1; |fault| says
  /// what is wrong there (HeaderBitFault).
  int broken_at = -1;
  const char* fault = nullptr;
  bool ok() const { return broken_at < 0; }
};

/// Reads the header from its 40 bits, the first in bit 39 of |bits|.
HeaderFields ReadHeader(uint64_t bits);

/// The |size| bits from header bit |from| on, as a number whose highest
/// bit came first: the length count is HeaderField(bits, kLengthCountStart,
/// kLengthCountBits).
inline uint32_t HeaderField(uint64_t bits, int from, int size) {
  return static_cast<uint32_t>(bits >> (kHeaderBits - from - size) &
                               ((uint64_t{1} << size) - 1));
}

/// The header's 40 bits from |bit_at|(0) to |bit_at|(39), for ReadHeader.
template <typename BitAt>
uint64_t HeaderBitsOf(BitAt bit_at) {
  uint64_t bits = 0;
  for (int i = 0; i < kHeaderBits; ++i) {
    bits = bits << 1 | static_cast<uint64_t>(bit_at(i) & 1);
  }
  return bits;
}

}  // namespace xc4000

#endif  // XC4000_BITSTREAM_LAYOUT_H_
