#include <algorithm>

#include "decset/csv_table.h"
#include "decset/report.h"
#include "decset/report_fields.h"
#include "decset/settings.h"
#include "decset/words.h"

namespace decset {

namespace {

// A tap of a decoder line: one row of lines' CSV.
struct TapRow {
  const DecoderLine* line;
  const LineTap* tap;
};

// A tap's columns: in JSON it has its column or its row, not both.
const ReportColumns<LineTap>& TapColumns() {
  static const ReportColumns<LineTap> columns = [] {
    ReportColumns<LineTap> c;
    auto entry = [](const LineTap& tap) { return tap.entry; };
    AddSignalColumn<LineTap>(c, entry);
    AddDriverColumn<LineTap>(c, entry);
    c.Include<xc4000::Connection>(
        "", PlaceColumns(InJson::kWhereValued),
        [](const LineTap& tap) { return &tap.connection; });
    c.Add("setting", [](const LineTap& tap) {
      return Cell::Word(SettingText(tap.entry->driver, tap.pair));
    });
    return c;
  }();
  return columns;
}

// lines' CSV: a tap a row, behind its line and the line's term.
CsvTable<TapRow> LineColumns() {
  ReportColumns<TapRow> c;
  c.Add("edge", [](const TapRow& r) {
    return Cell::Word(std::string(1, xc4000::EdgeLetter(r.line->edge)));
  });
  c.Add("line", [](const TapRow& r) { return Cell(r.line->line); });
  c.Add("term", [](const TapRow& r) { return Cell::Name(r.line->term); });
  c.Include<LineTap>("", TapColumns(), [](const TapRow& r) { return r.tap; });
  return c.Csv();
}

}  // namespace

void WriteLines(const std::string& ebp, const std::string& rbt,
                const xc4000::Device& layout,
                const std::vector<DecoderLine>& lines, Format format,
                std::ostream& out) {
  auto where = [](const LineTap& tap) {
    return std::string(tap.connection.by_column() ? "column " : "row ") +
           std::to_string(tap.connection.index);
  };
  if (format == Format::kJson) {
    JsonWriter json(out);
    JsonHead(json, {{"ebp", ebp}, {"bitstream", rbt}}, layout, "lines");
    for (const DecoderLine& line : lines) {
      Json item;
      item["edge"] = std::string(1, xc4000::EdgeLetter(line.edge));
      item["line"] = line.line;
      item["term"] =
          line.undefined.empty() ? JsonName(line.term) : Json(nullptr);
      Json undefined = Json::array();
      for (const std::string& signal : line.undefined) {
        undefined.push_back(JsonName(signal));
      }
      item["undefined"] = undefined;
      Json taps = Json::array();
      for (const LineTap& tap : line.taps) {
        taps.push_back(TapColumns().Json(tap));
      }
      item["taps"] = taps;
      json.Value(item);
    }
    json.End();
    json.End();
    return;
  }
  if (format == Format::kCsv) {
    std::vector<TapRow> rows;
    for (const DecoderLine& line : lines) {
      for (const LineTap& tap : line.taps) rows.push_back({&line, &tap});
    }
    LineColumns().Write(rows, out);
    return;
  }
  // The taps' fields aligned over the whole report.
  size_t signal_width = 0, where_width = 0;
  for (const DecoderLine& line : lines) {
    for (const LineTap& tap : line.taps) {
      signal_width = std::max(signal_width, tap.entry->signal.size());
      where_width = std::max(where_width, where(tap).size());
    }
  }
  out << HeadingName(ebp) << " in " << HeadingName(rbt) << " (" << layout.name
      << "): the terms of the taps that the table names; taps it does not "
         "name are not known here\n";
  for (const DecoderLine& line : lines) {
    out << LineName(line.edge, line.line) << "  = " << TermText(line) << "\n";
    for (const LineTap& tap : line.taps) {
      std::string text = "      " + tap.entry->signal;
      text.append(signal_width + 2 - tap.entry->signal.size(), ' ');
      text += std::string(xc4000::DriverName(tap.entry->driver)) + "  " +
              where(tap);
      text.append(where_width + 2 - where(tap).size(), ' ');
      out << text << SettingText(tap.entry->driver, tap.pair) << "\n";
    }
  }
}

}  // namespace decset
