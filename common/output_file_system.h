#ifndef COMMON_OUTPUT_FILE_SYSTEM_H_
#define COMMON_OUTPUT_FILE_SYSTEM_H_

// What OutputFile needs of the system, one file of each kind
// (output_file_posix.cc, output_file_win32.cc) chosen by the build.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace common {
namespace output_file_system {

/// A new file |name| that no one else has opened, for writing; nullptr
/// with errno set when it cannot be made (EEXIST: the name is taken).
std::FILE* CreateNew(const std::string& name);

/// The existing device or FIFO |path|, opened to be written in place;
/// nullptr with errno set when it cannot be.
std::FILE* OpenInPlace(const std::string& path);

/// The program's own descriptor |descriptor|, opened anew to be written
/// where it stands; nullptr with errno set (EBADF: it is not open for
/// writing) when it cannot be.
std::FILE* OpenDescriptor(int descriptor);

/// The descriptor that the name |path| stands for by its words alone:
/// /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N; -1
/// for any other.
int DescriptorByName(const std::string& path);

/// The longest file name (of one path component) that |directory| takes.
size_t NameLimit(const std::string& directory);

/// Whether the existing file |path| may be written: a file without its
/// owner's write bit is read-only, as the read-only attribute is on DOS.
bool Writable(const std::string& path, const struct stat& status);

/// Gives |file| the permission bits of |status|, where the system has them.
void KeepMode(std::FILE* file, const struct stat& status);

/// Has the disk start writing |size| bytes of |file| from |offset| while
/// the writer goes on, where the system can; nothing is waited for.
void StartWriteback(std::FILE* file, uint64_t offset, uint64_t size);

/// Writes what the system holds of |file| to the disk; false on failure.
bool Sync(std::FILE* file);

/// Puts |temp| in place of |target|, replacing it; false with errno set.
bool Replace(const std::string& temp, const std::string& target);

/// Writes the entry of a renamed file in |directory| to the disk, where the
/// system needs it; failures are not reported.
void SyncDirectory(const std::string& directory);

}  // namespace output_file_system
}  // namespace common

#endif  // COMMON_OUTPUT_FILE_SYSTEM_H_
