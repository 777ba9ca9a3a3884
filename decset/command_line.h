#ifndef DECSET_COMMAND_LINE_H_
#define DECSET_COMMAND_LINE_H_

#include <ostream>
#include <string>
#include <vector>

namespace decset {

/// The --help text, made from the table of commands.
std::string HelpText();

/// "decset COMMAND --help": the command's usage, its summary, the options
/// it takes and an example; throws a Problem for a command of no such
/// name.
std::string CommandHelpText(const std::string& command);

/// The whole program on |args| (without the program name): parses the
/// command line, runs the command, reports a failure on |err| as
/// "FILE:LINE:COLUMN: text" or "decset: text". Returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err);

}  // namespace decset

#endif  // DECSET_COMMAND_LINE_H_
