#ifndef FORMATS_EBP_TOKENS_H_
#define FORMATS_EBP_TOKENS_H_

// The words of an .ebp table that its writer writes and its reader (and
// decset's completion, through decset --describe) looks for.

#include <string_view>

namespace formats {

/// The head of the header line that names the device ("XC4003 chip").
inline constexpr std::string_view kEbpDeviceHead = ";    Device type    : ";
/// A record block's bit0 line ends in a comment of its signal: "; bit0 of
/// NAME Signal. "; the reader takes it without the last blank.
inline constexpr std::string_view kEbpSignalBefore = "bit0 of ";
inline constexpr std::string_view kEbpSignalAfter = " Signal.";

}  // namespace formats

#endif  // FORMATS_EBP_TOKENS_H_
