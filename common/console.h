#ifndef COMMON_CONSOLE_H_
#define COMMON_CONSOLE_H_

#include <string>
#include <string_view>
#include <vector>

namespace common {

/// What a run sees of the console: text out, one key in.
class Console {
 public:
  static constexpr int kNoKey = -1;
  /// A key that sends several bytes (an arrow or function key, a letter
  /// beyond ASCII): never an answer, and not echoed.
  static constexpr int kOtherKey = 256;

  virtual ~Console() = default;
  /// Writes |text| unchanged (no CR is added).
  virtual void Write(std::string_view text) = 0;
  /// Text of a question that waits for a key: where the user can see it.
  virtual void Ask(std::string_view text) { Write(text); }
  /// Reads one key without echo: a byte, kOtherKey, or kNoKey at the end of
  /// standard input.
  virtual int ReadKey() = 0;
};

/// Standard output and standard input. On a terminal the key is taken at
/// once, without Enter, whatever is still pending behind it is dropped, and
/// the terminal's settings are restored afterwards; with redirected input
/// the first byte is the key. A question also goes to standard error when
/// standard output is redirected and standard error is a terminal.
class StdConsole : public Console {
 public:
  StdConsole();
  ~StdConsole() override;
  void Write(std::string_view text) override;
  void Ask(std::string_view text) override;
  int ReadKey() override;
};

/// The front door of today's builds of the DOS programs: --help or
/// --version as the only argument of |args| writes |help| or |version| on
/// |console| and gives true; any other command line gives false and is the
/// DOS program's.
bool AnswerHelpOrVersion(const std::vector<std::string>& args, Console& console,
                         std::string_view help, std::string_view version);

/// Opens the null device on each of the standard descriptors 0, 1 and 2
/// that is closed, so that no file the program opens later takes one of
/// their numbers: a closed input then reads as an end of input. Call first.
void OpenClosedStandardStreams();

/// Whether OpenClosedStandardStreams() found standard output closed: what
/// is written there now goes to the null device, so a result the user
/// asked for on standard output must be refused instead.
bool StandardOutputWasClosed();

/// Standard output takes bytes as they are, with no line ends changed (on
/// Windows, where it is in text mode otherwise): for a file's copy.
void BinaryStandardOutput();

}  // namespace common

#endif  // COMMON_CONSOLE_H_
