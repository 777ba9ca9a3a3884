// One reader of the bitstream file formats on any bytes, the format chosen
// when the target is built (FUZZ_FORMAT: bit, bin, mcs, exo, tek or hex).
// The reader may refuse the input with a FormatError; nothing else may
// happen. What it reads must be written and read back to the same image,
// and a changed byte must read back changed, its record's checksum made
// anew, every other byte as it was.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/bitstream_file.h"
#include "formats/image_file.h"
#include "formats/place.h"

#define FUZZ_TEXT_(x) #x
#define FUZZ_TEXT(x) FUZZ_TEXT_(x)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const formats::FileFormat format =
      *formats::FormatNamed(FUZZ_TEXT(FUZZ_FORMAT));
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  formats::DetectFormat(bytes);
  formats::ImageFile file;
  try {
    file = formats::ReadImageFile(bytes, format, "f");
  } catch (const formats::FormatError&) {
    return 0;
  }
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
  const std::string patched =
      formats::PatchedImageFile(file, {{index, expected[index]}});
  if (patched.size() != bytes.size()) std::abort();
  if (formats::ReadImageFile(patched, format, "f").image != expected) {
    std::abort();
  }
  return 0;
}
