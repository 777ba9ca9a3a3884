#include "decset/structure.h"

#include <algorithm>
#include <cctype>

namespace decset {

const Layout kXC4003Layout = {&talven::kXC4003, 428};
const Layout kXC4005Layout = {&talven::kXC4005, 572};

const Layout* FindLayout(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(c));
  if (upper == "XC4003") return &kXC4003Layout;
  if (upper == "XC4005") return &kXC4005Layout;
  return nullptr;
}

std::string Thousands(uint64_t n) {
  std::string digits = std::to_string(n);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::optional<FramePlace> FrameOf(const Layout& layout, uint64_t position) {
  if (RegionOf(layout, position) != Region::kFrame) return std::nullopt;
  const uint64_t bpf = layout.device->BITS_PER_FRAME;
  return FramePlace{(position - 40) / bpf, (position - 40) % bpf};
}

Region RegionOf(const Layout& layout, uint64_t position) {
  if (position < 40) return Region::kHeader;
  if (position < layout.total() - 8) return Region::kFrame;
  if (position < layout.total()) return Region::kPostamble;
  return Region::kFill;
}

const char* RegionName(Region region) {
  static const char* const kNames[] = {"header", "frame", "postamble", "fill"};
  return kNames[static_cast<int>(region)];
}

namespace {

constexpr uint32_t kPostamble = 0x7f;  // 01111111, its first bit highest

std::string BitsText(uint32_t value, int width) {
  std::string text;
  for (int i = width - 1; i >= 0; --i) text += (value >> i) & 1 ? '1' : '0';
  return text;
}

Place PlaceOf(const std::string& file, const BitChar& bit) {
  return {file, bit.line, bit.column};
}

}  // namespace

StructureCheck::StructureCheck(const std::string& file, const Layout* device)
    : file_(file) {
  if (device != nullptr) {
    candidates_[0].layout = device;
    count_ = 1;
  } else {
    candidates_[0].layout = &kXC4003Layout;
    candidates_[1].layout = &kXC4005Layout;
    count_ = 2;
  }
}

void StructureCheck::Candidate::Fail(const std::string& text,
                                     const Place& place) {
  if (fault.empty()) {
    fault = text;
    fault_place = place;
  }
}

void StructureCheck::Candidate::Add(const BitChar& bit,
                                    const std::string& file) {
  // The bits come in order from position 40 on: the frame and the offset
  // in it are counted along rather than divided out at every bit. After
  // the first fault nothing more is looked at.
  if (!fault.empty()) return;
  const uint64_t bpf = layout->device->BITS_PER_FRAME;
  if (frame < static_cast<uint64_t>(layout->frames)) {
    if (offset == 0 && bit.value != 0) {
      start_bits = false;
      Fail("frame " + std::to_string(frame) + ": start bit is 1",
           PlaceOf(file, bit));
    }
    if (offset >= bpf - 4) {
      check = (check << 1) | static_cast<uint32_t>(bit.value);
      if (offset == bpf - 1) {
        ++checks[check & 15];
        check = 0;
      }
    }
    if (++offset == bpf) {
      offset = 0;
      ++frame;
    }
  } else if (offset < 8) {
    if (offset == 0) postamble_place = PlaceOf(file, bit);
    postamble = (postamble << 1) | static_cast<uint32_t>(bit.value);
    if (++offset == 8 && postamble != kPostamble && fault.empty()) {
      Fail("the postamble is " + BitsText(postamble, 8) + ", not 01111111",
           postamble_place);
    }
  } else {
    ++fill;
    if (bit.value != 1 && fault.empty()) {
      Fail("fill bit " + std::to_string(bit.position) + " is 0",
           PlaceOf(file, bit));
    }
  }
}

void StructureCheck::Add(const BitChar& bit) {
  ++bits_;
  if (bit.position < 40) {
    const uint64_t p = bit.position;
    if (p >= 12 && p < 36) {
      length_count_ = (length_count_ << 1) | static_cast<uint32_t>(bit.value);
    }
    std::string fault;
    if (p >= 8 && p < 12 && bit.value != (p == 10 ? 1 : 0)) {
      fault = "the preamble is not 0010";
    } else if (p >= 36 && bit.value != 1) {
      fault = "bits 36 to 39 are not 1111";
    }
    if (!fault.empty() && header_fault_.empty()) {
      header_fault_ = fault;
      header_place_ = PlaceOf(file_, bit);
    }
    return;
  }
  for (int i = 0; i < count_; ++i) candidates_[i].Add(bit, file_);
}

Structure StructureCheck::Finish(const Place& end) {
  // A candidate whose layout the bits do not reach the end of.
  for (int i = 0; i < count_; ++i) {
    Candidate& c = candidates_[i];
    if (bits_ < c.layout->total()) {
      c.Fail("the data ends after " + std::to_string(bits_) +
                 " bits, before the end of the " + c.layout->name() +
                 " postamble at " + std::to_string(c.layout->total()),
             end);
    }
  }
  // The layout that fits; else one whose length the bits reach, the nearer
  // if both; else the nearer.
  const Candidate* chosen = &candidates_[0];
  bool fits_neither = false;
  if (count_ == 2) {
    const Candidate& a = candidates_[0];
    const Candidate& b = candidates_[1];
    auto distance = [&](const Candidate& c) {
      return c.layout->total() > bits_ ? c.layout->total() - bits_
                                       : bits_ - c.layout->total();
    };
    auto reached = [&](const Candidate& c) {
      return bits_ >= c.layout->total();
    };
    if (a.fault.empty() != b.fault.empty()) {
      chosen = a.fault.empty() ? &a : &b;
    } else if (reached(a) != reached(b)) {
      chosen = reached(a) ? &a : &b;
    } else if (distance(b) < distance(a)) {
      chosen = &b;
    }
    fits_neither = !reached(a) && !reached(b);
  }

  Structure s;
  s.layout = chosen->layout;
  s.named = count_ == 1;
  s.fits_neither = fits_neither;
  s.length_count = length_count_;
  s.bits = bits_;
  s.length_agrees = (length_count_ + 7) / 8 == (bits_ + 7) / 8;
  const auto most =
      std::max_element(chosen->checks.begin(), chosen->checks.end());
  uint64_t frames_read = 0;
  for (uint64_t n : chosen->checks) frames_read += n;
  if (frames_read > 0) {
    s.error_check =
        BitsText(static_cast<uint32_t>(most - chosen->checks.begin()), 4);
    s.frames_with_other_check = frames_read - *most;
  }
  s.postamble = bits_ >= chosen->layout->total() &&
                (chosen->postamble & 0xff) == kPostamble;
  s.fill_bits = chosen->fill;
  s.start_bits = chosen->start_bits &&
                 bits_ >= 40 + static_cast<uint64_t>(chosen->layout->frames) *
                                   chosen->layout->device->BITS_PER_FRAME;
  if (bits_ < 40) {
    s.fault =
        "the header is cut short: " + std::to_string(bits_) + " bits of 40";
    s.fault_place = end;
  } else if (!header_fault_.empty()) {
    s.fault = header_fault_;
    s.fault_place = header_place_;
  } else if (fits_neither) {
    s.fault = "fits neither the " + std::string(kXC4003Layout.name()) + " (" +
              Thousands(kXC4003Layout.total()) + " bits) nor the " +
              kXC4005Layout.name() + " (" + Thousands(kXC4005Layout.total()) +
              " bits): " + std::to_string(bits_) + " bits present";
    s.fault_place = {file_, 0, 0};
  } else if (!chosen->fault.empty()) {
    s.fault = chosen->fault;
    s.fault_place = chosen->fault_place;
  }
  return s;
}

}  // namespace decset
