#include "common/console.h"

#include <cstdio>

#if defined(_WIN32)
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace common {

StdConsole::StdConsole() {
#if defined(_WIN32)
  // The texts carry their own line ends; the console gets them unchanged.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

StdConsole::~StdConsole() { std::fflush(stdout); }

void StdConsole::Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

#if defined(_WIN32)

int StdConsole::ReadKey() {
  std::fflush(stdout);
  if (_isatty(_fileno(stdin))) {
    int key = _getch();
    // A function or arrow key arrives as a prefix and a second code.
    if (key == 0 || key == 0xe0) key = _getch();
    return key;
  }
  unsigned char byte;
  return _read(_fileno(stdin), &byte, 1) == 1 ? byte : kNoKey;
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

}  // namespace

int StdConsole::ReadKey() {
  std::fflush(stdout);
  int fd = fileno(stdin);
  unsigned char byte;
  ssize_t got;
  if (isatty(fd)) {
    RawTerminal raw(fd);
    got = read(fd, &byte, 1);
  } else {
    got = read(fd, &byte, 1);
  }
  return got == 1 ? byte : kNoKey;
}

#endif

}  // namespace common
