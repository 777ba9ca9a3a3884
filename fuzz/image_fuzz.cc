// One reader of the bitstream file formats on any bytes, the format chosen
// when the target is built (FUZZ_FORMAT: bit, bin, mcs, exo, tek or hex).
// The reader may refuse the input with a FormatError; nothing else may
// happen. What it reads must be written and read back to the same image,
// and a changed byte must read back changed, its record's checksum made
// anew, every other byte as it was. A PROM file must read as it does
// behind a UTF-8 byte-order mark, and with CR alone for its line feeds:
// the same image at the same lines and columns, or the same refusal at the
// same place, and the same file once a byte is changed.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "formats/bitstream_file.h"
#include "formats/image_file.h"
#include "formats/place.h"

#define FUZZ_TEXT_(x) #x
#define FUZZ_TEXT(x) FUZZ_TEXT_(x)

namespace {

const char kBom[] = "\xef\xbb\xbf";

// The file read, or the refusal with its place.
struct Reading {
  std::optional<formats::ImageFile> file;
  std::string refusal;
};

Reading Read(const std::string& bytes, formats::FileFormat format) {
  Reading reading;
  try {
    reading.file = formats::ReadImageFile(bytes, format, "f");
  } catch (const formats::FormatError& error) {
    reading.refusal = formats::Located(error.place(), error.what());
  }
  return reading;
}

// Where bit |bit| stands, as a message names it.
std::string PlaceOf(const formats::ImageFile& file, uint64_t bit) {
  uint64_t offset = 0;
  return formats::Located(
      formats::PlaceOfImageBit(file, "f", bit, formats::BitOrder::kMsbFirst,
                               &offset),
      "");
}

// |variant|, |bytes| made another way, must read as |bytes| did; once a
// byte is changed it must be |bytes| changed and made that way (|made|).
void ReadsAlike(const Reading& plain, const std::string& variant,
                formats::FileFormat format,
                const std::map<uint64_t, uint8_t>& changed,
                std::string (*made)(const std::string&)) {
  const Reading reading = Read(variant, format);
  if (reading.refusal != plain.refusal) std::abort();
  if (!plain.file) return;
  const formats::ImageFile& a = *plain.file;
  const formats::ImageFile& b = *reading.file;
  if (a.image != b.image) std::abort();
  const uint64_t bits = 8 * a.image.size();
  for (uint64_t bit : {uint64_t{0}, bits / 3, bits - 1}) {
    if (PlaceOf(a, bit) != PlaceOf(b, bit)) std::abort();
  }
  if (formats::PatchedImageFile(b, changed) !=
      made(formats::PatchedImageFile(a, changed))) {
    std::abort();
  }
}

std::string WithBom(const std::string& text) { return kBom + text; }

std::string CrForLf(const std::string& text) {
  std::string cr = text;
  for (char& c : cr) {
    if (c == '\n') c = '\r';
  }
  return cr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const formats::FileFormat format =
      *formats::FormatNamed(FUZZ_TEXT(FUZZ_FORMAT));
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<formats::FileFormat> detected =
      formats::DetectFormat(bytes).format;
  const Reading plain = Read(bytes, format);
  const bool prom = formats::IsPromFormat(format);
  std::map<uint64_t, uint8_t> changed;
  if (plain.file && !plain.file->image.empty()) {
    const uint64_t index = size % plain.file->image.size();
    changed[index] = static_cast<uint8_t>(~plain.file->image[index]);
  }
  if (prom && bytes.compare(0, 3, kBom) != 0) {
    ReadsAlike(plain, WithBom(bytes), format, changed, WithBom);
    if (detected && formats::IsPromFormat(*detected) &&
        formats::DetectFormat(WithBom(bytes)).format != detected) {
      std::abort();
    }
  }
  if (prom && bytes.find('\r') == std::string::npos) {
    ReadsAlike(plain, CrForLf(bytes), format, changed, CrForLf);
  }
  if (!plain.file) return 0;
  const formats::ImageFile& file = *plain.file;
  if (file.image.empty()) std::abort();
  formats::FindBitOrder(file.image, format);
  for (formats::BitOrder order :
       {formats::BitOrder::kMsbFirst, formats::BitOrder::kLsbFirst}) {
    uint64_t offset = 0;
    const uint64_t last = 8 * file.image.size() - 1;
    formats::PlaceOfImageBit(file, "f", last, order, &offset);
    if (offset >= bytes.size()) std::abort();
  }

  formats::ImageNames names;
  if (file.bit_header) names.bit_header = *file.bit_header;
  const std::string written =
      formats::ImageFileBytes(format, file.image, names);
  if (formats::ReadImageFile(written, format, "f").image != file.image) {
    std::abort();
  }

  const uint64_t index = size % file.image.size();
  std::vector<uint8_t> expected = file.image;
  expected[index] = static_cast<uint8_t>(~expected[index]);
  const std::string patched = formats::PatchedImageFile(file, changed);
  if (patched.size() != bytes.size()) std::abort();
  if (formats::ReadImageFile(patched, format, "f").image != expected) {
    std::abort();
  }
  return 0;
}
