#include "common/output_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "common/console.h"
#include "common/interrupt_cleanup.h"
#include "common/output_file_system.h"

namespace common {

namespace fs = std::filesystem;

namespace {

// The file a name finally leads to, through any chain of symbolic links; a
// dangling link leads to the name that it points at.
fs::path FollowLinks(const fs::path& name) {
  fs::path path = name;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) break;
    fs::path next = fs::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += kChars[generator() % 36];
  return suffix;
}

// The temporary's name: hidden, beside |target|, with a random part that
// makes it unique. Its target's name is cut where the whole would pass the
// longest name that the directory takes; the random part still tells it
// from the others.
std::string TemporaryName(const fs::path& target) {
  static constexpr size_t kAdded =
      sizeof(".") - 1 + sizeof(".") - 1 + 8 + sizeof(".tmp") - 1;
  const std::string name = target.filename().string();
  const size_t limit =
      output_file_system::NameLimit(target.parent_path().string());
  size_t kept = std::min(name.size(), limit > kAdded ? limit - kAdded : 0);
  // Not inside a character of UTF-8.
  if (kept < name.size()) {
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xc0) == 0x80)
      --kept;
  }
  return "." + name.substr(0, kept) + "." + RandomSuffix() + ".tmp";
}

// A new file that no one else has opened, for writing; nullptr and an empty
// |name| when the directory takes none.
std::FILE* CreateTemporary(const fs::path& target, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = (target.parent_path() / TemporaryName(target)).string();
    if (std::FILE* file = output_file_system::CreateNew(*name)) return file;
    if (errno != EEXIST) break;
  }
  name->clear();
  return nullptr;
}

}  // namespace

namespace output_file_system {

int DescriptorByName(const std::string& path) {
  const std::string name = fs::path(path).lexically_normal().generic_string();
  if (name == "/dev/stdin") return 0;
  if (name == "/dev/stdout") return 1;
  if (name == "/dev/stderr") return 2;
  for (const std::string folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (name.compare(0, folder.size(), folder) != 0) continue;
    const std::string number = name.substr(folder.size());
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
      return -1;
    }
    return std::stoi(number);
  }
  return -1;
}

}  // namespace output_file_system

std::unique_ptr<OutputFile> OutputFile::Create(const std::string& path,
                                               int* error) {
  int ignored;
  int& reason = error != nullptr ? *error : ignored;
  reason = 0;
  if (path.empty()) {
    reason = ENOENT;
    return nullptr;
  }
  // A descriptor of the program's own by name is written through it, as the
  // shell opened it: a file it leads to is no file to replace.
  const int own = OwnDescriptor(path);
  if (own >= 0) {
    if (own == 1 && StandardOutputWasClosed()) {
      reason = EBADF;
      return nullptr;
    }
    std::FILE* file = output_file_system::OpenDescriptor(own);
    if (file == nullptr) {
      reason = errno;
      return nullptr;
    }
    std::unique_ptr<OutputFile> output(new OutputFile(file, path, path, ""));
    output->console_first_ = own == 1;
    return output;
  }
  // A device, FIFO or socket is written as it is: replacing it would
  // destroy it.
  struct stat named;
  if (stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode) &&
      !S_ISDIR(named.st_mode)) {
    std::FILE* file = output_file_system::OpenInPlace(path);
    if (file == nullptr) {
      reason = errno;
      return nullptr;
    }
    return std::unique_ptr<OutputFile>(new OutputFile(file, path, path, ""));
  }
  const fs::path target = FollowLinks(fs::path(path));
  struct stat status;
  const bool exists = stat(target.string().c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) {
    reason = EISDIR;
    return nullptr;
  }
  if (exists && !output_file_system::Writable(target.string(), status)) {
    reason = EACCES;
    return nullptr;
  }
  // An interrupt waits while the temporary is made and registered, so that
  // it never finds one that it would not remove.
  const InterruptsHeld held;
  std::string temp;
  std::FILE* file = CreateTemporary(target, &temp);
  if (file == nullptr) {
    reason = errno;
    return nullptr;
  }
  if (exists) output_file_system::KeepMode(file, status);
  return std::unique_ptr<OutputFile>(
      new OutputFile(file, path, target.string(), temp));
}

OutputFile::OutputFile(std::FILE* file, std::string name, std::string target,
                       std::string temp)
    : file_(file),
      name_(std::move(name)),
      target_(std::move(target)),
      temp_(std::move(temp)) {
  // The callers write in large blocks of their own.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  if (!temp_.empty()) RemoveOnInterrupt(temp_.c_str());
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temp_.empty()) {
    std::remove(temp_.c_str());
    ForgetOnInterrupt(temp_.c_str());
  }
  temp_.clear();
}

bool OutputFile::Write(const char* data, size_t size) {
  // The console's lines so far go before the output that follows them.
  if (console_first_) std::fflush(stdout);
  if (file_ == nullptr || std::fwrite(data, 1, size, file_) != size) {
    if (!failed_) error_ = errno;
    failed_ = true;
  }
  // The disk takes what is written while the run goes on, so that the
  // sync at the commit has little left to wait for.
  written_ += size;
  if (!temp_.empty() && !failed_ && written_ - started_ >= kWritebackStep) {
    output_file_system::StartWriteback(file_, started_, written_ - started_);
    started_ = written_;
  }
  return !failed_;
}

bool OutputFile::Commit() {
  if (file_ == nullptr) return false;
  std::FILE* file = file_;
  file_ = nullptr;
  // A new file is on the disk before it takes the old one's place, so that
  // a crash leaves the one or the other whole. (A device is written as it
  // goes.)
  bool ok = !failed_;
  if (ok && !temp_.empty() && !output_file_system::Sync(file)) {
    error_ = errno;
    ok = false;
  }
  if (std::fclose(file) != 0 && ok) {
    error_ = errno;
    ok = false;
  }
  if (!ok) {
    Discard();
    return false;
  }
  if (temp_.empty()) return true;
  if (!output_file_system::Replace(temp_, target_)) {
    error_ = errno;
    Discard();
    return false;
  }
  ForgetOnInterrupt(temp_.c_str());
  temp_.clear();
  output_file_system::SyncDirectory(fs::path(target_).parent_path().string());
  return true;
}

}  // namespace common
