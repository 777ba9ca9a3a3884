#ifndef DECSET_BITSTREAM_INPUT_H_
#define DECSET_BITSTREAM_INPUT_H_

#include <memory>
#include <optional>
#include <string>

#include "common/text_reader.h"
#include "formats/bitstream_file.h"
#include "formats/image_file.h"

namespace decset {

/// What the command line says of an input bitstream's file: its format
/// and bit order, each found from the content when not named.
struct InputChoice {
  std::optional<formats::FileFormat> format;
  std::optional<formats::BitOrder> order;
};

/// A bitstream file opened for one pass: a rawbits file is read as it
/// streams past, a file of any other format is read whole first.
class BitstreamInput {
 public:
  /// Opens |file| ("-" for standard input) and finds its format; throws a
  /// Problem for a file that cannot be read or is no bitstream file, a
  /// FormatError for one that breaks its format's rules. Without
  /// |places|, an image file keeps where its header stands only
  /// (ReadImageFile), enough for convert.
  /// |format_found|, when given, learns the format as soon as it is known, so
  /// that a file that breaks its format's rules can be named by it.
  BitstreamInput(const std::string& file, const InputChoice& choice,
                 bool places = true,
                 std::optional<formats::FileFormat>* format_found = nullptr);

  const std::string& name() const { return name_; }
  formats::FileFormat format() const { return format_; }
  /// The reader of a rawbits file; nullptr for the others.
  common::TextReader* reader() const {
    return format_ == formats::FileFormat::kRbt ? reader_.get() : nullptr;
  }
  /// The image of any other file; nullptr for rawbits.
  const formats::ImageFile* image() const {
    return image_ ? &*image_ : nullptr;
  }
  formats::ImageFile* mutable_image() { return image_ ? &*image_ : nullptr; }
  /// How the stream's bits stand in the image's bytes.
  formats::BitOrder order() const { return order_; }

 private:
  std::string name_;
  formats::FileFormat format_ = formats::FileFormat::kRbt;
  std::unique_ptr<common::TextReader> reader_;
  std::optional<formats::ImageFile> image_;
  formats::BitOrder order_ = formats::BitOrder::kMsbFirst;
};

}  // namespace decset

#endif  // DECSET_BITSTREAM_INPUT_H_
