#include "common/overwrite.h"

#include "common/format.h"

namespace common {

bool ConfirmOverwrite(Console& console, const std::string& path) {
  console.Write(
      Format(" The %s file has existed, Do you want to overwrite it ?(y/n) \a",
             path.c_str()));
  int key = console.ReadKey();
  // The key is echoed here rather than by the terminal, so that a piped
  // answer gives the same transcript as a typed one.
  if (key != Console::kNoKey) {
    char echo = static_cast<char>(key);
    console.Write(std::string_view(&echo, 1));
  }
  console.Write("\n");
  return key == 'y' || key == 'Y';
}

}  // namespace common
