#ifndef XC4000_FRAME_RULES_H_
#define XC4000_FRAME_RULES_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bit_group.h"
#include "xc4000/device.h"

namespace xc4000 {

/// The rules of a layout's bits behind the header, taken one by one as
/// they stream past: every frame starts with a 0 bit and ends with its
/// 4-bit error-check field, the postamble 01111111 follows the last frame,
/// and fill (1s) may follow the postamble.
class FrameRules {
 public:
  explicit FrameRules(const Device& layout) : layout_(&layout) {}

  const Device& layout() const { return *layout_; }

  /// What a bit shows to be wrong.
  struct Fault {
    std::string text;
    /// The fault is of the postamble as a whole: it shows at its last bit
    /// and concerns the bits from where at_postamble_start() held.
    bool of_postamble = false;
  };
  /// Takes the next bit, the first being frame 0's start bit; the fault
  /// that it shows, or nullopt.
  std::optional<Fault> Add(int value);
  /// Whether the next bit is the first of the postamble.
  bool at_postamble_start() const { return frame_ == frames() && offset_ == 0; }

  /// How many of the next bits need no look one by one, the next eight
  /// being |group| (their characters, the first in the low byte): data
  /// bits of a frame, or fill that is all ones. Skip() passes over |n| of
  /// them.
  uint64_t Skippable(uint64_t group) const {
    const uint64_t bpf = static_cast<uint64_t>(layout_->BITS_PER_FRAME);
    if (frame_ < frames()) {
      const uint64_t check_at = bpf - kErrorCheckBits;
      return offset_ == 0 || offset_ >= check_at ? 0 : check_at - offset_;
    }
    // Fill past the postamble: eight ones pass at once.
    const bool in_fill = offset_ >= static_cast<uint64_t>(kPostambleBits);
    return in_fill && group == common::kOnesGroup ? 8 : 0;
  }
  void Skip(uint64_t n) {
    if (frame_ < frames()) {
      offset_ += n;
    } else {
      fill_ += n;
    }
  }

  /// Every frame's start bit that was read was 0.
  bool start_bits() const { return start_bits_; }
  /// Every frame was read.
  bool all_frames() const { return frame_ == frames(); }
  /// How many frames carried each error-check field, by its value.
  const std::array<uint64_t, 16>& checks() const { return checks_; }
  /// The postamble's bits as read, the first highest.
  uint32_t postamble() const { return postamble_; }
  /// The fill bits read.
  uint64_t fill() const { return fill_; }

 private:
  uint64_t frames() const { return static_cast<uint64_t>(layout_->frames); }

  const Device* layout_;
  uint64_t frame_ = 0;   // of the bit that comes next
  uint64_t offset_ = 0;  // in the frame, or in the postamble past the last
  uint32_t check_ = 0;   // the error-check field being read
  std::array<uint64_t, 16> checks_{};
  uint32_t postamble_ = 0;
  bool start_bits_ = true;
  uint64_t fill_ = 0;
};

/// "0110": |width| bits of |value|, the highest first.
std::string BitsText(uint32_t value, int width);

}  // namespace xc4000

#endif  // XC4000_FRAME_RULES_H_
