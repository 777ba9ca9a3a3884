#ifndef DECSET_OUTPUT_H_
#define DECSET_OUTPUT_H_

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/output_file.h"

namespace decset {

/// Where set's copy, the map or a converted file goes: a file, replaced
/// whole and only when all of it was written, or standard output ("-", or
/// by a name such as /dev/stdout), or another descriptor of the program's
/// by name, written through it.
class Output {
 public:
  /// Opens |path| for writing; the output must be the file of none of the
  /// |inputs|: of standard input ("-") where that reads a regular file,
  /// of a named input by its name or by standard output's file.
  Output(const std::string& path, const std::vector<std::string>& inputs,
         std::ostream& out);

  bool to_standard_output() const { return file_ == nullptr; }
  /// Whether what is written goes out at once, past taking back: standard
  /// output, a descriptor, a device or a FIFO.
  bool irrevocable() const { return file_ == nullptr || file_->in_place(); }

  void Write(const char* data, size_t size);
  /// The file replaces the old one; throws a Problem when what was written
  /// did not all reach it.
  void Commit();

 private:
  std::string path_;
  std::ostream& out_;
  std::unique_ptr<common::OutputFile> file_;
};

}  // namespace decset

#endif  // DECSET_OUTPUT_H_
