#include "common/console.h"

#include <cstdio>

#if defined(_WIN32)
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace common {

namespace {

bool IsByteKey(int first) { return first < 0x80 && first != 0x1b; }

}  // namespace

StdConsole::StdConsole() = default;

StdConsole::~StdConsole() { std::fflush(stdout); }

void StdConsole::Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

#if defined(_WIN32)

void StdConsole::Ask(std::string_view text) {
  Write(text);
  std::fflush(stdout);
  if (!_isatty(_fileno(stdout)) && _isatty(_fileno(stderr))) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
}

int StdConsole::ReadKey() {
  std::fflush(stdout);
  if (_isatty(_fileno(stdin))) {
    int key = _getch();
    // A function or arrow key arrives as a prefix and a second code.
    if (key == 0 || key == 0xe0) {
      _getch();
      key = kOtherKey;
    } else if (!IsByteKey(key)) {
      key = kOtherKey;
    }
    while (_kbhit()) _getch();
    return key;
  }
  unsigned char byte;
  return _read(_fileno(stdin), &byte, 1) == 1 ? byte : kNoKey;
}

void OpenClosedStandardStreams() {
  // The C runtime marks a standard stream without a handle with -2.
  if (_fileno(stdin) < 0) std::freopen("NUL", "r", stdin);
  if (_fileno(stdout) < 0) std::freopen("NUL", "w", stdout);
  if (_fileno(stderr) < 0) std::freopen("NUL", "w", stderr);
}

void BinaryStandardOutput() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

#else

namespace {

// Puts the terminal into single-key mode and back, on every path out.
class RawTerminal {
 public:
  explicit RawTerminal(int fd) : fd_(fd) {
    ok_ = tcgetattr(fd_, &saved_) == 0;
    if (!ok_) return;
    termios raw = saved_;
    // Without ISIG a Ctrl-C is read as a key (a no) rather than killing the
    // process with the terminal left in single-key mode.
    raw.c_lflag &= ~(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd_, TCSANOW, &raw);
  }
  ~RawTerminal() {
    if (ok_) tcsetattr(fd_, TCSANOW, &saved_);
  }

 private:
  int fd_;
  bool ok_;
  termios saved_;
};

// The bytes of one key arrive together or within a few milliseconds of
// each other: waits that long for the rest of a key whose first byte has
// been read, then drops what is pending.
void DropRestOfKey(int fd) {
  unsigned char rest[64];
  pollfd wait{fd, POLLIN, 0};
  while (poll(&wait, 1, 50) == 1 && (wait.revents & POLLIN) != 0) {
    if (read(fd, rest, sizeof rest) <= 0) break;
  }
  tcflush(fd, TCIFLUSH);
}

}  // namespace

void StdConsole::Ask(std::string_view text) {
  Write(text);
  std::fflush(stdout);
  if (!isatty(STDOUT_FILENO) && isatty(STDERR_FILENO)) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
}

int StdConsole::ReadKey() {
  std::fflush(stdout);
  const int fd = STDIN_FILENO;
  unsigned char byte;
  if (!isatty(fd)) return read(fd, &byte, 1) == 1 ? byte : kNoKey;
  RawTerminal raw(fd);
  if (read(fd, &byte, 1) != 1) return kNoKey;
  DropRestOfKey(fd);
  return IsByteKey(byte) ? byte : kOtherKey;
}

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number, which is this one.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

void BinaryStandardOutput() {}

#endif

}  // namespace common
