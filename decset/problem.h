#ifndef DECSET_PROBLEM_H_
#define DECSET_PROBLEM_H_

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "common/failure.h"
#include "formats/place.h"

namespace decset {

/// Where in which file a problem stands, as the formats' readers give it.
using formats::Located;
using formats::Place;

/// The line for standard error: "FILE:LINE:COLUMN: text" where the line is
/// known (as compilers write it), else "decset: FILE: text" or
/// "decset: text". The one place that puts the program's name first.
std::string Message(const Place& place, const std::string& text);

/// Writes "warning: |text|" as a Message() line.
void Warn(std::ostream& err, const Place& place, const std::string& text);

/// Ends a command with one message for standard error: a fault at a
/// place, of the same type as the readers' FormatError.
using Problem = formats::LocatedError;

/// The line for standard error that reports |problem|.
inline std::string Message(const Problem& problem) {
  return Message(problem.place(), problem.text());
}

/// A fault of a shared reader or writer in decset's words: "FILE: cannot
/// read: the system's reason".
Problem Worded(const common::FileFault& fault);

/// Throws the Problem "standard output is closed" when it was at start, for
/// a command whose results go there: they would be lost without a word.
void RequireStandardOutput();

/// "cannot open" with the system's reason for |error|.
std::string CannotOpen(int error);

}  // namespace decset

#endif  // DECSET_PROBLEM_H_
