#ifndef XC4000_BITSTREAM_LAYOUT_H_
#define XC4000_BITSTREAM_LAYOUT_H_

#include <cstdint>
#include <optional>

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

}  // namespace xc4000

#endif  // XC4000_BITSTREAM_LAYOUT_H_
