#ifndef FORMATS_PLACE_H_
#define FORMATS_PLACE_H_

#include <cstdint>
#include <stdexcept>
#include <string>

namespace formats {

/// Where in which file something stands; line and column 0 when not known,
/// an empty file when no file is concerned.
struct Place {
  std::string file;
  uint64_t line = 0;
  uint64_t column = 0;
};

/// "FILE:LINE:COLUMN: text", with as much of the place as is known.
std::string Located(const Place& place, const std::string& text);

/// A file that breaks the rules of its format, and where.
class FormatError : public std::runtime_error {
 public:
  FormatError(const Place& place, const std::string& text)
      : std::runtime_error(text), place_(place) {}
  const Place& place() const { return place_; }

 private:
  Place place_;
};

}  // namespace formats

#endif  // FORMATS_PLACE_H_
