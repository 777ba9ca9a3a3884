#include "xc4000/frame_rules.h"

namespace xc4000 {

std::string BitsText(uint32_t value, int width) {
  std::string text;
  for (int i = width - 1; i >= 0; --i) text += (value >> i) & 1 ? '1' : '0';
  return text;
}

std::optional<FrameRules::Fault> FrameRules::Add(int value) {
  // The bits come in order from the first frame on: the frame and the
  // offset in it are counted along rather than divided out at every bit.
  const uint64_t bpf = static_cast<uint64_t>(layout_->BITS_PER_FRAME);
  if (frame_ < frames()) {
    std::optional<Fault> fault;
    if (offset_ == 0 && value != 0) {
      start_bits_ = false;
      fault = Fault{"frame " + std::to_string(frame_) + ": start bit is 1"};
    }
    if (offset_ >= bpf - kErrorCheckBits) {
      check_ = (check_ << 1) | static_cast<uint32_t>(value);
      if (offset_ == bpf - 1) {
        ++checks_[check_ & 15];
        check_ = 0;
      }
    }
    if (++offset_ == bpf) {
      offset_ = 0;
      ++frame_;
    }
    return fault;
  }
  if (offset_ < static_cast<uint64_t>(kPostambleBits)) {
    postamble_ = (postamble_ << 1) | static_cast<uint32_t>(value);
    if (++offset_ == static_cast<uint64_t>(kPostambleBits) &&
        postamble_ != kPostamblePattern) {
      return Fault{"the postamble is " + BitsText(postamble_, kPostambleBits) +
                       ", not " + BitsText(kPostamblePattern, kPostambleBits),
                   true};
    }
    return std::nullopt;
  }
  ++fill_;
  if (value != 1) {
    return Fault{"fill bit " + std::to_string(layout_->total() + fill_ - 1) +
                 " is 0"};
  }
  return std::nullopt;
}

}  // namespace xc4000
