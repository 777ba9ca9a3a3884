#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/console_system.h"

namespace common {

namespace console_system {

bool IsTerminal(int fd) {
  std::FILE* const streams[] = {stdin, stdout, stderr};
  return _isatty(_fileno(streams[fd])) != 0;
}

void BinaryStandardInput() { _setmode(_fileno(stdin), _O_BINARY); }

}  // namespace console_system

int StdConsole::ReadKey() {
  std::fflush(stdout);
  if (_isatty(_fileno(stdin))) {
    int key = _getch();
    // A function or arrow key arrives as a prefix and a second code.
    if (key == 0 || key == 0xe0) {
      _getch();
      key = kOtherKey;
    } else if (!console_system::IsByteKey(key)) {
      key = kOtherKey;
    }
    while (_kbhit()) _getch();
    return key;
  }
  unsigned char byte;
  return _read(_fileno(stdin), &byte, 1) == 1 ? byte : kNoKey;
}

namespace {

bool standard_output_closed = false;

}  // namespace

void OpenClosedStandardStreams() {
  // The C runtime marks a standard stream without a handle with -2.
  if (_fileno(stdin) < 0) std::freopen("NUL", "r", stdin);
  if (_fileno(stdout) < 0) {
    standard_output_closed = true;
    std::freopen("NUL", "w", stdout);
  }
  if (_fileno(stderr) < 0) std::freopen("NUL", "w", stderr);
}

bool StandardOutputWasClosed() { return standard_output_closed; }

void BinaryStandardOutput() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace common
