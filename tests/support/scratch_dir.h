#ifndef TESTS_SUPPORT_SCRATCH_DIR_H_
#define TESTS_SUPPORT_SCRATCH_DIR_H_

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

/// A fresh directory for one test, removed afterwards; for tests only.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("tq-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  /// The full name of |name| inside the directory.
  std::string Path(const std::string& name = "") const {
    return (path_ / name).string();
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(Path(name));
  }
  /// The names in the directory, sorted: shows a file left behind.
  std::vector<std::string> List() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
#if !defined(_WIN32)
  /// A character device of our own in the directory, as /dev/full (1, 7)
  /// or /dev/null (1, 3) are: the tests never write to the real ones. Empty
  /// when it cannot be made or used here, NoDeviceReason() telling why.
  std::string MakeDevice(const std::string& name, unsigned minor) const {
    const std::string path = Path(name);
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
      no_device_ = std::string("cannot make a device node here (") +
                   std::strerror(errno) + "; it needs root)";
      return "";
    }
    // A file system mounted without devices holds the node but refuses it.
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) {
      no_device_ = std::string(
                       "the scratch folder's file system refuses "
                       "device nodes (") +
                   std::strerror(errno) + ")";
      std::remove(path.c_str());
      return "";
    }
    close(fd);
    return path;
  }
  /// Why the last MakeDevice() gave none.
  const std::string& NoDeviceReason() const { return no_device_; }
#endif

 private:
  std::filesystem::path path_;
  mutable std::string no_device_;
};

/// A ScratchDir that is the working directory while it lives, so that a
/// test of a whole run can use short names; for tests only.
class ScratchWorkDir : public ScratchDir {
 public:
  ScratchWorkDir() : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(Path());
  }
  ~ScratchWorkDir() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SCRATCH_DIR_H_
