/*
 * Answers questions about paths with the error_code overloads of std::filesystem, so that a failed
 * lookup becomes an ordinary answer and not a filesystem_error.
 */
#include "common/file_system.h"

#include <filesystem>
#include <system_error>

namespace common {

namespace fs = std::filesystem;

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(fs::path(path), error);
}

uint64_t RegularFileSize(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(fs::path(path), error)) return 0;
  const uintmax_t size = fs::file_size(fs::path(path), error);
  // The file can vanish after the check above, and file_size then reports through |error|.
  return error ? 0 : static_cast<uint64_t>(size);
}

bool OutputExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  fs::file_status status = fs::status(fs::path(path), error);
  if (fs::exists(status)) return !fs::is_directory(status);
  // status() follows links, so a dangling one is seen only by symlink_status().
  return fs::is_symlink(fs::symlink_status(fs::path(path), error));
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  return fs::equivalent(fs::path(a), fs::path(b), error) && !error;
}

}  // namespace common
