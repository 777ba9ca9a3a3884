#ifndef FORMATS_MOTOROLA_SRECORD_H_
#define FORMATS_MOTOROLA_SRECORD_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/prom_image.h"

namespace formats {

/// Reads a Motorola EXORmacs file of S-records: S0 (a header), S1, S2 and
/// S3 (data at 16-, 24- and 32-bit addresses), S5 and S6 (the count of
/// data records, which must agree), S7, S8 and S9 (the end), these five
/// with an address field and no data. Every checksum is checked. The
/// addresses run on past the field's width (an S1 record at FFFE with four
/// bytes ends at 10001), as srec_cat reads them, and wrap past 0xFFFFFFFF.
/// Without |places| only the data is kept.
PromImage ReadSrecords(std::string_view bytes, const std::string& file,
                       bool places = true);

/// |data| from address 0: an S0 naming |header|, 16 bytes a record in S1
/// records (S2 or S3 where the addresses need them), the S5 or S6 count
/// and the end record; CR LF line ends.
void WriteSrecords(const std::vector<uint8_t>& data, const std::string& header,
                   std::string* out);

/// The checksum of a record whose count, address and data are the |count|
/// bytes |bytes|: the ones' complement of their sum's low byte.
uint8_t SrecordChecksum(const uint8_t* bytes, size_t count);

/// The checksum of the record |record| (its text from 'S' on) made anew.
void RenewSrecordChecksum(std::string* record);

}  // namespace formats

#endif  // FORMATS_MOTOROLA_SRECORD_H_
