#include "common/console.h"

#include <cstdio>

#include "common/console_system.h"

namespace common {

StdConsole::StdConsole() = default;

StdConsole::~StdConsole() { std::fflush(stdout); }

void StdConsole::Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void StdConsole::Ask(std::string_view text) {
  Write(text);
  std::fflush(stdout);
  // Where the output goes to a file, the question goes to the terminal too.
  if (!console_system::IsTerminal(1) && console_system::IsTerminal(2)) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
}

}  // namespace common
