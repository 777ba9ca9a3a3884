#ifndef COMMON_OUTPUT_SEQUENCE_H_
#define COMMON_OUTPUT_SEQUENCE_H_

#include <memory>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/output_file.h"

namespace common {

/// Whether an existing output brings the overwrite question.
enum class Replace { kAsk, kUnasked };

/// The steps before a run writes its output |path|: an output that is one
/// of |inputs| (through links and other spellings too) is refused, an
/// existing one is replaced only when the user says yes (or unasked), and
/// the output is created. Each refusal ends the run with a Failure naming
/// the file; a no to the question says nothing more.
std::unique_ptr<OutputFile> CreateOutput(Console& console,
                                         const std::string& path,
                                         const std::vector<std::string>& inputs,
                                         Replace replace);

}  // namespace common

#endif  // COMMON_OUTPUT_SEQUENCE_H_
