#ifndef FORMATS_BYTE_ORDER_MARK_H_
#define FORMATS_BYTE_ORDER_MARK_H_

#include <string_view>

namespace formats {

/// The UTF-8 byte-order mark, EF BB BF, that editors on Windows write
/// before a text file.
constexpr std::string_view kUtf8Bom = "\xef\xbb\xbf";

/// |text| past the UTF-8 byte-order mark that begins it; all of |text| when
/// none does.
inline std::string_view PastUtf8Bom(std::string_view text) {
  return text.substr(0, kUtf8Bom.size()) == kUtf8Bom
             ? text.substr(kUtf8Bom.size())
             : text;
}

}  // namespace formats

#endif  // FORMATS_BYTE_ORDER_MARK_H_
