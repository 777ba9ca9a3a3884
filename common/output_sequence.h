#ifndef COMMON_OUTPUT_SEQUENCE_H_
#define COMMON_OUTPUT_SEQUENCE_H_

#include <memory>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/output_file.h"

namespace common {

/// The steps before a run writes its output |path|: an output that is one
/// of |inputs| (through links and other spellings too) is refused, an
/// existing one is replaced only when the user says yes on |ask| (nullptr:
/// replaced unasked), and the output is created. Each refusal is a
/// FileFault naming the output: kIsInput, kDeclined or kCreate.
std::unique_ptr<OutputFile> CreateOutput(const std::string& path,
                                         const std::vector<std::string>& inputs,
                                         Console* ask);

}  // namespace common

#endif  // COMMON_OUTPUT_SEQUENCE_H_
