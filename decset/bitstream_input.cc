#include "decset/bitstream_input.h"

#include "common/file_system.h"
#include "decset/problem.h"
#include "decset/scan.h"

namespace decset {

namespace {

const char* NoFormatText(formats::NoFormat none) {
  switch (none) {
    case formats::NoFormat::kEmpty:
      return "empty file";
    case formats::NoFormat::kUtf16:
      return "UTF-16 text: save it as ASCII or UTF-8";
    case formats::NoFormat::kOther:
      break;
  }
  return "not a bitstream file: no rawbits, .bit header, binary stream "
         "(first byte FF) or PROM records";
}

}  // namespace

BitstreamInput::BitstreamInput(const std::string& file,
                               const InputChoice& choice, bool places,
                               std::optional<formats::FileFormat>* format_found)
    : name_(file), reader_(OpenInput(file)) {
  if (choice.format) {
    format_ = *choice.format;
  } else {
    // Standard input cannot go back: its first block must tell.
    const formats::Detected found =
        formats::DetectFileFormat(*reader_, file != "-");
    if (!found.format) throw Problem(Place{file}, NoFormatText(found.none));
    format_ = *found.format;
  }
  if (format_found != nullptr) *format_found = format_;
  if (format_ == formats::FileFormat::kRbt) return;
  std::string bytes;
  if (file != "-") bytes.reserve(common::RegularFileSize(file));
  reader_->ReadRaw(&bytes);
  if (bytes.empty()) throw Problem(Place{file}, "empty file");
  image_ = formats::ReadImageFile(std::move(bytes), format_, file, places);
  reader_.reset();
  order_ = choice.order ? *choice.order
                        : formats::FindBitOrder(image_->image, format_);
}

}  // namespace decset
