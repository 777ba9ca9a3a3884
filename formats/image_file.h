#ifndef FORMATS_IMAGE_FILE_H_
#define FORMATS_IMAGE_FILE_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/bit_file.h"
#include "formats/bitstream_file.h"
#include "formats/place.h"
#include "formats/prom_image.h"

namespace formats {

/// A bitstream file that holds bytes (all but rawbits), read whole: the
/// file as it stands, the stream's bytes and where each stands.
struct ImageFile {
  FileFormat format = FileFormat::kBin;
  std::string bytes;           ///< the file as read
  std::vector<uint8_t> image;  ///< the bytes of the stream, in file order
  uint64_t stream_offset = 0;  ///< .bit and .bin: of image[0] in the file
  std::optional<BitFileHeader> bit_header;  ///< .bit only
  /// .bit: the bytes that stand behind the stream its e field counts.
  uint64_t bytes_behind_stream = 0;
  PromImage prom;  ///< PROM files: the records (their data is in |image|)
};

/// Reads |bytes|, a file of |format| (no rawbits) named |file|; throws a
/// FormatError where it breaks its format's rules. Without |places|, the
/// records of a PROM file are not kept, nor where its digits stand, but
/// for its first records: enough to convert it and name a place in its
/// header, not to set it.
ImageFile ReadImageFile(std::string bytes, FileFormat format,
                        const std::string& file, bool places = true);

/// Where bit |index| of the stream stands in its byte: 0 the least
/// significant bit, 7 the most.
inline unsigned BitShift(uint64_t index, BitOrder order) {
  const unsigned in_byte = static_cast<unsigned>(index % 8);
  return order == BitOrder::kMsbFirst ? 7 - in_byte : in_byte;
}

/// Bit |index| of the image in the order of the stream.
inline int ImageBit(const std::vector<uint8_t>& image, uint64_t index,
                    BitOrder order) {
  return image[index / 8] >> BitShift(index, order) & 1;
}

/// |byte| with its bits in the other order.
inline uint8_t SwapBits(uint8_t byte) {
  byte = static_cast<uint8_t>((byte & 0xf0) >> 4 | (byte & 0x0f) << 4);
  byte = static_cast<uint8_t>((byte & 0xcc) >> 2 | (byte & 0x33) << 2);
  return static_cast<uint8_t>((byte & 0xaa) >> 1 | (byte & 0x55) << 1);
}

/// Where bit |index| of the stream stands in the file: "byte N, bit B" in
/// a binary file, the line and column of its hex digit in a PROM file;
/// |offset| gets the file offset of its byte or digit.
Place PlaceOfImageBit(const ImageFile& file, const std::string& name,
                      uint64_t index, BitOrder order, uint64_t* offset);

/// The bit order of a stream: the one in which the first run of eight 1
/// bits is followed by the preamble 0010 and the header ends 1111; where
/// both or neither are, the one whose length count comes nearer the bits
/// the image holds without passing them, else the order |format| is
/// usually written in.
BitOrder FindBitOrder(const std::vector<uint8_t>& image, FileFormat format);

/// The first bit of the first run of eight 1 bits in |order|; nullopt when
/// there is none.
std::optional<uint64_t> FindOnesRun(const std::vector<uint8_t>& image,
                                    BitOrder order);

/// The file with the stream's bytes |changed| (by their index in the
/// image) and, in a PROM file, the checksums of their records made anew;
/// every other byte of the file as it stood.
std::string PatchedImageFile(const ImageFile& file,
                             const std::map<uint64_t, uint8_t>& changed);
/// PatchedImageFile() in place, with no second copy of the file: |file|'s
/// bytes become the patched file, its image holds the changed bytes.
void PatchImageFile(ImageFile* file,
                    const std::map<uint64_t, uint8_t>& changed);

/// What a written file names besides its stream.
struct ImageNames {
  BitFileHeader bit_header;  ///< .bit
  std::string s0_header;     ///< the S0 record of an .exo
  std::string c_name;        ///< the C array
};

/// The file of |format| (no rawbits) that holds |stream|, its bytes in the
/// order they are written.
std::string ImageFileBytes(FileFormat format,
                           const std::vector<uint8_t>& stream,
                           const ImageNames& names);

}  // namespace formats

#endif  // FORMATS_IMAGE_FILE_H_
