#ifndef COMMON_TEST_FILES_H_
#define COMMON_TEST_FILES_H_

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace common {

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

 private:
  std::filesystem::path path_;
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

}  // namespace common

#endif  // COMMON_TEST_FILES_H_
