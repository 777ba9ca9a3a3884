/*
 * Runs the show command, from its parsed command line to its report. ShowCommand describes the
 * operands and options and names RunShow as the function to run; RunShow gathers them into
 * ShowOptions and calls Show. Show loads the table together with the bitstream, drops the
 * connections that were not asked for, and passes the rest to WriteShow or, for the settings
 * format, to WriteSettingsFile.
 */
#include <algorithm>

#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/report.h"
#include "decset/settings_file.h"
#include "decset/table_bits.h"

namespace decset {

int Show(const ShowOptions& options, std::ostream& out, std::ostream&) {
  ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  RequireSignals(t.table, options.ebp, options.signals);
  std::vector<ShownConnection>& shown = t.shown;
  // remove_if keeps the remaining connections in their order, so a filtered report lists them as
  // the full one does.
  shown.erase(std::remove_if(shown.begin(), shown.end(),
                             [&](const ShownConnection& c) {
                               return !Selected(options.signals, *c.entry);
                             }),
              shown.end());
  if (options.format != Format::kSettings) {
    WriteShow(options.ebp, options.rbt, *t.layout, shown, options.format, out);
    return 0;
  }
  std::vector<SettingLine> lines;
  for (const ShownConnection& c : shown) {
    // A record block that is no decoder bit pair still gets a line here; the flag tells the writer
    // which kind it is.
    lines.push_back({c.entry, c.connection.has_value(), c.pair()});
  }
  std::vector<std::string> heading = {
      "decoder settings, as decset set --settings takes them"};
  if (options.file_names) {
    heading.push_back("table      " + SettingsHeadingName(options.ebp));
    heading.push_back("bitstream  " + SettingsHeadingName(options.rbt));
  }
  heading.push_back(std::string("device     ") + t.layout->name);
  WriteSettingsFile(options.ebp, heading, lines, out);
  return 0;
}

// Declared ahead because RunShow and ShowCommand refer to each other. It stands outside the
// unnamed namespace so that it names the function defined below.
const Command& ShowCommand();

namespace {

int RunShow(const Parsed& p, std::ostream& out, std::ostream& err) {
  ShowOptions options{p.Operand(0), p.Operand(1), FormatOf(p, ShowCommand()),
                      InputOf(p), p.List(OptionId::kSignal)};
  if (p.Given(OptionId::kNoFileNames)) {
    if (options.format != Format::kSettings) {
      Usage("--no-file-names is for --format settings");
    }
    options.file_names = false;
  }
  return Show(options, out, err);
}

// --no-file-names, which --help alone tells of: git's textconv passes a
// temporary copy whose name would stand in every diff.
TakenOption NoFileNamesOption() {
  TakenOption option(OptionId::kNoFileNames,
                     "with --format settings: leave the table's and the "
                     "bitstream's names out of the heading (for git's "
                     "textconv, whose copies have names of their own)");
  option.in_usage = false;
  return option;
}

}  // namespace

const Command& ShowCommand() {
  // Built once, on the first call. The initializer may store RunShow but must not call it, since
  // RunShow calls ShowCommand again.
  static const Command command = [] {
    Command c;
    c.name = "show";
    c.operands = {{"FILE.ebp", FileKind::kTable},
                  {"BITSTREAM", FileKind::kBitstream}};
    c.reports = {Format::kText, Format::kCsv, Format::kJson, Format::kSettings};
    // FormatOption reads c.reports, so the reports must be filled in first.
    c.options = {
        FormatOption(c.reports, ", a settings file"),
        SignalOption("report only the connections of this signal (repeatable)"),
        NoFileNamesOption(), InputFormatOption(), InputBitOrderOption()};
    c.summary =
        "every record block of an .ebp file: the connection it programs, its "
        "two bits in the bitstream and their setting; as a settings file, one "
        "SIGNAL=SETTING a line, that set takes back";
    c.example = "decset show decoders.ebp decdemo3.rbt --format=csv";
    c.names_tables = true;
    c.run = RunShow;
    return c;
  }();
  return command;
}

}  // namespace decset
