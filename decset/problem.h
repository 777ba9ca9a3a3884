#ifndef DECSET_PROBLEM_H_
#define DECSET_PROBLEM_H_

#include <cstdint>
#include <stdexcept>
#include <string>

namespace decset {

/// Where in which file a problem stands; line and column 0 when not known.
struct Place {
  std::string file;
  uint64_t line = 0;
  uint64_t column = 0;
};

/// "FILE:LINE:COLUMN: text", with as much of the place as is known.
std::string Located(const Place& place, const std::string& text);

/// Ends a command: its what() is the whole message for standard error.
class Problem : public std::runtime_error {
 public:
  Problem(const Place& place, const std::string& text)
      : std::runtime_error(Located(place, text)) {}
  explicit Problem(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace decset

#endif  // DECSET_PROBLEM_H_
