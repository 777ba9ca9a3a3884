#ifndef FORMATS_IMAGE_BITS_H_
#define FORMATS_IMAGE_BITS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "formats/bitstream_file.h"
#include "formats/image_file.h"
#include "formats/rawbits.h"

namespace formats {

/// The bits of an image file's stream, numbered as in a rawbits file: from
/// the first run of eight 1 bits (the dummy bits) on, each with its place
/// in the file.
class ImageBits {
 public:
  ImageBits(const ImageFile& file, const std::string& name, BitOrder order)
      : file_(file), name_(name), order_(order) {}

  /// Finds the dummy bits. False when there are none.
  bool FindDummyBits() {
    const std::optional<uint64_t> run = FindOnesRun(file_.image, order_);
    if (!run) return false;
    start_ = next_ = *run;
    return true;
  }
  /// The next bit, the dummy bits first; false at the end.
  bool Next(BitChar* bit) {
    if (next_ >= 8 * static_cast<uint64_t>(file_.image.size())) return false;
    bit->position = next_ - start_;
    bit->value = ImageBit(file_.image, next_, order_);
    const Place place =
        PlaceOfImageBit(file_, name_, next_, order_, &bit->offset);
    bit->line = place.line;
    bit->column = place.column;
    bit->file_bit = place.binary ? place.bit : -1;
    ++next_;
    return true;
  }
  /// Every remaining bit into |sink|, as RawbitsPositions::ReadAll() gives
  /// them: for the next eight bits (as the characters they would be in a
  /// rawbits file, the first in the low byte) the sink's Skippable() tells
  /// how many it need not see one by one; when that covers the eight they
  /// go to Skip(8), without their places, and every other bit to Add(bit).
  template <typename Sink>
  void ReadAll(Sink& sink) {
    const uint64_t end = 8 * static_cast<uint64_t>(file_.image.size());
    BitChar bit;
    bool skipped = false;
    while (next_ < end) {
      if (end - next_ >= 8) {
        uint64_t group = 0;
        for (int i = 0; i < 8; ++i) {
          group |= static_cast<uint64_t>(
                       0x30 | ImageBit(file_.image, next_ + i, order_))
                   << (8 * i);
        }
        if (sink.Skippable(group) >= 8) {
          sink.Skip(8);
          next_ += 8;
          skipped = true;
          continue;
        }
      }
      Next(&bit);
      skipped = false;
      last_ = bit;
      sink.Add(bit);
    }
    // The last bit was skipped: its place is worked out now.
    if (skipped) {
      next_ = end - 1;
      Next(&last_);
    }
  }
  /// The image's bit that is position 0.
  uint64_t start() const { return start_; }
  /// The last bit that ReadAll() read.
  const BitChar& last() const { return last_; }

 private:
  const ImageFile& file_;
  const std::string& name_;
  BitOrder order_;
  uint64_t start_ = 0;
  uint64_t next_ = 0;
  BitChar last_;
};

}  // namespace formats

#endif  // FORMATS_IMAGE_BITS_H_
