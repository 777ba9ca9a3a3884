/*
 * Takes a name apart from the front, drive first and then directory, and builds an output name
 * from the pieces without the extension.
 */
#include "common/dos_path.h"

namespace common {

DosPath SplitDosPath(std::string_view name) {
  size_t start = name.find_first_not_of(' ');
  // A name of blanks alone becomes empty here, and so does every part.
  name =
      start == std::string_view::npos ? std::string_view() : name.substr(start);

  DosPath path;
  if (name.size() >= 2 && name[1] == ':') {
    path.drive = std::string(name.substr(0, 2));
    name.remove_prefix(2);
  }
  size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) {
    path.dir = std::string(name.substr(0, slash + 1));
    name.remove_prefix(slash + 1);
  }
  // With the directory already removed, the dot in "ver.2/demo" cannot be taken for an extension.
  size_t dot = name.rfind('.');
  std::string_view base = name;
  if (dot != std::string_view::npos) {
    path.ext = std::string(name.substr(dot, 4));
    base = name.substr(0, dot);
  }
  path.base = std::string(base.substr(0, 8));
  return path;
}

std::string OutputName(std::string_view input, std::string_view extension) {
  DosPath path = SplitDosPath(input);
  std::string name = path.drive + path.dir + path.base;
  name.append(extension);
  return name;
}

}  // namespace common
