#ifndef COMMON_OVERWRITE_H_
#define COMMON_OVERWRITE_H_

#include <string>

#include "common/console.h"

namespace common {

/// Asks " The %s file has existed, Do you want to overwrite it ?(y/n) \a",
/// reads one key, echoes it when it is a printable character and ends the
/// line. True only for y or Y; no key at all (end of input) is a no.
bool ConfirmOverwrite(Console& console, const std::string& path);

}  // namespace common

#endif  // COMMON_OVERWRITE_H_
