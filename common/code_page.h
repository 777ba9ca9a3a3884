#ifndef COMMON_CODE_PAGE_H_
#define COMMON_CODE_PAGE_H_

#include <string>
#include <string_view>

namespace common {

/// |bytes| read as code page 437, the DOS console's, and written as UTF-8:
/// bytes below 0x80 stay as they are, each byte above stands for its
/// character of the code page.
std::string Cp437ToUtf8(std::string_view bytes);

/// True when |bytes| are well-formed UTF-8 (no overlong forms, no
/// surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view bytes);

/// |bytes| as UTF-8: kept when they are UTF-8 already, else read as code
/// page 437. For names from today's systems (file names, command-line
/// text) that may come from a DOS machine as well.
std::string ToUtf8(std::string_view bytes);

/// Appends code point |c| in UTF-8.
void AppendUtf8(char32_t c, std::string* out);

}  // namespace common

#endif  // COMMON_CODE_PAGE_H_
