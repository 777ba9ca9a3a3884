#include "formats/image_file.h"

#include <cctype>
#include <utility>
#include <vector>

#include "common/hex_digits.h"
#include "formats/format_descriptor.h"
#include "xc4000/bitstream_layout.h"
#include "xc4000/device.h"

namespace formats {

ImageFile ReadImageFile(std::string bytes, FileFormat format,
                        const std::string& file, bool places) {
  const FormatDescriptor& descriptor = DescriptorOf(format);
  if (descriptor.read == nullptr) {
    throw FormatError(Place{file},
                      std::string("no image format: ") + descriptor.name);
  }
  ImageFile result;
  result.format = format;
  result.bytes = std::move(bytes);
  descriptor.read(&result, file, places);
  if (result.image.empty()) throw FormatError(Place{file}, "no stream bytes");
  return result;
}

Place PlaceOfImageBit(const ImageFile& file, const std::string& name,
                      uint64_t index, BitOrder order, uint64_t* offset) {
  const uint64_t byte = index / 8;
  const int bit = static_cast<int>(BitShift(index, order));
  if (IsBinaryFormat(file.format)) {
    *offset = file.stream_offset + byte;
    return ByteBit(name, *offset, bit);
  }
  // The high four bits stand in a byte's first digit.
  const PromImage::DigitPlace digit =
      file.prom.PlaceOfDigit(2 * byte + (bit >= 4 ? 0 : 1));
  *offset = digit.offset;
  return Place{name, digit.line, digit.column};
}

std::optional<uint64_t> FindOnesRun(const std::vector<uint8_t>& image,
                                    BitOrder order) {
  int run = 0;
  const uint64_t bits = 8 * static_cast<uint64_t>(image.size());
  for (uint64_t i = 0; i < bits; ++i) {
    // A byte of ones past a run's start lets the run end within it.
    if (run == 0 && i % 8 == 0 && image[i / 8] == 0xff) return i;
    run = ImageBit(image, i, order) ? run + 1 : 0;
    if (run == xc4000::kDummyBits) return i - (xc4000::kDummyBits - 1);
  }
  return std::nullopt;
}

BitOrder FindBitOrder(const std::vector<uint8_t>& image, FileFormat format) {
  const uint64_t bits = 8 * static_cast<uint64_t>(image.size());
  struct Reading {
    BitOrder order;
    bool header = false;
    uint64_t count = 0;
    uint64_t present = 0;
  };
  Reading readings[2] = {{BitOrder::kMsbFirst}, {BitOrder::kLsbFirst}};
  for (Reading& r : readings) {
    const std::optional<uint64_t> start = FindOnesRun(image, r.order);
    if (!start || bits - *start < xc4000::kHeaderBits) continue;
    const xc4000::HeaderFields header = xc4000::ReadHeader(xc4000::HeaderBitsOf(
        [&](int i) { return ImageBit(image, *start + i, r.order); }));
    r.header = header.ok();
    r.count = header.length_count;
    r.present = bits - *start;
  }
  const Reading& msb = readings[0];
  const Reading& lsb = readings[1];
  if (msb.header != lsb.header) {
    return msb.header ? BitOrder::kMsbFirst : BitOrder::kLsbFirst;
  }
  if (msb.header) {
    const bool msb_fits = msb.count <= msb.present;
    const bool lsb_fits = lsb.count <= lsb.present;
    if (msb_fits != lsb_fits) {
      return msb_fits ? BitOrder::kMsbFirst : BitOrder::kLsbFirst;
    }
    if (msb_fits && msb.present - msb.count != lsb.present - lsb.count) {
      return msb.present - msb.count < lsb.present - lsb.count
                 ? BitOrder::kMsbFirst
                 : BitOrder::kLsbFirst;
    }
  }
  return WrittenOrder(format);
}

namespace {

// Whether the line that holds |offset| writes its hex letters in lower
// case, so that changed digits are written as the others. Its line ends at
// a line feed or a carriage return: a line that CR alone ends is a line.
bool LowerCaseLine(const std::string& bytes, uint64_t offset) {
  size_t start = bytes.find_last_of("\r\n", offset);
  start = start == std::string::npos ? 0 : start + 1;
  for (size_t i = start;
       i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r'; ++i) {
    if (bytes[i] >= 'a' && bytes[i] <= 'f') return true;
    if (bytes[i] >= 'A' && bytes[i] <= 'F') return false;
  }
  return false;
}

}  // namespace

namespace {

// |out|, the bytes of |file| as read, with the stream's bytes |changed|:
// what PatchedImageFile() and PatchImageFile() write. The case of each line
// is taken from the file as it was read, before any digit of it changes.
void PatchBytes(const ImageFile& file,
                const std::map<uint64_t, uint8_t>& changed, std::string* out) {
  if (IsBinaryFormat(file.format)) {
    for (const auto& [index, value] : changed) {
      (*out)[file.stream_offset + index] = static_cast<char>(value);
    }
    return;
  }
  std::vector<std::pair<uint64_t, char>> digits;
  std::map<size_t, bool> records;  // each changed record: in lower case
  for (const auto& [index, value] : changed) {
    for (int half = 0; half < 2; ++half) {
      const PromImage::DigitPlace digit =
          file.prom.PlaceOfDigit(2 * index + half);
      const unsigned nibble = half == 0 ? value >> 4 : value & 0xf;
      digits.emplace_back(
          digit.offset,
          common::HexDigit(nibble, !LowerCaseLine(*out, digit.offset)));
      if (digit.record != kNoRecord && records.count(digit.record) == 0) {
        records[digit.record] =
            LowerCaseLine(*out, file.prom.records[digit.record].offset);
      }
    }
  }
  for (const auto& [offset, c] : digits) (*out)[offset] = c;
  void (*const renew)(std::string*) = DescriptorOf(file.format).renew_checksums;
  for (const auto& [r, lower] : records) {
    const PromRecord& record = file.prom.records[r];
    std::string text = out->substr(record.offset, record.size);
    if (renew != nullptr) renew(&text);
    if (lower) {
      // The record's mark keeps its case ('S' of an S-record).
      for (size_t i = 1; i < text.size(); ++i) {
        text[i] = static_cast<char>(
            std::tolower(static_cast<unsigned char>(text[i])));
      }
    }
    out->replace(record.offset, record.size, text);
  }
}

}  // namespace

std::string PatchedImageFile(const ImageFile& file,
                             const std::map<uint64_t, uint8_t>& changed) {
  std::string out = file.bytes;
  PatchBytes(file, changed, &out);
  return out;
}

void PatchImageFile(ImageFile* file,
                    const std::map<uint64_t, uint8_t>& changed) {
  PatchBytes(*file, changed, &file->bytes);
  for (const auto& [index, value] : changed) file->image[index] = value;
}

std::string ImageFileBytes(FileFormat format,
                           const std::vector<uint8_t>& stream,
                           const ImageNames& names) {
  const FormatDescriptor& descriptor = DescriptorOf(format);
  return descriptor.write == nullptr ? std::string()
                                     : descriptor.write(stream, names);
}

}  // namespace formats
