/*
 * Builds the wording of messages for standard error and turns a shared file fault into a Problem
 * whose place is the fault's path. Worded() and CannotOpen() only return their result,
 * RequireStandardOutput() throws, and Warn() writes to the stream it is given.
 */
#include "decset/problem.h"

#include <cstring>

#include "common/console.h"

namespace decset {

namespace {

// An error of 0 means there is no system reason, so the text stays without a colon and without
// strerror's words for 0.
std::string WithReason(const std::string& what, int error) {
  return error == 0 ? what : what + ": " + std::strerror(error);
}

}  // namespace

std::string Message(const Place& place, const std::string& text) {
  if (formats::Pinpointed(place)) return Located(place, text);
  return "decset: " + Located(place, text);
}

void Warn(std::ostream& err, const Place& place, const std::string& text) {
  err << Message(place, "warning: " + text) << "\n";
}

void RequireStandardOutput() {
  if (common::StandardOutputWasClosed()) {
    throw Problem("standard output is closed");
  }
}

std::string CannotOpen(int error) { return WithReason("cannot open", error); }

Problem Worded(const common::FileFault& fault) {
  const Place place{fault.path()};
  switch (fault.kind()) {
    case common::FileFaultKind::kRead:
      return Problem(place, WithReason("cannot read", fault.error()));
    case common::FileFaultKind::kWrite:
      return Problem(place, WithReason("cannot write", fault.error()));
    case common::FileFaultKind::kCreate:
      return Problem(place, WithReason("cannot create", fault.error()));
    case common::FileFaultKind::kIsInput:
      return Problem(place, "the output is one of the input files");
    case common::FileFaultKind::kDeclined:
      break;
  }
  // kDeclined leaves the switch by its break to get here, and so would a kind that has no case of
  // its own.
  return Problem(place, "not replaced");
}

}  // namespace decset
