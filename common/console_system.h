#ifndef COMMON_CONSOLE_SYSTEM_H_
#define COMMON_CONSOLE_SYSTEM_H_

// What the console needs of the system, one file of each kind
// (console_posix.cc, console_win32.cc) chosen by the build; they also hold
// StdConsole::ReadKey and the standard streams' set-up.

namespace common {
namespace console_system {

/// Whether standard stream |fd| (0, 1, 2) is a terminal.
bool IsTerminal(int fd);

/// Standard input gives its bytes as they are (on Windows, where it is in
/// text mode otherwise).
void BinaryStandardInput();

/// A key that arrives with others of its bytes (an escape sequence, a
/// letter beyond ASCII) is no single byte.
inline bool IsByteKey(int first) { return first < 0x80 && first != 0x1b; }

}  // namespace console_system
}  // namespace common

#endif  // COMMON_CONSOLE_SYSTEM_H_
