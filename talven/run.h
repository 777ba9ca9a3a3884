#ifndef TALVEN_RUN_H_
#define TALVEN_RUN_H_

#include <string>
#include <vector>

#include "common/console.h"
#include "common/timestamp.h"

namespace talven {

/// One whole run of the decoder bit mapper on |args| (file1, file2 and the
/// options, without the program name). Returns the exit status: 0 done,
/// 1 on every failure, whose message has been written to |console|.
int RunTalven(const std::vector<std::string>& args, common::Console& console,
              common::Clock& clock);

}  // namespace talven

#endif  // TALVEN_RUN_H_
