#ifndef FORMATS_C_ARRAY_H_
#define FORMATS_C_ARRAY_H_

#include <cstdint>
#include <string>
#include <vector>

namespace formats {

/// The C array of |data| named |name|, the same text that "xxd -i -n NAME"
/// writes: twelve bytes a line as 0x.. and the array's length as NAME_len.
void WriteCArray(const std::vector<uint8_t>& data, const std::string& name,
                 std::string* out);

/// A C name made of |text|: every character that is no letter, digit or
/// underscore becomes an underscore, and one that starts with a digit gets
/// two underscores before it, as xxd makes a name of a file's.
std::string CName(const std::string& text);

}  // namespace formats

#endif  // FORMATS_C_ARRAY_H_
