#ifndef COMMON_FILE_SYSTEM_H_
#define COMMON_FILE_SYSTEM_H_

#include <cstdint>
#include <string>

namespace common {

/// True when |path| names a directory.
bool IsDirectory(const std::string& path);
/// The size of the regular file |path| names, 0 for anything else (a
/// pipe, a device, a name that is none).
uint64_t RegularFileSize(const std::string& path);

/// True when an entry of that name exists and is not a directory: what the
/// DOS search with attribute mask 39 finds (a dangling link counts too,
/// since creating the file would write through it).
bool OutputExists(const std::string& path);

/// True when both names lead to one existing file, through links, hard links
/// or other spellings of the path.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace common

#endif  // COMMON_FILE_SYSTEM_H_
