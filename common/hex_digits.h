#ifndef COMMON_HEX_DIGITS_H_
#define COMMON_HEX_DIGITS_H_

namespace common {

/// The hex digits by their values, in upper and in lower case.
inline constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

/// The digit of |value| (0 to 15): upper case where |upper|.
inline char HexDigit(unsigned value, bool upper) {
  return (upper ? kUpperHexDigits : kLowerHexDigits)[value & 0xf];
}

}  // namespace common

#endif  // COMMON_HEX_DIGITS_H_
