#ifndef COMMON_DOS_PATH_H_
#define COMMON_DOS_PATH_H_

#include <string>
#include <string_view>

namespace common {

/// A file name split by the DOS rules.
struct DosPath {
  std::string drive;  ///< "C:" or empty
  std::string dir;    ///< up to and including the last '\' or '/'
  std::string base;   ///< at most 8 characters
  std::string ext;    ///< from the last dot of the last component, at most 4
};

/// Splits |name| as DOS does: leading blanks skipped, drive letter and colon,
/// directory, base name cut to 8, extension (with its dot) cut to 4. The
/// directory is kept whole, so an output always lands beside its input.
DosPath SplitDosPath(std::string_view name);

/// The name of an output file beside |input|: drive, directory and base name
/// of |input| with |extension| (".ebp", ".asm") in place of its own.
std::string OutputName(std::string_view input, std::string_view extension);

}  // namespace common

#endif  // COMMON_DOS_PATH_H_
