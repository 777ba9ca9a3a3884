#include "decset/bitstream_input.h"

#include "common/file_system.h"
#include "decset/problem.h"
#include "decset/scan.h"

namespace decset {

BitstreamInput::BitstreamInput(const std::string& file,
                               const InputChoice& choice, bool places,
                               std::optional<formats::FileFormat>* format_found)
    : name_(file), reader_(OpenInput(file)) {
  if (choice.format) {
    format_ = *choice.format;
  } else {
    const std::string_view head = reader_->PeekRaw();
    const std::optional<formats::FileFormat> found =
        formats::DetectFormat(head);
    if (!found) {
      throw Problem(Place{file},
                    head.empty() ? "empty file"
                                 : "not a bitstream file: no rawbits, .bit "
                                   "header, binary stream (first byte FF) or "
                                   "PROM records");
    }
    format_ = *found;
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
