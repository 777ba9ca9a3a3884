#ifndef TESTS_SUPPORT_PROGRAM_RUNNER_H_
#define TESTS_SUPPORT_PROGRAM_RUNNER_H_

// Runs a built program as a user would: in a folder, with standard input
// from a file, its console captured. E2E_TALVEN and E2E_QUENDAR replace the
// programs' commands, for instance with "wine /path/talven.exe"; E2E_DECSET
// that of decset.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

inline std::string ProgramCommand(const std::string& program) {
  const char* override_name = program == "talven"    ? "E2E_TALVEN"
                              : program == "quendar" ? "E2E_QUENDAR"
                                                     : "E2E_DECSET";
  if (const char* command = std::getenv(override_name)) return command;
  return Quote(program == "talven"    ? TALVEN_EXE
               : program == "quendar" ? QUENDAR_EXE
                                      : DECSET_EXE);
}

/// |text| with the CR of every CR LF removed.
inline std::string DropCrOfCrLf(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    plain += text[i];
  }
  return plain;
}

struct ProgramRun {
  int status = -1;          ///< -1 when the program did not exit by itself
  std::string console;      ///< standard output, where the programs write (its
                            ///< CR LF line ends made LF on Windows)
  std::string raw_console;  ///< standard output as written
  std::string errors;       ///< standard error: only a runner's own noise
};

/// Standard input at its end at once.
constexpr char kNoInput[] = "/dev/null";
/// Standard input closed, as by the shell's <&-.
constexpr char kClosedInput[] = "<&-";

/// The command line of |program| with |args|, quoted for the shell.
inline std::string CommandLine(const std::string& program,
                               const std::vector<std::string>& args) {
  std::string command = ProgramCommand(program);
  for (const std::string& arg : args) command += " " + Quote(arg);
  return command;
}

/// Runs |program| ("talven", "quendar" or "decset") with |args| inside |dir|,
/// its standard input read from |stdin_path| (or closed: kClosedInput), after
/// the shell commands |setup| (such as a ulimit).
inline ProgramRun RunProgram(const std::filesystem::path& dir,
                             const std::string& program,
                             const std::vector<std::string>& args,
                             const std::string& stdin_path = kNoInput,
                             const std::string& setup = "") {
  const std::string command = CommandLine(program, args);
  const std::filesystem::path console = dir.parent_path() / "console.out";
  const std::filesystem::path errors = dir.parent_path() / "errors.out";
  const std::string input = stdin_path == kClosedInput
                                ? std::string(kClosedInput)
                                : "< " + Quote(stdin_path);
  const std::string shell =
      "cd " + Quote(dir.string()) + " && " + setup + command + " " + input +
      " > " + Quote(console.string()) + " 2> " + Quote(errors.string());
  ProgramRun run;
  int raw = std::system(shell.c_str());
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  run.raw_console = run.console = ReadFile(console);
  // Windows writes its console in text mode: CR LF line ends, as on DOS.
  if (std::getenv("E2E_WINDOWS")) run.console = DropCrOfCrLf(run.console);
  run.errors = ReadFile(errors);
  if (std::getenv("E2E_WINDOWS")) run.errors = DropCrOfCrLf(run.errors);
  std::filesystem::remove(console);
  std::filesystem::remove(errors);
  return run;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROGRAM_RUNNER_H_
