/*
 * Writes console text through stdio's buffered output and answers the two options that stand apart
 * from a program's own arguments.
 */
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
  // Flushed because a question without a line end could stay in the buffer while the program
  // already waits for the key.
  std::fflush(stdout);
  // Where the output goes to a file, the question goes to the terminal too.
  if (!console_system::IsTerminal(1) && console_system::IsTerminal(2)) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
}

bool AnswerHelpOrVersion(const std::vector<std::string>& args, Console& console,
                         std::string_view help, std::string_view version) {
  // With a second argument, even --help is left to the caller.
  if (args.size() != 1) return false;
  if (args[0] == "--help") {
    console.Write(help);
    return true;
  }
  if (args[0] == "--version") {
    console.Write(version);
    return true;
  }
  return false;
}

}  // namespace common
