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

/// The refusals, as printf formats of the output name.
struct OutputMessages {
  const char* is_input = "The output file %s is an input file ! \n \a";
  const char* cannot_create = "Can not create this %s output file ! \n \a";
};

/// The steps before a run writes its output |path|: an output that is one
/// of |inputs| (through links and other spellings too) is refused, an
/// existing one is replaced only when the user says yes (or unasked), and
/// the output is created. Each refusal ends the run with a Failure naming
/// the file; a no to the question says nothing more.
std::unique_ptr<OutputFile> CreateOutput(Console& console,
                                         const std::string& path,
                                         const std::vector<std::string>& inputs,
                                         Replace replace,
                                         const OutputMessages& messages = {});

}  // namespace common

#endif  // COMMON_OUTPUT_SEQUENCE_H_
