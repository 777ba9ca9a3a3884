#ifndef DECSET_COMMANDS_H_
#define DECSET_COMMANDS_H_

#include <ostream>
#include <string>
#include <vector>

#include "decset/report.h"
#include "decset/structure.h"

namespace decset {

struct CheckOptions {
  std::string rbt;
  const xc4000::Device* device = nullptr;  ///< nullptr: the one the file fits
  Format format = Format::kText;
};

struct ShowOptions {
  std::string ebp;
  std::string rbt;
  Format format = Format::kText;
};

struct SetOptions {
  std::string ebp;
  std::string rbt;
  std::string out;
  bool force = false;
  std::vector<std::string> assignments;  ///< SIGNAL=SETTING
};

struct MapOptions {
  std::string ebp;
  std::string rbt;
  std::string out;
  std::string title = "Fast decoder connections";
  std::string date;  ///< for the caption
};

struct DiffOptions {
  std::string ebp;  ///< may be empty
  std::string a;
  std::string b;
  Format format = Format::kText;
};

/// The commands: results on |out|, messages on |err|; each returns the exit
/// status (0, 1, and 2 for diff when the files differ) and throws a Problem
/// for a failure, which Run() reports.
int Check(const CheckOptions& options, std::ostream& out, std::ostream& err);
int Show(const ShowOptions& options, std::ostream& out, std::ostream& err);
/// What each decoder line that the table touches decodes.
int Lines(const ShowOptions& options, std::ostream& out, std::ostream& err);
int Set(const SetOptions& options, std::ostream& out, std::ostream& err);
int Diff(const DiffOptions& options, std::ostream& out, std::ostream& err);
/// Writes the picture of the connections as an SVG file, replaced whole.
int Map(const MapOptions& options, std::ostream& out, std::ostream& err);

}  // namespace decset

#endif  // DECSET_COMMANDS_H_
