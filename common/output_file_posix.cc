/*
 * Carries out the system side of an output on POSIX: making a new file, opening one in place,
 * copying permission bits, flushing and renaming. The writer fills a stdio stream, so calls on its
 * descriptor see only what the stream has flushed. Replace and SyncDirectory are separate steps,
 * and the second makes a finished rename durable.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/output_file_system.h"

namespace common {
namespace output_file_system {

std::FILE* CreateNew(const std::string& name) {
  // O_EXCL refuses a taken name, even a dangling link, so nothing existing is truncated.
  const int fd =
      open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  if (std::FILE* file = fdopen(fd, "wb")) return file;
  close(fd);
  std::remove(name.c_str());
  return nullptr;
}

std::FILE* OpenInPlace(const std::string& path, const struct stat& status) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 && errno == ENXIO && S_ISSOCK(status.st_mode)) {
    // The descriptor of ours that the name stands for.
    const long open_max = sysconf(_SC_OPEN_MAX);
    // A limit of 1024 tries descriptors 0 to 1023; an unknown or larger one is cut to 4096.
    const int last = open_max > 0 && open_max < 4096 ? int(open_max) : 4096;
    struct stat held;
    for (int own = 0; own < last && fd < 0; ++own) {
      if (fstat(own, &held) == 0 && held.st_dev == status.st_dev &&
          held.st_ino == status.st_ino) {
        // A duplicate, so that closing the returned stream leaves the program's own descriptor
        // open.
        fd = fcntl(own, F_DUPFD_CLOEXEC, 0);
      }
    }
    // Probing unused numbers with fstat may have left EBADF behind.
    if (fd < 0) errno = ENXIO;
  }
  if (fd < 0) return nullptr;
  if (std::FILE* file = fdopen(fd, "wb")) return file;
  close(fd);
  return nullptr;
}

size_t NameLimit(const std::string& directory) {
  const long limit =
      pathconf(directory.empty() ? "." : directory.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 both for an error and for no limit.
  return limit > 0 ? static_cast<size_t>(limit) : 255;
}

bool Writable(const std::string& path, const struct stat& status) {
  // Even to root.
  return access(path.c_str(), W_OK) == 0 && (status.st_mode & S_IWUSR) != 0;
}

void KeepMode(std::FILE* file, const struct stat& status) {
  fchmod(fileno(file), status.st_mode & 07777);
}

void StartWriteback(std::FILE* file, uint64_t offset, uint64_t size) {
#if defined(__linux__)
  sync_file_range(fileno(file), static_cast<off64_t>(offset),
                  static_cast<off64_t>(size), SYNC_FILE_RANGE_WRITE);
#else
  (void)file;
  (void)offset;
  (void)size;
#endif
}

bool Sync(std::FILE* file) {
  return std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
}

bool Replace(const std::string& temp, const std::string& target) {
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
}  // namespace common
