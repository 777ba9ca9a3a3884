#ifndef QUENDAR_RUN_H_
#define QUENDAR_RUN_H_

#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/timestamp.h"

namespace quendar {

/// The usage text, for no argument or more than two.
extern const char kUsage[];
/// What --help and --version print, each as the only argument.
extern const char kHelp[];
extern const char kVersion[];

/// The closing summary line: the number of values in hex and decimal, all
/// digits of them, and the checksum.
std::string SummaryLine(int64_t size, int32_t sum);

/// One whole run of the rawbits converter on |args| (the rawbits file, an
/// optional data directive, and -w or -W to replace a listing unasked). Returns
/// the exit status: 0 when the values match the byte count, 2 when the listing
/// is complete but they differ, 1 on every failure, whose message has been
/// written to |console|.
int RunQuendar(const std::vector<std::string>& args, common::Console& console,
               common::Clock& clock);

}  // namespace quendar

#endif  // QUENDAR_RUN_H_
