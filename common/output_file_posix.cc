/*
 * Carries out, with POSIX calls, the file operations that OutputFile is built on, and works out
 * which names and descriptors mean the same file. A new output passes through CreateNew, KeepMode,
 * StartWriteback, Sync, Replace and SyncDirectory in that order, while devices and descriptors go
 * through OpenInPlace or OpenDescriptor. Failures are reported by a null or false result with the
 * reason in errno, which the caller reads straight afterwards.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/output_file.h"
#include "common/output_file_system.h"

namespace common {
namespace output_file_system {

std::FILE* CreateNew(const std::string& name) {
  const int fd =
      open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  // From here the stream owns the descriptor, and fclose() closes both. If no stream can be made,
  // the file just created is removed too, since no caller would learn of it.
  if (std::FILE* file = fdopen(fd, "wb")) return file;
  close(fd);
  std::remove(name.c_str());
  return nullptr;
}

namespace {

// Takes over |fd|: it ends up inside the stream or is closed. A negative one passes through as
// nullptr, so callers can hand in the result of open() or fcntl() unchecked, with errno still set
// by that call.
std::FILE* Writing(int fd) {
  if (fd < 0) return nullptr;
  if (std::FILE* file = fdopen(fd, "wb")) return file;
  close(fd);
  return nullptr;
}

// The regular file that |status| describes is the one of |other|.
bool SameRegularFile(const struct stat& status, const struct stat& other) {
  return S_ISREG(status.st_mode) && S_ISREG(other.st_mode) &&
         status.st_dev == other.st_dev && status.st_ino == other.st_ino;
}

}  // namespace

std::FILE* OpenInPlace(const std::string& path) {
  return Writing(
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

std::FILE* OpenDescriptor(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0) return nullptr;
  // O_RDONLY is 0 on common systems, so it can't be tested as a bit; the access mode is masked out
  // and compared whole.
  if ((flags & O_ACCMODE) == O_RDONLY) {
    errno = EBADF;
    return nullptr;
  }
  // A copy of the descriptor: it writes where the original stands, with its
  // O_APPEND, and closing it leaves the original open.
  return Writing(fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
}

size_t NameLimit(const std::string& directory) {
  const long limit =
      pathconf(directory.empty() ? "." : directory.c_str(), _PC_NAME_MAX);
  // pathconf() gives -1 both for an error and for no fixed limit; 255 stands in for either.
  return limit > 0 ? static_cast<size_t>(limit) : 255;
}

bool Writable(const std::string& path, const struct stat& status) {
  // Even to root.
  return access(path.c_str(), W_OK) == 0 && (status.st_mode & S_IWUSR) != 0;
}

void KeepMode(std::FILE* file, const struct stat& status) {
  // The mask drops the file type: 0100644 becomes 0644. Unlike the mode given to open(), this one
  // is not cut by the umask.
  fchmod(fileno(file), status.st_mode & 07777);
}

void StartWriteback(std::FILE* file, uint64_t offset, uint64_t size) {
#if defined(__linux__)
  // Only starts the writing and covers no metadata, so Sync() is still needed before the rename.
  sync_file_range(fileno(file), static_cast<off64_t>(offset),
                  static_cast<off64_t>(size), SYNC_FILE_RANGE_WRITE);
#else
  (void)file;
  (void)offset;
  (void)size;
#endif
}

bool Sync(std::FILE* file) {
  // fflush() comes first: fdatasync() sees only what has left the stream's own buffer.
  return std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
}

bool Replace(const std::string& temp, const std::string& target) {
  // rename() swaps the name in one step within a file system, which holds because the temporary
  // lies beside its target.
  return std::rename(temp.c_str(), target.c_str()) == 0;
}

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.empty() ? "." : directory.c_str(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace output_file_system

int OwnDescriptor(const std::string& path) {
  namespace fs = std::filesystem;
  // The folder of the program's own descriptors, to which /dev/fd and
  // /proc/self/fd both lead on Linux; where there is none, the names alone.
  std::error_code error;
  const fs::path descriptors = fs::canonical("/proc/self/fd", error);
  fs::path step = path;
  // The name is tested before each link is followed, as /dev/stdout is itself a link and following
  // it would lose the number. A link "out" to /dev/stdout gives -1 at first, is followed, and then
  // gives 1. The limit of 40 ends a loop of links.
  for (int hops = 0; hops < 40 && !step.empty(); ++hops) {
    const int named = output_file_system::DescriptorByName(step.string());
    if (named >= 0) return named;
    const std::string number = step.filename().string();
    // At most nine digits, so that std::stoi() cannot overflow an int.
    if (!descriptors.empty() && !number.empty() && number.size() <= 9 &&
        number.find_first_not_of("0123456789") == std::string::npos) {
      const fs::path folder =
          step.parent_path().empty() ? fs::path(".") : step.parent_path();
      // Catches spellings that the words alone miss, such as "1" when the current directory is
      // /dev/fd.
      if (fs::weakly_canonical(folder, error) == descriptors && !error) {
        return std::stoi(number);
      }
    }
    if (!fs::is_symlink(fs::symlink_status(step, error))) return -1;
    const fs::path next = fs::read_symlink(step, error);
    if (error) return -1;
    // A relative link counts from the folder that holds it, not from the current directory.
    step = next.is_absolute() ? next : step.parent_path() / next;
  }
  return -1;
}

bool DescriptorHasFile(int descriptor, const std::string& path) {
  struct stat held, named;
  return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 &&
         output_file_system::SameRegularFile(held, named);
}

bool DescriptorsShareFile(int a, int b) {
  struct stat first, second;
  return fstat(a, &first) == 0 && fstat(b, &second) == 0 &&
         output_file_system::SameRegularFile(first, second);
}

}  // namespace common
