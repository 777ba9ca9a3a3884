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

}  // namespace

Output::Output(const std::string& path, const std::vector<std::string>& inputs,
               std::ostream& out)
    : path_(path), out_(out) {
  const int own = path == "-" ? 1 : common::OwnDescriptor(path);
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
