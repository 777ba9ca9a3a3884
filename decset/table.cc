#include <sstream>

#include "decset/commands.h"
#include "decset/conversion.h"
#include "decset/firmware_table.h"
#include "decset/output.h"
#include "decset/problem.h"
#include "decset/table_bits.h"

namespace decset {

namespace {

const char* Described(TableFormat format) {
  switch (format) {
    case TableFormat::kC:
      return "a C header";
    case TableFormat::kJson:
      return "JSON";
    case TableFormat::kCsv:
      return "CSV";
  }
  return "";
}

// What the output's name says it is, where that is another than |format|:
// a table's other format or a bitstream's; empty otherwise.
std::string OtherFormatNamed(const std::string& out, TableFormat format) {
  if (const auto named = TableFormatOfPath(out)) {
    return *named == format ? "" : Described(*named);
  }
  return FormatNamedByPath(out);
}

}  // namespace

int Table(const TableOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<TableFormat> to = options.to;
  if (!to) {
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
  Output output(options.out, {options.ebp}, out);
  output.Write(written.data(), written.size());
  output.Commit();
  const std::string other = OtherFormatNamed(options.out, *to);
  if (options.to && !other.empty()) {
    Warn(err, Place{options.out},
         "the name says " + other + "; the file is written as " +
             Described(*to) + ", as --to says");
  }
  return 0;
}

}  // namespace decset
