#include "decset/conversion.h"

#include <algorithm>

#include "common/file_name.h"
#include "decset/problem.h"
#include "decset/scan.h"
#include "decset/table_bits.h"
#include "formats/c_array.h"
#include "formats/format_descriptor.h"
#include "formats/image_bits.h"
#include "formats/image_file.h"
#include "formats/rawbits.h"
#include "xc4000/bitstream_layout.h"

namespace decset {

namespace {

// The most bits a stream holds: what the largest length count names. A
// file may hold more (fill, or bits past its count), which are counted
// but not kept.
constexpr uint64_t kMostBits = (uint64_t{1} << xc4000::kLengthCountBits) - 1;
constexpr size_t kMostBytes = (kMostBits + 7) / 8;

// The bits of a file from its dummy bits on, the first in the most
// significant bit of byte 0, with the places of the header's bits; of a
// long file, the first kMostBits.
struct Stream {
  std::vector<uint8_t> bytes;
  uint64_t bits = 0;
  Place header[xc4000::kHeaderBits];
};

Stream ReadStream(BitstreamInput& input) {
  Stream stream;
  const std::string& name = input.name();
  if (common::TextReader* reader = input.reader()) {
    formats::RawbitsPositions bits(*reader);
    if (!FindDummyBits(bits, name)) RefuseNoDummyBits(name, true);
    formats::BitChar bit;
    while (bits.Next(&bit)) {
      if (bit.position < xc4000::kHeaderBits) {
        stream.header[bit.position] = formats::PlaceOf(name, bit);
      }
      if (stream.bits < kMostBits) {
        if (stream.bits % 8 == 0) stream.bytes.push_back(0);
        stream.bytes.back() |=
            static_cast<uint8_t>(bit.value << (7 - stream.bits % 8));
      }
      ++stream.bits;
    }
    return stream;
  }
  formats::ImageFile& image = *input.mutable_image();
  const formats::BitOrder order = input.order();
  const std::optional<uint64_t> start =
      formats::FindOnesRun(image.image, order);
  if (!start) RefuseNoDummyBits(name, false);
  stream.bits = 8 * static_cast<uint64_t>(image.image.size()) - *start;
  for (uint64_t i = 0; i < xc4000::kHeaderBits && i < stream.bits; ++i) {
    uint64_t offset;
    stream.header[i] =
        formats::PlaceOfImageBit(image, name, *start + i, order, &offset);
  }
  if (*start == 0) {
    // Whole bytes: as they stand, or each turned round.
    stream.bytes = std::move(image.image);
    if (stream.bytes.size() > kMostBytes) {
      stream.bytes.resize(kMostBytes);
      stream.bytes.shrink_to_fit();
    }
    if (order == formats::BitOrder::kLsbFirst) {
      std::transform(stream.bytes.begin(), stream.bytes.end(),
                     stream.bytes.begin(), formats::SwapBits);
    }
  } else {
    const uint64_t kept = std::min(stream.bits, kMostBits);
    stream.bytes.assign((kept + 7) / 8, 0);
    for (uint64_t i = 0; i < kept; ++i) {
      stream.bytes[i / 8] |= static_cast<uint8_t>(
          formats::ImageBit(image.image, *start + i, order) << (7 - i % 8));
    }
  }
  return stream;
}

// The stream's length count: the bits that every written format holds.
uint64_t StreamLength(const Stream& stream, const std::string& name) {
  if (stream.bits < xc4000::kHeaderBits) {
    throw Problem(Place{name}, xc4000::HeaderCutShort(stream.bits));
  }
  const xc4000::HeaderFields header = xc4000::ReadHeader(xc4000::HeaderBitsOf(
      [&](int i) { return stream.bytes[i / 8] >> (7 - i % 8) & 1; }));
  if (!header.ok())
    throw Problem(stream.header[header.broken_at], header.fault);
  const uint32_t count = header.length_count;
  if (count < static_cast<uint32_t>(xc4000::kHeaderBits)) {
    throw Problem(stream.header[xc4000::kLengthCountStart],
                  "the length count of " + std::to_string(count) +
                      " bits is shorter than the header");
  }
  if (count > stream.bits) {
    throw Problem(Place{name}, "the length count of " + std::to_string(count) +
                                   " bits runs past the " +
                                   std::to_string(stream.bits) +
                                   " bits the file holds");
  }
  return count;
}

}  // namespace

std::string ConvertedFile(BitstreamInput& input,
                          const ConversionTarget& target) {
  Stream stream = ReadStream(input);
  const uint64_t bits = StreamLength(stream, input.name());
  stream.bytes.resize((bits + 7) / 8);
  const xc4000::Device* layout = xc4000::LayoutOfLength(bits);
  const std::string base(
      common::StemOf(target.out == "-" ? input.name() : target.out));

  std::string text;
  if (target.format == formats::FileFormat::kRbt) {
    std::vector<std::string> head = {"Xilinx ASCII Bitstream",
                                     "Created by decset from " + input.name()};
    const formats::ImageFile* image = input.image();
    if (image != nullptr && image->bit_header) {
      head.push_back("Design name:\t" + image->bit_header->design);
      head.push_back("Part:\t" + image->bit_header->part);
    }
    head.push_back(std::string("Device:\t") +
                   (layout != nullptr ? layout->Names() : "not known"));
    head.push_back("Bits:\t" + std::to_string(bits));
    // The header on a line of its own, then a frame a line: a character a
    // bit, so exactly the stream's bits.
    formats::WriteRawbits(head, stream.bytes, bits, xc4000::kHeaderBits,
                          layout != nullptr ? layout->bits_per_frame() : 64,
                          &text);
  } else {
    // A byte format fills the last byte behind the stream with 1s.
    if (bits % 8 != 0) {
      stream.bytes.back() |= static_cast<uint8_t>(0xff >> (bits % 8));
    }
    const formats::BitOrder order =
        target.order ? *target.order : formats::WrittenOrder(target.format);
    if (order == formats::BitOrder::kLsbFirst) {
      for (uint8_t& byte : stream.bytes) byte = formats::SwapBits(byte);
    }
    formats::ImageNames names;
    const formats::ImageFile* image = input.image();
    if (image != nullptr && image->bit_header) {
      names.bit_header = *image->bit_header;
    } else {
      std::string part = layout != nullptr ? layout->name : "4000";
      if (part.compare(0, 2, "XC") == 0) part.erase(0, 2);
      for (char& c : part) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      names.bit_header = {base, part, target.date, target.time};
    }
    names.s0_header = base;
    // A name of the command line is made a C name as one of a file is.
    names.c_name = formats::CName(target.name.empty() ? base : target.name);
    text = formats::ImageFileBytes(target.format, stream.bytes, names);
  }
  return text;
}

void RequireMeaning(formats::FileFormat format,
                    const std::optional<formats::BitOrder>& order,
                    const std::string& name) {
  if (format == formats::FileFormat::kRbt && order) {
    throw Problem("--bit-order has no meaning for a rawbits file");
  }
  if (!name.empty() &&
      formats::DescriptorOf(format).kind != formats::FormatKind::kCArray) {
    throw Problem(std::string("--name names a C array; the output is ") +
                  formats::FormatDescription(format));
  }
}

std::string FormatNamedByPath(const std::string& path) {
  const std::optional<formats::FileFormat> named = formats::FormatOfPath(path);
  return named ? formats::FormatDescription(*named) : "";
}

}  // namespace decset
