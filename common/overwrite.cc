#include "common/overwrite.h"

#include "common/format.h"

namespace common {

bool ConfirmOverwrite(Console& console, const std::string& path) {
  console.Ask(
      Format(" The %s file has existed, Do you want to overwrite it ?(y/n) \a",
             path.c_str()));
  int key = console.ReadKey();
  // The key is echoed here rather than by the terminal, so that a piped
  // answer gives the same transcript as a typed one. A key that prints
  // nothing (Enter, Escape, an arrow key) is not echoed.
  if (key >= 0x20 && key < 0x7f) {
    char echo = static_cast<char>(key);
    console.Ask(std::string_view(&echo, 1));
  }
  console.Ask("\n");
  return key == 'y' || key == 'Y';
}

}  // namespace common
