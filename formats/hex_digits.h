#ifndef FORMATS_HEX_DIGITS_H_
#define FORMATS_HEX_DIGITS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/prom_image.h"

namespace formats {

/// Reads bare hex: two digits a byte from address 0 on, no addresses and no
/// checksums; blanks and line ends may stand anywhere between the digits.
/// Without |places| only the data is kept.
PromImage ReadHexDigits(std::string_view bytes, const std::string& file,
                        bool places = true);

/// |data| as 32 digits (16 bytes) a line, CR LF line ends.
void WriteHexDigits(const std::vector<uint8_t>& data, std::string* out);

}  // namespace formats

#endif  // FORMATS_HEX_DIGITS_H_
