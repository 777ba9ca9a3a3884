// The table of commands: every command's entry, each in its own file
// (check.cc, show.cc, ...). A new command is its file and its line here.

#include "decset/command.h"

// The commands, in the order --help lists them: X(Check) stands for
// CheckCommand(), which check.cc defines.
#define DECSET_EACH_COMMAND(X) \
  X(Check)                     \
  X(Show)                      \
  X(Lines)                     \
  X(Set)                       \
  X(Diff)                      \
  X(Map)                       \
  X(Convert)                   \
  X(Table)                     \
  X(Help)

namespace decset {

#define DECSET_DECLARE(command) const Command& command##Command();
DECSET_EACH_COMMAND(DECSET_DECLARE)
#undef DECSET_DECLARE

const std::vector<const Command*>& Commands() {
#define DECSET_ENTRY(command) &command##Command(),
  static const std::vector<const Command*> commands = {
      DECSET_EACH_COMMAND(DECSET_ENTRY)};
#undef DECSET_ENTRY
  return commands;
}

}  // namespace decset
