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
/// The types but 00 have the byte counts the format fixes (01 0, 02 and
/// 04 2, 03 and 05 4), and but 01 an address field of 0000. Under an 02
/// record the offset of a data record's byte wraps within its 64 KiB
/// segment, as Intel's rule has it: the byte stands at the segment's base
/// + (offset + i) mod 64 Ki; under an 04 record (or none) the address runs
/// on, to wrap past 0xFFFFFFFF. An 03 record, of the segmented format,
/// makes the offsets behind it wrap as an 02 does, an 05 record, of the
/// linear format, makes them run on as an 04 does (the base stays as the
/// last 02 or 04 set it): so srec_cat reads them. Without |places| only
/// the data is kept (PromImageBuilder).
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
