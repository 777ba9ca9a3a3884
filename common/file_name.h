#ifndef COMMON_FILE_NAME_H_
#define COMMON_FILE_NAME_H_

// The parts of a file's name that the programs go by: its last component
// and its extension, with '/' and '\' both separating directories.

#include <string>
#include <string_view>

namespace common {

/// "decoders.ebp" of "boards/decoders.ebp" or "boards\decoders.ebp".
std::string_view FileNameOf(std::string_view path);

/// "board" of "dir/board.mcs": the last component up to its last dot, a
/// name that begins with its only dot kept whole.
std::string_view StemOf(std::string_view path);

/// "mcs" of "dir/board.MCS": the last component's text after its last dot
/// in lower case; empty where it has no dot.
std::string LowerExtensionOf(std::string_view path);

}  // namespace common

#endif  // COMMON_FILE_NAME_H_
