#include "decset/bitstream_input.h"

#include <algorithm>
#include <string_view>

#include "common/file_system.h"
#include "common/reader_bytes.h"
#include "decset/problem.h"
#include "formats/format_descriptor.h"

namespace decset {

namespace {

// The lines of a PROM file's text, which a Ctrl-Z ends: an upper bound of
// its records.
size_t LinesOf(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\x1a'));
  size_t lines =
      static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  if (!text.empty() && text.back() != '\n') ++lines;
  return lines;
}

const char* NoFormatText(formats::NoFormat none) {
  switch (none) {
    case formats::NoFormat::kEmpty:
      return "empty file";
    case formats::NoFormat::kUtf16:
      return formats::kUtf16Text;
    case formats::NoFormat::kOther:
    case formats::NoFormat::kPastSearch:
      break;
  }
  return "not a bitstream file: no rawbits, .bit header, binary stream "
         "(first byte FF) or PROM records";
}

}  // namespace

std::unique_ptr<common::TextReader> OpenInput(const std::string& file) {
  if (file == "-") return common::TextReader::StandardInput(file);
  int error = 0;
  auto reader = common::TextReader::Open(file, &error);
  if (reader == nullptr) throw Problem(Place{file}, CannotOpen(error));
  return reader;
}

void RefuseUtf16(const std::string& file, common::TextReader& reader) {
  if (formats::FileHead(common::PeekRaw(reader)).utf16) {
    throw Problem(Place{file}, formats::kUtf16Text);
  }
}

BitstreamInput::BitstreamInput(const std::string& file,
                               const InputChoice& choice, ImageNeeds needs,
                               std::optional<formats::FileFormat>* format_found)
    : name_(file), reader_(OpenInput(file)) {
  if (choice.format) {
    format_ = *choice.format;
  } else {
    // Standard input cannot go back: its first block must tell.
    const formats::Detected found =
        formats::DetectFileFormat(*reader_, file != "-");
    if (found.none == formats::NoFormat::kPastSearch) {
      throw PastLimit(file, Limit::kDummyBitsSearch);
    }
    if (!found.format) throw Problem(Place{file}, NoFormatText(found.none));
    format_ = *found.format;
  }
  if (format_found != nullptr) *format_found = format_;
  if (format_ == formats::FileFormat::kRbt) return;
  // Read whole, and so only up to the limit: the read stops there, for an
  // input without end too.
  std::string bytes;
  if (file != "-") {
    bytes.reserve(static_cast<size_t>(
        std::min<uint64_t>(common::RegularFileSize(file), kImageFileLimit)));
  }
  if (!common::ReadRaw(*reader_, &bytes, kImageFileLimit)) {
    throw PastLimit(file, Limit::kImageFile);
  }
  if (bytes.empty()) throw Problem(Place{file}, "empty file");
  if (formats::IsPromFormat(format_) && LinesOf(bytes) > kPromLineLimit) {
    throw PastLimit(file, Limit::kPromLines);
  }
  image_ = formats::ReadImageFile(std::move(bytes), format_, file,
                                  needs != ImageNeeds::kConvert);
  reader_.reset();
  // Only a patched copy is made from the file as it stands and renews its
  // records' checksums. (Assigning an empty string would keep the buffer.)
  if (needs != ImageNeeds::kPatch) {
    std::string().swap(image_->bytes);
    std::vector<formats::PromRecord>().swap(image_->prom.records);
  }
  order_ = choice.order ? *choice.order
                        : formats::FindBitOrder(image_->image, format_);
}

BitstreamInput::BitstreamInput(std::string bytes, const std::string& name,
                               formats::FileFormat format,
                               std::optional<formats::BitOrder> order)
    : name_(name), format_(format) {
  if (format_ == formats::FileFormat::kRbt) {
    reader_ = common::TextReader::Holding(std::move(bytes));
    return;
  }
  image_ = formats::ReadImageFile(std::move(bytes), format_, name, false);
  order_ = order ? *order : formats::FindBitOrder(image_->image, format_);
}

}  // namespace decset
