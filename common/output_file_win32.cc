#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <windows.h>

#include "common/output_file_system.h"

namespace common {
namespace output_file_system {

std::FILE* CreateNew(const std::string& name) {
  int fd = -1;
  _sopen_s(&fd, name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
           _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  if (std::FILE* file = _fdopen(fd, "wb")) return file;
  _close(fd);
  std::remove(name.c_str());
  return nullptr;
}

bool Writable(const std::string& path, const struct stat&) {
  return _access(path.c_str(), 2) == 0;
}

void KeepMode(std::FILE*, const struct stat&) {}

void StartWriteback(std::FILE*, uint64_t, uint64_t) {}

bool Sync(std::FILE* file) {
  return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool Replace(const std::string& temp, const std::string& target) {
  return MoveFileExA(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED |
                         MOVEFILE_WRITE_THROUGH) != 0;
}

void SyncDirectory(const std::string&) {}

}  // namespace output_file_system
}  // namespace common
