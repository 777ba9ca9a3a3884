#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/console_system.h"

namespace common {

namespace console_system {

bool IsTerminal(int fd) { return isatty(fd) != 0; }

void BinaryStandardInput() {}

}  // namespace console_system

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

int StdConsole::ReadKey() {
  std::fflush(stdout);
  const int fd = STDIN_FILENO;
  unsigned char byte;
  if (!isatty(fd)) return read(fd, &byte, 1) == 1 ? byte : kNoKey;
  RawTerminal raw(fd);
  if (read(fd, &byte, 1) != 1) return kNoKey;
  DropRestOfKey(fd);
  return console_system::IsByteKey(byte) ? byte : kOtherKey;
}

namespace {

bool standard_output_closed = false;

}  // namespace

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) standard_output_closed = true;
    // open() takes the lowest free number, which is this one.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

bool StandardOutputWasClosed() { return standard_output_closed; }

void BinaryStandardOutput() {}

}  // namespace common
