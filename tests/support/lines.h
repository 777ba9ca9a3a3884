#ifndef TESTS_SUPPORT_LINES_H_
#define TESTS_SUPPORT_LINES_H_

#include <optional>
#include <string>

namespace testing_support {

/// What follows the first |count| CR LF lines of |text|; nullopt when it
/// has fewer.
inline std::optional<std::string> AfterLines(const std::string& text,
                                             int count) {
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    at = text.find("\r\n", at);
    if (at == std::string::npos) return std::nullopt;
    at += 2;
  }
  return text.substr(at);
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_LINES_H_
