/*
 * Carries out the same file operations with Win32 calls and the C runtime, and compares files by
 * volume and file id. Streams are built in layers, a handle inside a descriptor inside a FILE, and
 * each layer takes over closing the one below. Steps that have no counterpart here are empty
 * functions, so that OutputFile can run one sequence on both systems. The comparisons of
 * descriptors and paths all go through IndexOf(), which accepts only files on a disk.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "common/output_file.h"
#include "common/output_file_system.h"

namespace common {
namespace output_file_system {

namespace {

// The errno of the few reasons a new file can be refused for.
int ErrnoOf(DWORD error) {
  // EEXIST matters most: CreateTemporary() tries another random name on it and gives up on any
  // other value.
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

}  // namespace

std::FILE* CreateNew(const std::string& name) {
  // FILE_SHARE_DELETE: a Ctrl-C can delete the file while it is open.
  HANDLE handle =
      CreateFileA(name.c_str(), GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Win32 calls report through GetLastError() and leave errno alone, so the reason is carried
    // over for the caller.
    errno = ErrnoOf(GetLastError());
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    // The descriptor was not made, so the handle is still ours to close. Once _open_osfhandle()
    // succeeds, _close() closes the handle as well, and closing it separately would close it
    // twice.
    CloseHandle(handle);
    DeleteFileA(name.c_str());
    return nullptr;
  }
  if (std::FILE* file = _fdopen(fd, "wb")) return file;
  _close(fd);
  std::remove(name.c_str());
  return nullptr;
}

std::FILE* OpenInPlace(const std::string& path) {
  // Binary mode keeps the runtime from turning each \n into \r\n.
  return std::fopen(path.c_str(), "wb");
}

std::FILE* OpenDescriptor(int descriptor) {
  // A copy of the C runtime's descriptor, in binary: the original keeps its
  // mode.
  const int fd = _dup(descriptor);
  if (fd < 0) {
    errno = EBADF;
    return nullptr;
  }
  _setmode(fd, _O_BINARY);
  if (std::FILE* file = _fdopen(fd, "wb")) return file;
  _close(fd);
  return nullptr;
}

// NTFS and FAT's long names take 255 characters.
size_t NameLimit(const std::string&) { return 255; }

bool Writable(const std::string& path, const struct stat&) {
  // Mode 2 asks for write permission; for a file the runtime looks only at the read-only
  // attribute, not at access lists.
  return _access(path.c_str(), 2) == 0;
}

void KeepMode(std::FILE*, const struct stat&) {}

void StartWriteback(std::FILE*, uint64_t, uint64_t) {}

bool Sync(std::FILE* file) {
  // The stream's buffer is emptied first, since _commit() flushes only what the descriptor has
  // already been given.
  return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool Replace(const std::string& temp, const std::string& target) {
  // Without MOVEFILE_REPLACE_EXISTING the move would fail whenever an old output exists.
  // MOVEFILE_WRITE_THROUGH makes the call return only when the move has reached the disk.
  return MoveFileExA(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED |
                         MOVEFILE_WRITE_THROUGH) != 0;
}

// Nothing is left to do after the write-through move in Replace().
void SyncDirectory(const std::string&) {}

namespace {

// The volume and the file's id on it, which tell a file on a disk from
// every other.
struct FileIndex {
  ULONGLONG volume = 0;
  FILE_ID_128 id = {};
  // Wine gives its standard handles no volume (0): the id decides there.
  bool operator==(const FileIndex& other) const {
    // A volume of 0 on either side matches any volume, so volumes 0 and 7 with equal ids are one
    // file, while 5 and 7 are not.
    return (volume == 0 || other.volume == 0 || volume == other.volume) &&
           std::memcmp(&id, &other.id, sizeof id) == 0;
  }
};

bool IndexOf(HANDLE handle, FileIndex* index) {
  FILE_BASIC_INFO basic;
  FILE_ID_INFO info;
  // The type is tested first, which turns away consoles and pipes before they are asked for an id.
  // |index| is filled only on success, so callers must not compare it after false.
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
      !GetFileInformationByHandleEx(handle, FileBasicInfo, &basic,
                                    sizeof basic) ||
      (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      !GetFileInformationByHandleEx(handle, FileIdInfo, &info, sizeof info)) {
    return false;
  }
  index->volume = info.VolumeSerialNumber;
  index->id = info.FileId;
  return true;
}

bool DescriptorIndex(int descriptor, FileIndex* index) {
  // _get_osfhandle() gives -1 for a bad descriptor, the same value as INVALID_HANDLE_VALUE, which
  // IndexOf() refuses.
  return IndexOf(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)), index);
}

}  // namespace

}  // namespace output_file_system

int OwnDescriptor(const std::string& path) {
  // Goes by the words of the name alone; links are not followed here.
  return output_file_system::DescriptorByName(path);
}

bool DescriptorHasFile(int descriptor, const std::string& path) {
  output_file_system::FileIndex held, named;
  if (!output_file_system::DescriptorIndex(descriptor, &held)) return false;
  // An access of 0 asks only for the file's attributes, so that a file open elsewhere for writing
  // can still be identified. FILE_FLAG_BACKUP_SEMANTICS lets a directory open too, and IndexOf()
  // then turns it down.
  HANDLE handle = CreateFileA(
      path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const bool known = output_file_system::IndexOf(handle, &named);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return known && held == named;
}

bool DescriptorsShareFile(int a, int b) {
  // The && order matters: the two are compared only once both have been filled in.
  output_file_system::FileIndex first, second;
  return output_file_system::DescriptorIndex(a, &first) &&
         output_file_system::DescriptorIndex(b, &second) && first == second;
}

}  // namespace common
