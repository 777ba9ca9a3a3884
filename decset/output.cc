#include "decset/output.h"

#include "common/console.h"
#include "common/output_sequence.h"
#include "decset/problem.h"

namespace decset {

namespace {

// The inputs that are files: the output must be none of them.
std::vector<std::string> Files(const std::vector<std::string>& inputs) {
  std::vector<std::string> files;
  for (const std::string& input : inputs) {
    if (input != "-") files.push_back(input);
  }
  return files;
}

// Whether the output |path|, written through the program's descriptor
// |own| where that is not -1, is the file of one of |inputs|: standard
// input's ("-") by its descriptor, a named one by its name. (Two names are
// compared where the output is made.)
bool IsAnInput(const std::string& path, int own,
               const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (input == "-") {
      if (own >= 0 ? common::DescriptorsShareFile(0, own)
                   : common::DescriptorHasFile(0, path)) {
        return true;
      }
    } else if (own >= 0 && common::DescriptorHasFile(own, input)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Output::Output(const std::string& path, const std::vector<std::string>& inputs,
               std::ostream& out)
    : path_(path), out_(out) {
  const int own = path == "-" ? 1 : common::OwnDescriptor(path);
  if (IsAnInput(path, own, inputs)) {
    throw Worded(common::FileFault(common::FileFaultKind::kIsInput, path));
  }
  // Standard output by name is standard output, whatever it has open: set's
  // changes then go to the messages, not into the copy.
  if (own != 1) {
    file_ = common::CreateOutput(path, Files(inputs), nullptr);
  } else {
    RequireStandardOutput();
    out.flush();
    common::BinaryStandardOutput();
  }
}

void Output::Write(const char* data, size_t size) {
  if (file_ != nullptr) {
    file_->Write(data, size);
  } else {
    out_.write(data, static_cast<std::streamsize>(size));
  }
}

void Output::Commit() {
  if (file_ != nullptr && !file_->Commit()) {
    throw Worded(common::FileFault(common::FileFaultKind::kWrite, path_,
                                   file_->error()));
  }
}

}  // namespace decset
