#ifndef DECSET_STRUCTURE_H_
#define DECSET_STRUCTURE_H_

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bit_group.h"
#include "decset/problem.h"
#include "formats/rawbits.h"
#include "xc4000/bitstream_layout.h"
#include "xc4000/device.h"
#include "xc4000/frame_rules.h"

namespace decset {

/// "53,976": a count with its thousands marked.
std::string Thousands(uint64_t n);

/// The first fault of a bitstream's structure: what is wrong, and where.
struct StructureFault {
  std::string text;
  Place place;
};

/// What a check of a rawbits file found.
struct Structure {
  /// The device the file fits or was checked as; else the nearest by
  /// length. nullptr when there are no dummy bits.
  const xc4000::Device* layout = nullptr;
  uint32_t length_count = 0;
  /// In bytes rounded up, with the bits present (quendar's rule); fill
  /// bits behind the postamble make it differ, which is no fault.
  bool length_agrees = false;
  uint64_t bits = 0;  ///< bit characters from the dummy bits on
  /// The error-check field most frames carry (such as "0110"), and how
  /// many frames carry another one.
  std::string error_check;
  uint64_t frames_with_other_check = 0;
  bool start_bits = false;  ///< every frame was read, each start bit 0
  /// The frames read to their error-check field, and whether that was
  /// every frame of the layout.
  uint64_t frames_read = 0;
  bool all_frames = false;
  /// Every start bit read was 0 (whether or not every frame was read).
  bool start_bits_read = false;
  bool postamble = false;
  uint64_t fill_bits = 0;
  /// The header's bits as read (HeaderBitsOf), and how many of its 40
  /// were there; the missing ones read as 0.
  uint64_t header = 0;
  int header_size = 0;
  bool header_read() const { return header_size == xc4000::kHeaderBits; }
  /// The length count that quendar reads where a line end breaks the
  /// header right behind the dummy bits; nullopt where it reads this one.
  std::optional<uint32_t> quendar_length_count;
  /// Checked as the device that the command line named.
  bool named = false;
  /// The bits reach the postamble's end of neither device.
  bool fits_neither = false;
  /// The bits end before the length count and the layout say: the layout
  /// is the one the count announces, where it names one.
  bool cut_short = false;
  /// The first fault; none when the structure holds.
  std::optional<StructureFault> fault;

  bool ok() const { return !fault; }
  bool constant_check() const { return frames_with_other_check == 0; }
};

/// Checks the structure of a bitstream bit by bit as it streams past: the
/// header, the frames' start bits and error-check fields, the postamble and
/// the fill, for both devices at once unless one is named.
class StructureCheck {
 public:
  /// |device|: the layout to check against, or nullptr for the one the
  /// file fits.
  StructureCheck(const std::string& file, const xc4000::Device* device);

  void Add(const formats::BitChar& bit);
  /// How many of the next bits need not be looked at one by one, the next
  /// eight being |group| (their characters, the first in the low byte):
  /// data bits of frames, fill that is all ones, or all bits once every
  /// device has a fault. Skip() passes over |n| of them.
  uint64_t Skippable(uint64_t group) const {
    if (bits_ < xc4000::kHeaderBits) return 0;
    uint64_t n = ~uint64_t{0};
    for (int i = 0; i < live_count_; ++i) {
      n = std::min(n, candidates_[live_[i]].Skippable(group));
    }
    return n;
  }
  void Skip(uint64_t n) {
    bits_ += n;
    for (int i = 0; i < live_count_; ++i) candidates_[live_[i]].Skip(n);
  }
  /// The bits seen so far: the position of the next.
  uint64_t bits() const { return bits_; }
  /// After the last bit; |end| is the place of the last bit.
  Structure Finish(const Place& end);

 private:
  // One layout's rules over the bits behind the header, up to its first
  // fault.
  struct Candidate {
    xc4000::FrameRules rules{xc4000::kXC4003};
    std::optional<StructureFault> fault;
    uint64_t fault_position = 0;  // the bits seen, for data cut short
    Place postamble_place;
    const xc4000::Device* layout() const { return &rules.layout(); }
    // The first fault, at |position|.
    void Fail(const std::string& text, const Place& place, uint64_t position);
    void Add(const formats::BitChar& bit, const std::string& file);
    uint64_t Skippable(uint64_t group) const {
      return !fault ? rules.Skippable(group) : ~uint64_t{0};
    }
    void Skip(uint64_t n) {
      if (!fault) rules.Skip(n);
    }
  };

  std::string file_;
  // The header's bits as they came, and where each stood.
  uint64_t header_ = 0;
  formats::BitChar header_chars_[xc4000::kHeaderBits];
  uint64_t bits_ = 0;
  Candidate candidates_[4];  // one for each layout, or the one named
  int count_ = 0;            // candidates in use
  // The candidates without a fault yet: only they look at the bits.
  int live_[4] = {};
  int live_count_ = 0;
};

}  // namespace decset

#endif  // DECSET_STRUCTURE_H_
