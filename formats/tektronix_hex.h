#ifndef FORMATS_TEKTRONIX_HEX_H_
#define FORMATS_TEKTRONIX_HEX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/prom_image.h"

namespace formats {

/// Reads a Tektronix hex file: standard records ('/', a 16-bit address, a
/// byte count, the checksum of those six digits, the data and the data's
/// checksum; a count of 0 ends the file) and extended records ('%', the
/// record's length in characters, its type, the checksum of all its
/// digits, the address with its digit count first, the data: type 6 data,
/// 8 the end, with no data, 3 a symbol record, checked as the others are
/// and passed over). Every checksum is checked. The addresses run on past the
/// field's width (a standard record at FFFE with four bytes ends at 10001), as
/// srec_cat reads them, and wrap past 0xFFFFFFFF. Without |places| only the
/// data is kept.
PromImage ReadTektronixHex(std::string_view bytes, const std::string& file,
                           bool places = true);

/// |data| from address 0, 16 bytes a record: standard records when the
/// addresses fit 16 bits, else extended ones; the end record; CR LF.
void WriteTektronixHex(const std::vector<uint8_t>& data, std::string* out);

/// A standard record's checksum of the |count| bytes |bytes| (its address
/// and count, or its data): the sum of the values of their hex digits,
/// modulo 256.
uint8_t TektronixStandardChecksum(const uint8_t* bytes, size_t count);

/// An extended record's checksum: the sum of the values of every hex digit
/// of |record| (its text from '%' on) but the checksum's own two, modulo
/// 256. Every character behind the '%' must be a hex digit.
uint8_t TektronixExtendedChecksum(std::string_view record);

/// The checksums of the record |record| (its text from its mark on) made
/// anew.
void RenewTektronixChecksums(std::string* record);

}  // namespace formats

#endif  // FORMATS_TEKTRONIX_HEX_H_
