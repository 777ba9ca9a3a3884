/*
 * Sorts bit positions of a bitstream into regions and checks the fixed bits of its header. FrameOf
 * relies on RegionOf before it divides a position into frame and offset. ReadHeader passes header
 * bits in order to HeaderBitFault and stops at the first fault.
 */
#include "xc4000/bitstream_layout.h"

namespace xc4000 {

std::optional<FramePlace> FrameOf(const Device& device, uint64_t position) {
  // Turning header positions away here keeps the unsigned subtraction below from wrapping. On the
  // XC4003, position 166 gives (166 - 40) / 126: frame 1, offset 0.
  if (RegionOf(device, position) != Region::kFrame) return std::nullopt;
  const uint64_t bpf = static_cast<uint64_t>(device.BITS_PER_FRAME);
  return FramePlace{(position - kHeaderBits) / bpf,
                    (position - kHeaderBits) % bpf};
}

Region RegionOf(const Device& device, uint64_t position) {
  if (position < kHeaderBits) return Region::kHeader;
  if (position < device.total() - kPostambleBits) return Region::kFrame;
  if (position < device.total()) return Region::kPostamble;
  return Region::kFill;
}

const char* HeaderBitFault(uint64_t position, int value) {
  if (position >= kPreambleStart && position < kPreambleStart + 4 &&
      value != (position == kPreambleStart + 2 ? 1 : 0)) {
    return "the preamble is not 0010";
  }
  if (position >= kOnesStart && position < kHeaderBits && value != 1) {
    return "bits 36 to 39 are not 1111";
  }
  return nullptr;
}

std::string HeaderCutShort(uint64_t bits) {
  return "the header is cut short: " + std::to_string(bits) + " bits of " +
         std::to_string(kHeaderBits);
}

HeaderFields ReadHeader(uint64_t bits) {
  HeaderFields fields;
  // Set before the checks, so a broken header still carries its count.
  fields.length_count = HeaderField(bits, kLengthCountStart, kLengthCountBits);
  for (int i = 0; i < kHeaderBits; ++i) {
    const int value = static_cast<int>(bits >> (kHeaderBits - 1 - i) & 1);
    if (const char* fault = HeaderBitFault(static_cast<uint64_t>(i), value)) {
      fields.broken_at = i;
      fields.fault = fault;
      break;
    }
  }
  return fields;
}

const char* RegionName(Region region) {
  // Indexed by the enum's value: keep the order of Region.
  static const char* const kNames[] = {"header", "frame", "postamble", "fill"};
  return kNames[static_cast<int>(region)];
}

}  // namespace xc4000
