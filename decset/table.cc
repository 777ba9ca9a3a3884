/*
 * Turns an .ebp table into a C header, JSON or CSV, and describes the command that does it.
 * RunTable() fills TableOptions from the parsed arguments and hands them to Table(), which settles
 * the format, loads the table, makes the whole text in memory and only then opens the output. A
 * format given with --to wins over the one in the output's name, and a warning tells when the two
 * differ.
 */
#include <sstream>

#include "decset/c_header.h"
#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/conversion.h"
#include "decset/firmware_table.h"
#include "decset/output.h"
#include "decset/problem.h"
#include "decset/table_bits.h"
#include "decset/words.h"

namespace decset {

namespace {

// What the output's name says it is, where that is another than |format|:
// a table's other format or a bitstream's; empty otherwise.
std::string OtherFormatNamed(const std::string& out, TableFormat format) {
  // With |format| kJson, a name that says JSON gives an empty string and one that says CSV gives
  // CSV's description. Only a name of no table format goes on to FormatNamedByPath().
  if (const auto named = TableFormatOfPath(out)) {
    return *named == format ? "" : TableFormatDescribed(*named);
  }
  return FormatNamedByPath(out);
}

}  // namespace

int Table(const TableOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<TableFormat> to = options.to;
  if (!to) {
    // Standard output has no name to take a format from, so --to is required there.
    if (options.out == "-") {
      throw Problem("table -o - needs --to " + TableFormatNames());
    }
    to = TableFormatOfPath(options.out);
    if (!to) {
      throw Problem(Place{options.out}, "the name says no format of a table (" +
                                            TableFormatExtensions() +
                                            "); --to " + TableFormatNames() +
                                            " names one");
    }
  }
  const formats::EbpTable ebp = LoadEbp(options.ebp);
  const FirmwareTable table = FirmwareTableOf(options.ebp, ebp);
  // The text is made whole before the output is opened, and held once.
  std::string written;
  if (*to == TableFormat::kC) {
    written = CHeader(table);
  } else {
    std::ostringstream text;
    if (*to == TableFormat::kJson) {
      WriteTableJson(table, text);
    } else {
      WriteTableCsv(table, text);
    }
    written = text.str();
  }
  // Opened only here, so a table that fails to load or convert throws before the output is
  // touched.
  Output output(options.out, {options.ebp}, out);
  output.Write(written.data(), written.size());
  output.Commit();
  const std::string other = OtherFormatNamed(options.out, *to);
  // Without --to the format came from the name itself, so there is nothing to disagree with.
  if (options.to && !other.empty()) {
    Warn(err, Place{options.out},
         "the name says " + other + "; the file is written as " +
             TableFormatDescribed(*to) + ", as --to says");
  }
  return 0;
}

namespace {

int RunTable(const Parsed& p, std::ostream& out, std::ostream& err) {
  TableOptions options;
  options.ebp = p.Operand(0);
  options.out = p.Value(OptionId::kOutput);
  // --to names the table's format here, not a bitstream's.
  if (p.Given(OptionId::kTo)) {
    options.to = TableFormatNamed(p.Value(OptionId::kTo));
    if (!options.to) {
      Usage("unknown format '" + p.Value(OptionId::kTo) + "' for table (" +
            TableFormatNames() + ")");
    }
  }
  return Table(options, out, err);
}

}  // namespace

const Command& TableCommand() {
  // Built once, at the first call; later calls return the same object.
  static const Command command = [] {
    Command c;
    c.name = "table";
    c.operands = {{"FILE.ebp", FileKind::kTable}};
    std::vector<std::string> names, extensions;
    // Both lists come from TableFormats(), so a format added there is offered by --to and by the
    // output option alike.
    for (const TableFormatEntry& f : TableFormats()) {
      names.push_back(f.name);
      extensions.push_back(f.extension);
    }
    c.options = {
        OutputOption("the table (replaced whole; - for standard output)",
                     extensions),
        {OptionId::kTo,
         "the table's format: " + TableFormatNames() +
             " (else from OUT's name: " + TableFormatExtensions() + ")",
         names}};
    c.summary =
        "the table for C firmware: a C header with every connection's bytes "
        "and masks in the binary image, its setting pairs and a function that "
        "sets it; or the same table as JSON or CSV";
    c.example = "decset table decoders.ebp -o decoders.h";
    c.run = RunTable;
    return c;
  }();
  return command;
}

}  // namespace decset
