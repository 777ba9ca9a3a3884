#ifndef DECSET_BITSTREAM_INPUT_H_
#define DECSET_BITSTREAM_INPUT_H_

#include <memory>
#include <optional>
#include <string>

#include "common/text_reader.h"
#include "decset/input_limits.h"
#include "formats/bitstream_file.h"
#include "formats/image_file.h"

namespace decset {

/// Opens an input file for reading, "-" being standard input; throws a
/// Problem with the system's reason when it cannot.
std::unique_ptr<common::TextReader> OpenInput(const std::string& file);

/// Ends the command where the text that |reader| reads, at its start, is
/// UTF-16, which no reader of decset takes: a table or a settings file as
/// much as a bitstream.
void RefuseUtf16(const std::string& file, common::TextReader& reader);

/// What a command needs of an image file besides its stream's bytes.
enum class ImageNeeds {
  kPlaces,   ///< where each bit stands: check, show, diff, ...
  kPatch,    ///< and the file as it stands, to write it patched: set
  kConvert,  ///< only where the header stands (ReadImageFile without
             ///< places): convert
};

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
  /// Problem for a file that cannot be read, is no bitstream file or
  /// passes a limit (input_limits.h), a FormatError for one that breaks
  /// its format's rules. An image file keeps what |needs| says of it.
  /// |format_found|, when given, learns the format as soon as it is known,
  /// so that a file that breaks its format's rules can be named by it.
  BitstreamInput(const std::string& file, const InputChoice& choice,
                 ImageNeeds needs = ImageNeeds::kPlaces,
                 std::optional<formats::FileFormat>* format_found = nullptr);

  /// A file made in memory, |bytes| of |format| under the name |name|: an
  /// image's bit order is |order|, or found from its header.
  BitstreamInput(std::string bytes, const std::string& name,
                 formats::FileFormat format,
                 std::optional<formats::BitOrder> order);

  const std::string& name() const { return name_; }
  formats::FileFormat format() const { return format_; }
  /// The reader of a rawbits file; nullptr for the others.
  common::TextReader* reader() const {
    return format_ == formats::FileFormat::kRbt ? reader_.get() : nullptr;
  }
  /// The image of any other file; nullptr for rawbits. Its |bytes| (the
  /// file as read) are kept for ImageNeeds::kPatch only.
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
