#include "decset/structure.h"

#include <algorithm>
#include <vector>

#include "decset/words.h"

namespace decset {

std::string Thousands(uint64_t n) {
  std::string digits = std::to_string(n);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

using formats::PlaceOf;

StructureCheck::StructureCheck(const std::string& file,
                               const xc4000::Device* device)
    : file_(file) {
  if (device != nullptr) {
    candidates_[0].rules = xc4000::FrameRules(*device);
    count_ = 1;
  } else {
    for (const xc4000::Device* layout : xc4000::kLayouts) {
      candidates_[count_++].rules = xc4000::FrameRules(*layout);
    }
  }
  for (int i = 0; i < count_; ++i) live_[live_count_++] = i;
}

void StructureCheck::Candidate::Fail(const std::string& text,
                                     const Place& place, uint64_t position) {
  if (!fault) {
    fault = StructureFault{text, place};
    fault_position = position;
  }
}

void StructureCheck::Candidate::Add(const formats::BitChar& bit,
                                    const std::string& file) {
  // After the first fault nothing more is looked at.
  if (fault) return;
  if (rules.at_postamble_start()) postamble_place = PlaceOf(file, bit);
  if (const auto found = rules.Add(bit.value)) {
    // A wrong postamble shows at its last bit and is named at its first.
    Fail(found->text,
         found->of_postamble ? postamble_place : PlaceOf(file, bit),
         bit.position);
  }
}

void StructureCheck::Add(const formats::BitChar& bit) {
  ++bits_;
  if (bit.position < xc4000::kHeaderBits) {
    header_ |= static_cast<uint64_t>(bit.value)
               << (xc4000::kHeaderBits - 1 - bit.position);
    header_chars_[bit.position] = bit;
    return;
  }
  bool faulted = false;
  for (int i = 0; i < live_count_; ++i) {
    Candidate& c = candidates_[live_[i]];
    c.Add(bit, file_);
    faulted = faulted || c.fault;
  }
  if (faulted) {
    int kept = 0;
    for (int i = 0; i < live_count_; ++i) {
      if (!candidates_[live_[i]].fault) live_[kept++] = live_[i];
    }
    live_count_ = kept;
  }
}

Structure StructureCheck::Finish(const Place& end) {
  const xc4000::HeaderFields header = xc4000::ReadHeader(header_);
  // The length count of a header that holds: the bits it announces.
  const bool counted = bits_ >= xc4000::kHeaderBits && header.ok();
  const bool short_of_count = counted && bits_ < header.length_count;
  // A candidate whose layout the bits do not reach the end of.
  for (int i = 0; i < count_; ++i) {
    Candidate& c = candidates_[i];
    if (bits_ < c.layout()->total()) {
      c.Fail("the data ends after " + std::to_string(bits_) +
                 " bits, before the end of the " + c.layout()->name +
                 " postamble at " + std::to_string(c.layout()->total()),
             end, bits_);
    }
  }
  // The layout that fits; else the one that held the longest (a wrong
  // layout meets a frame's start bit where it is none early on), the one
  // of the nearer length if two held as long.
  auto distance = [&](const Candidate& c) {
    return c.layout()->total() > bits_ ? c.layout()->total() - bits_
                                       : bits_ - c.layout()->total();
  };
  // Of two that held as long, the one whose length the count announces.
  auto announced = [&](const Candidate& c) {
    return counted && c.layout()->total() == header.length_count;
  };
  auto better = [&](const Candidate& a, const Candidate& b) {
    if (!a.fault != !b.fault) return !a.fault;
    if (a.fault_position != b.fault_position) {
      return a.fault_position > b.fault_position;
    }
    if (announced(a) != announced(b)) return announced(a);
    return distance(a) < distance(b);
  };
  const Candidate* chosen = &candidates_[0];
  bool fits_neither = bits_ < candidates_[0].layout()->total();
  for (int i = 1; i < count_; ++i) {
    if (better(candidates_[i], *chosen)) chosen = &candidates_[i];
    fits_neither = fits_neither && bits_ < candidates_[i].layout()->total();
  }
  if (count_ == 1) fits_neither = false;
  // Bits that hold up to where they end, short of the count: a file cut
  // short, of the layout the count announces or of the one checked.
  const bool cut_short = short_of_count && chosen->fault_position == bits_ &&
                         bits_ < chosen->layout()->total() &&
                         (announced(*chosen) || count_ == 1);
  if (cut_short) fits_neither = false;

  Structure s;
  s.layout = chosen->layout();
  s.named = count_ == 1;
  s.fits_neither = fits_neither;
  s.cut_short = cut_short;
  s.length_count = header.length_count;
  s.header = header_;
  s.header_size =
      static_cast<int>(std::min<uint64_t>(bits_, xc4000::kHeaderBits));
  s.bits = bits_;
  s.length_agrees = (s.length_count + 7) / 8 == (bits_ + 7) / 8;
  const auto most = std::max_element(chosen->rules.checks().begin(),
                                     chosen->rules.checks().end());
  uint64_t frames_read = 0;
  for (uint64_t n : chosen->rules.checks()) frames_read += n;
  s.frames_read = frames_read;
  s.all_frames = frames_read == static_cast<uint64_t>(chosen->layout()->frames);
  s.start_bits_read = chosen->rules.start_bits();
  if (frames_read > 0) {
    s.error_check = xc4000::BitsText(
        static_cast<uint32_t>(most - chosen->rules.checks().begin()),
        xc4000::kErrorCheckBits);
    s.frames_with_other_check = frames_read - *most;
  }
  s.postamble = bits_ >= chosen->layout()->total() &&
                (chosen->rules.postamble() & 0xff) == xc4000::kPostamblePattern;
  s.fill_bits = chosen->rules.fill();
  s.start_bits = chosen->rules.start_bits() &&
                 bits_ >= xc4000::kHeaderBits +
                              static_cast<uint64_t>(chosen->layout()->frames) *
                                  chosen->layout()->bits_per_frame();
  if (bits_ < xc4000::kHeaderBits) {
    s.fault = StructureFault{xc4000::HeaderCutShort(bits_), end};
  } else if (!header.ok()) {
    s.fault = StructureFault{header.fault,
                             PlaceOf(file_, header_chars_[header.broken_at])};
  } else if (cut_short) {
    s.fault = StructureFault{"cut short: the length count announces " +
                                 Thousands(header.length_count) + " bits; " +
                                 Thousands(bits_) + " are present",
                             end};
  } else if (fits_neither) {
    std::vector<std::string> layouts;
    for (int i = 0; i < count_; ++i) {
      const xc4000::Device& d = *candidates_[i].layout();
      layouts.push_back(std::string(d.name) +
                        (d.twin ? std::string(" or ") + d.twin : "") + " (" +
                        Thousands(d.total()) + " bits)");
    }
    s.fault =
        StructureFault{"fits none of the layouts " + Listed(layouts, "and") +
                           ": " + std::to_string(bits_) + " bits present",
                       {file_, 0, 0}};
  } else if (chosen->fault) {
    s.fault = chosen->fault;
  }
  return s;
}

}  // namespace decset
