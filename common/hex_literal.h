#ifndef COMMON_HEX_LITERAL_H_
#define COMMON_HEX_LITERAL_H_

#include <cstdint>

namespace common {

/// The assembler literal of one DB byte value, preceded by the blank that
/// the short form's line text carries, so that every value fills four
/// columns: " 0fH" (below 0x10), " 9fH" (0x10 to 0x9f), "0a0H" (0xa0 up).
/// Four characters, not terminated.
const char* ByteLiteral(uint8_t value);

/// Puts |value| in lower-case hex digits, no wider than it needs (as
/// printf's "%x"), at |out|; returns the end of what it put there.
char* PutHexDigits(uint64_t value, char* out);

}  // namespace common

#endif  // COMMON_HEX_LITERAL_H_
