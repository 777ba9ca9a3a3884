/*
 * Cuts a path to its last component before looking for a dot, so the dot in "dir.d/board" never
 * starts an extension; the views returned point into the caller's characters.
 */
#include "common/file_name.h"

#include <cctype>

namespace common {

std::string_view FileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string LowerExtensionOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const size_t dot = name.rfind('.');
  std::string extension;
  if (dot == std::string_view::npos) return extension;
  for (const char c : name.substr(dot + 1)) {
    // Without the unsigned cast a byte above 0x7f could reach tolower as a negative value, which
    // is undefined.
    extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return extension;
}

}  // namespace common
