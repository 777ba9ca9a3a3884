#ifndef DECSET_COMMANDS_H_
#define DECSET_COMMANDS_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "decset/bitstream_input.h"
#include "decset/firmware_table.h"
#include "decset/report.h"
#include "decset/structure.h"

namespace decset {

struct CheckOptions {
  std::string rbt;
  const xc4000::Device* device = nullptr;  ///< nullptr: the one the file fits
  Format format = Format::kText;
  InputChoice input;
};

struct ShowOptions {
  std::string ebp;
  std::string rbt;
  Format format = Format::kText;
  InputChoice input;
  /// The signals to report, from --signal; all where none is named.
  std::vector<std::string> signals;
  /// Whether a settings file's heading names the table and the bitstream.
  bool file_names = true;
};

struct SetOptions {
  std::string ebp;
  std::string rbt;
  std::string out;
  bool force = false;
  std::vector<std::string> assignments;  ///< SIGNAL=SETTING
  /// The settings files whose assignments are set too, from --settings.
  std::vector<std::string> settings;
  InputChoice input;
  /// The copy's format and bit order, from --to and --bit-order; the
  /// input's where not named.
  std::optional<formats::FileFormat> to;
  std::optional<formats::BitOrder> order;
  /// The date and time a .bit file written with --to names ("2026/12/22",
  /// "08:23:52").
  std::string date;
  std::string time;
};

struct MapOptions {
  std::string ebp;
  std::string rbt;
  std::string out;
  std::string title = "Fast decoder connections";
  std::string date;  ///< for the caption
  InputChoice input;
};

struct DiffOptions {
  std::string ebp;  ///< may be empty
  std::string a;
  std::string b;
  Format format = Format::kText;
  InputChoice input;  ///< for A and B
};

struct ConvertOptions {
  std::string in;
  std::string out;
  /// The output's format: from --to, else from OUT's name.
  std::optional<formats::FileFormat> to;
  /// The output's bit order: from --bit-order, else the format's own.
  std::optional<formats::BitOrder> order;
  std::string name;  ///< the C array's, from --name
  InputChoice input;
  /// The date and time a written .bit file names, when its input names
  /// none ("2026/12/22", "08:23:52").
  std::string date;
  std::string time;
};

struct TableOptions {
  std::string ebp;
  std::string out;
  /// From --to; else from OUT's name.
  std::optional<TableFormat> to;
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
/// Writes the bitstream of one file in another format.
int Convert(const ConvertOptions& options, std::ostream& out,
            std::ostream& err);
/// Writes the table of the connections for C firmware (or for scripts),
/// replaced whole.
int Table(const TableOptions& options, std::ostream& out, std::ostream& err);
/// Writes the picture of the connections as an SVG file, replaced whole.
int Map(const MapOptions& options, std::ostream& out, std::ostream& err);

}  // namespace decset

#endif  // DECSET_COMMANDS_H_
