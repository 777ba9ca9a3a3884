#ifndef TESTS_PROGRAM_RUNNER_H_
#define TESTS_PROGRAM_RUNNER_H_

// Runs a built program as a user would: in a folder, with standard input
// from a file, its console captured. E2E_TALVEN and E2E_QUENDAR replace the
// programs' commands, for instance with "wine /path/talven.exe".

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
  const char* override_name =
      program == "talven" ? "E2E_TALVEN" : "E2E_QUENDAR";
  if (const char* command = std::getenv(override_name)) return command;
  return Quote(program == "talven" ? TALVEN_EXE : QUENDAR_EXE);
}

struct ProgramRun {
  int status = -1;      ///< -1 when the program did not exit by itself
  std::string console;  ///< standard output, where the programs write
  std::string errors;   ///< standard error: only a runner's own noise
};

/// Runs |program| ("talven" or "quendar") with |args| inside |dir|, its
/// standard input read from |stdin_path|.
inline ProgramRun RunProgram(const std::filesystem::path& dir,
                             const std::string& program,
                             const std::vector<std::string>& args,
                             const std::string& stdin_path = "/dev/null") {
  std::string command = ProgramCommand(program);
  for (const std::string& arg : args) command += " " + Quote(arg);
  const std::filesystem::path console = dir.parent_path() / "console.out";
  const std::filesystem::path errors = dir.parent_path() / "errors.out";
  const std::string shell = "cd " + Quote(dir.string()) + " && " + command +
                            " < " + Quote(stdin_path) + " > " +
                            Quote(console.string()) + " 2> " +
                            Quote(errors.string());
  ProgramRun run;
  int raw = std::system(shell.c_str());
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  run.console = ReadFile(console);
  run.errors = ReadFile(errors);
  std::filesystem::remove(console);
  std::filesystem::remove(errors);
  return run;
}

}  // namespace testing_support

#endif  // TESTS_PROGRAM_RUNNER_H_
