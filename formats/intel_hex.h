#ifndef FORMATS_INTEL_HEX_H_
#define FORMATS_INTEL_HEX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/prom_image.h"

namespace formats {

/// Reads an Intel MCS-86 (Intel HEX) file: ':', byte count, 16-bit
/// address, type and checksum around the data; types 00 (data), 01 (end),
/// 02 and 04 (the segment or upper linear address of the data behind), and
/// 03 and 05 (a start address, which a bitstream has no use for). Every
/// checksum is checked; nothing but blank lines may follow the end record.
/// Without |places| only the data is kept (PromImageBuilder).
PromImage ReadIntelHex(std::string_view bytes, const std::string& file,
                       bool places = true);

/// |data| from address 0, 16 bytes a record, 04 records where the upper
/// half of the address changes, and the end record; CR LF line ends.
void WriteIntelHex(const std::vector<uint8_t>& data, std::string* out);

/// The checksum of a record whose count, address, type and data are the
/// |count| bytes |bytes|: what makes the sum of them all 0 modulo 256.
uint8_t IntelHexChecksum(const uint8_t* bytes, size_t count);

/// The checksum of the record |record| (its text from ':' on) made anew.
void RenewIntelHexChecksum(std::string* record);

}  // namespace formats

#endif  // FORMATS_INTEL_HEX_H_
