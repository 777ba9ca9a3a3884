/*
 * Writes one list of decoder lines as JSON, CSV or aligned text. In WriteLines the JSON and CSV
 * branches return early, so the text form serves any other format. JSON and text nest the taps
 * under their line, while CSV, built from TapRow and LineColumns, has a row for each tap and
 * repeats the line's fields in it.
 */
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
  // Both point into the list given to WriteLines, so a row must not outlive it.
  const DecoderLine* line;
  const LineTap* tap;
};

CsvTable<TapRow> LineColumns() {
  CsvTable<TapRow> table;
  table.Add("edge", [](const TapRow& r) { return EdgeField(r.line->edge); });
  table.Add("line",
            [](const TapRow& r) { return std::to_string(r.line->line); });
  // Taken as it stands even where the line has undefined signals; JSON gives null there.
  table.Add("term", [](const TapRow& r) { return r.line->term; });
  table.Add("signal", [](const TapRow& r) { return r.tap->entry->signal; });
  table.Add("driver", [](const TapRow& r) {
    return xc4000::DriverName(r.tap->entry->driver);
  });
  table.Add("column",
            [](const TapRow& r) { return ColumnField(r.tap->connection); });
  table.Add("row", [](const TapRow& r) { return RowField(r.tap->connection); });
  table.Add("setting", [](const TapRow& r) {
    return SettingText(r.tap->entry->driver, r.tap->pair);
  });
  return table;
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
  auto setting = [](const LineTap& tap) {
    return SettingText(tap.entry->driver, tap.pair);
  };
  if (format == Format::kJson) {
    JsonWriter json(out);
    JsonHead(json, {{"ebp", ebp}, {"bitstream", rbt}}, layout, "lines");
    for (const DecoderLine& line : lines) {
      Json item;
      item["edge"] = EdgeField(line.edge);
      item["line"] = line.line;
      // One undefined signal is enough to make the term null; the array that follows names such
      // signals and is empty otherwise.
      item["term"] =
          line.undefined.empty() ? JsonName(line.term) : Json(nullptr);
      Json undefined = Json::array();
      for (const std::string& signal : line.undefined) {
        undefined.push_back(JsonName(signal));
      }
      item["undefined"] = undefined;
      Json taps = Json::array();
      for (const LineTap& tap : line.taps) {
        Json t;
        t["signal"] = JsonName(tap.entry->signal);
        t["driver"] = xc4000::DriverName(tap.entry->driver);
        t[tap.connection.by_column() ? "column" : "row"] = tap.connection.index;
        t["setting"] = setting(tap);
        taps.push_back(t);
      }
      item["taps"] = taps;
      json.Value(item);
    }
    // Closes the array of lines, then the object around it, both left open by JsonHead; the second
    // call ends the document.
    json.End();
    json.End();
    return;
  }
  if (format == Format::kCsv) {
    std::vector<TapRow> rows;
    for (const DecoderLine& line : lines) {
      // Both loops go by reference, so the stored addresses are those of the caller's elements and
      // not of loop copies. A line without taps yields no row.
      for (const LineTap& tap : line.taps) rows.push_back({&line, &tap});
    }
    LineColumns().Write(rows, out);
    return;
  }
  // The taps' fields aligned over the whole report.
  size_t signal_width = 0, where_width = 0;
  // A pass of its own, since the first row can be padded only once the widest fields are known.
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
      // No name exceeds signal_width, so the unsigned count stays at 2 or more: where the widest
      // has 5 characters, a name of 3 gets 5 + 2 - 3 = 4 blanks.
      text.append(signal_width + 2 - tap.entry->signal.size(), ' ');
      text += std::string(xc4000::DriverName(tap.entry->driver)) + "  " +
              where(tap);
      text.append(where_width + 2 - where(tap).size(), ' ');
      out << text << setting(tap) << "\n";
    }
  }
}

}  // namespace decset
