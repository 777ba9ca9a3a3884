#include <fcntl.h>
#include <unistd.h>

#include "common/output_file_system.h"

namespace common {
namespace output_file_system {

std::FILE* CreateNew(const std::string& name) {
  const int fd =
      open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  if (std::FILE* file = fdopen(fd, "wb")) return file;
  close(fd);
  std::remove(name.c_str());
  return nullptr;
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
