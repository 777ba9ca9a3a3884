/*
 * Checks an output name against the inputs and the user's wishes before it opens anything, and
 * throws at the first refusal.
 */
#include "common/output_sequence.h"

#include "common/failure.h"
#include "common/file_system.h"
#include "common/overwrite.h"

namespace common {

std::unique_ptr<OutputFile> CreateOutput(const std::string& path,
                                         const std::vector<std::string>& inputs,
                                         Console* ask) {
  // Comes before the question, so that no yes can let an output replace an input.
  for (const std::string& input : inputs) {
    if (SameFile(path, input)) throw FileFault(FileFaultKind::kIsInput, path);
  }
  if (ask != nullptr && OutputExists(path) && !ConfirmOverwrite(*ask, path)) {
    throw FileFault(FileFaultKind::kDeclined, path);
  }
  int error = 0;
  auto file = OutputFile::Create(path, &error);
  if (file == nullptr) throw FileFault(FileFaultKind::kCreate, path, error);
  return file;
}

}  // namespace common
