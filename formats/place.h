#ifndef FORMATS_PLACE_H_
#define FORMATS_PLACE_H_

#include <cstdint>
#include <stdexcept>
#include <string>

namespace formats {

/// Where in which file something stands; line and column 0 when not known,
/// an empty file when no file is concerned. In a binary file, a byte and a
/// bit in it instead.
struct Place {
  std::string file;
  uint64_t line = 0;
  uint64_t column = 0;
  bool binary = false;  ///< |byte| and |bit| tell the place
  uint64_t byte = 0;    ///< from 0, the file's first byte
  int bit = 0;          ///< 0 the least significant, 7 the most
};

/// Byte |byte| (and bit |bit|) of a binary file.
inline Place ByteBit(const std::string& file, uint64_t byte, int bit = -1) {
  Place place{file};
  place.binary = true;
  place.byte = byte;
  place.bit = bit;
  return place;
}

/// Whether the place names a line or a byte: a message that has one is
/// written as a compiler writes it.
inline bool Pinpointed(const Place& place) {
  return place.binary || place.line > 0;
}

/// "FILE:LINE:COLUMN: text", or "FILE: byte N, bit B: text" in a binary
/// file, with as much of the place as is known.
std::string Located(const Place& place, const std::string& text);

/// A fault at a place in a file, with its text: a file that breaks the
/// rules of its format, or a command's refusal that names where it stands
/// (no file at all where none is concerned).
class LocatedError : public std::runtime_error {
 public:
  LocatedError(const Place& place, const std::string& text)
      : std::runtime_error(text), place_(place), text_(text) {}
  explicit LocatedError(const std::string& text)
      : LocatedError(Place{}, text) {}
  const Place& place() const { return place_; }
  /// The whole text, which what() ends at its first NUL: a file's bytes
  /// quoted in it may hold one.
  const std::string& text() const { return text_; }

 private:
  Place place_;
  std::string text_;
};

/// What the readers of the file formats throw.
using FormatError = LocatedError;

}  // namespace formats

#endif  // FORMATS_PLACE_H_
