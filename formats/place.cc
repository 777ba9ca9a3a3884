/*
 * Writes a place in front of a message, leaving out the parts that are not known.
 */
#include "formats/place.h"

namespace formats {

std::string Located(const Place& place, const std::string& text) {
  std::string message = place.file;
  if (place.binary) {
    message += ": byte " + std::to_string(place.byte);
    // ByteBit() leaves the bit at -1 when only the byte matters.
    if (place.bit >= 0) message += ", bit " + std::to_string(place.bit);
    return message + ": " + text;
  }
  if (place.line > 0) message += ":" + std::to_string(place.line);
  if (place.line > 0 && place.column > 0) {
    message += ":" + std::to_string(place.column);
  }
  return message.empty() ? text : message + ": " + text;
}

}  // namespace formats
