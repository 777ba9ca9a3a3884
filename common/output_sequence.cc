#include "common/output_sequence.h"

#include "common/failure.h"
#include "common/file_system.h"
#include "common/format.h"
#include "common/overwrite.h"

namespace common {

std::unique_ptr<OutputFile> CreateOutput(Console& console,
                                         const std::string& path,
                                         const std::vector<std::string>& inputs,
                                         Replace replace,
                                         const OutputMessages& messages) {
  for (const std::string& input : inputs) {
    if (SameFile(path, input)) {
      throw Failure(Format(messages.is_input, path.c_str()));
    }
  }
  if (replace == Replace::kAsk && OutputExists(path) &&
      !ConfirmOverwrite(console, path)) {
    throw Failure("");
  }
  auto file = OutputFile::Create(path);
  if (file == nullptr) {
    throw Failure(Format(messages.cannot_create, path.c_str()));
  }
  return file;
}

}  // namespace common
