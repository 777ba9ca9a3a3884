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
  /// Every remaining bit into |sink|'s Add().
  template <typename Sink>
  void ReadAll(Sink& sink) {
    BitChar bit;
    while (Next(&bit)) {
      last_ = bit;
      sink.Add(bit);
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
