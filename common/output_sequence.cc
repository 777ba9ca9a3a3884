#include "common/output_sequence.h"

#include "common/failure.h"
#include "common/file_system.h"
#include "common/format.h"
#include "common/overwrite.h"

namespace common {

std::unique_ptr<OutputFile> CreateOutput(Console& console,
                                         const std::string& path,
                                         const std::vector<std::string>& inputs,
                                         Replace replace) {
  for (const std::string& input : inputs) {
    if (SameFile(path, input)) {
      throw Failure(
          Format("The output file %s is an input file ! \n \a", path.c_str()));
    }
  }
  if (replace == Replace::kAsk && OutputExists(path) &&
      !ConfirmOverwrite(console, path)) {
    throw Failure("");
  }
  auto file = OutputFile::Create(path);
  if (file == nullptr) {
    throw Failure(
        Format("Can not create this %s output file ! \n \a", path.c_str()));
  }
  return file;
}

}  // namespace common
