#include "formats/place.h"

namespace formats {

std::string Located(const Place& place, const std::string& text) {
  std::string message = place.file;
  if (place.line > 0) message += ":" + std::to_string(place.line);
  if (place.line > 0 && place.column > 0) {
    message += ":" + std::to_string(place.column);
  }
  return message.empty() ? text : message + ": " + text;
}

}  // namespace formats
