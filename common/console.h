#ifndef COMMON_CONSOLE_H_
#define COMMON_CONSOLE_H_

#include <string>
#include <string_view>

namespace common {

/// What a run sees of the console: text out, one key in.
class Console {
 public:
  static constexpr int kNoKey = -1;

  virtual ~Console() = default;
  /// Writes |text| unchanged (no CR is added).
  virtual void Write(std::string_view text) = 0;
  /// Reads one key without echo; kNoKey at the end of standard input.
  virtual int ReadKey() = 0;
};

/// Standard output and standard input. On a terminal the key is taken at
/// once, without Enter, and the terminal's settings are restored afterwards;
/// with redirected input the first byte is the key.
class StdConsole : public Console {
 public:
  StdConsole();
  ~StdConsole() override;
  void Write(std::string_view text) override;
  int ReadKey() override;
};

}  // namespace common

#endif  // COMMON_CONSOLE_H_
