#ifndef COMMON_HEX_LITERAL_H_
#define COMMON_HEX_LITERAL_H_

#include <cstdint>
#include <string>

namespace common {

/// The assembler literal of one DB value, preceded by the blank that the
/// short form's line text carries, so that every value from 0 to 0xff fills
/// four columns: " 0fH" (below 0x10, negatives too), " 9fH" (0x10 to 0x9f),
/// "0a0H" (0xa0 up). The digits are those of the value's low 16 bits.
std::string HexLiteral(int32_t value);

/// Appends HexLiteral(value) to |out|; values 0 to 255 come from a table.
void AppendHexLiteral(int32_t value, std::string* out);

/// The four characters of HexLiteral(value) for a byte value (0 to 255),
/// from the table: no formatting on the hot paths.
const char* ByteLiteral(uint8_t value);

}  // namespace common

#endif  // COMMON_HEX_LITERAL_H_
