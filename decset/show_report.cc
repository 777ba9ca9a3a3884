#include <algorithm>
#include <array>

#include "decset/csv_table.h"
#include "decset/report.h"
#include "decset/report_fields.h"
#include "decset/settings.h"
#include "decset/words.h"

namespace decset {

namespace {

std::string SettingOf(const ShownConnection& c) {
  return SettingText(c.entry->driver, c.pair());
}

// "top line 3 column 1", as show's text writes a connection.
std::string ConnectionText(const ShownConnection& c) {
  if (!c.connection) return "not a decoder bit pair";
  return std::string(xc4000::EdgeWord(c.connection->edge)) + " line " +
         std::to_string(c.connection->line) +
         (c.connection->by_column() ? " column " : " row ") +
         std::to_string(c.connection->index);
}

std::string BitText(const ShownBit& bit) {
  return std::to_string(bit.position / 8) + "." +
         std::to_string(bit.position % 8) + " (" +
         PlaceOfBit(bit.binary, bit.rbt_line, bit.rbt_column, PlaceAs::kText) +
         ") = " + std::to_string(bit.value);
}

// show's columns, in CSV a record block a row, in JSON an object each:
// the connection is none for a record block that is no decoder bit pair.
const ReportColumns<ShownConnection>& ShowColumns() {
  using Row = ShownConnection;
  static const ReportColumns<Row> columns = [] {
    ReportColumns<Row> c;
    auto entry = [](const Row& row) { return row.entry; };
    AddSignalColumn<Row>(c, entry);
    c.Add("label", [](const Row& row) {
      return row.entry->label.empty() ? Cell() : Cell::Name(row.entry->label);
    });
    AddDriverColumn<Row>(c, entry);
    c.Include<xc4000::Connection>("", ConnectionColumns(), [](const Row& row) {
      return row.connection ? &*row.connection : nullptr;
    });
    c.Group<ShownBit>("bit0", "bit0_", BitColumns(),
                      [](const Row& row) { return &row.bit0; });
    c.Group<ShownBit>("bit1", "bit1_", BitColumns(),
                      [](const Row& row) { return &row.bit1; });
    c.Add("setting", [](const Row& row) { return Cell::Word(SettingOf(row)); });
    return c;
  }();
  return columns;
}

}  // namespace

void WriteShow(const std::string& ebp, const std::string& rbt,
               const xc4000::Device& layout,
               const std::vector<ShownConnection>& shown, Format format,
               std::ostream& out) {
  if (format == Format::kJson) {
    JsonWriter json(out);
    JsonHead(json, {{"ebp", ebp}, {"bitstream", rbt}}, layout, "connections");
    for (const ShownConnection& c : shown) json.Value(ShowColumns().Json(c));
    json.End();
    json.End();
    return;
  }
  if (format == Format::kCsv) {
    ShowColumns().Csv().Write(shown, out);
    return;
  }
  // A table: every column as wide as its widest field.
  enum { kSignal, kDriver, kLabel, kConnection, kBit0, kBit1, kSetting, kN };
  static const char* const kHeads[kN] = {
      "SIGNAL", "DRIVER", "LABEL", "CONNECTION", "BIT0", "BIT1", "SETTING"};
  auto fields = [](const ShownConnection& c) {
    return std::array<std::string, kN>{
        c.entry->signal, xc4000::DriverName(c.entry->driver),
        c.entry->label,  ConnectionText(c),
        BitText(c.bit0), BitText(c.bit1),
        SettingOf(c)};
  };
  std::array<size_t, kN> width{};
  for (int i = 0; i < kN; ++i) width[i] = std::string(kHeads[i]).size();
  for (const ShownConnection& c : shown) {
    const auto row = fields(c);
    for (int i = 0; i < kN; ++i) width[i] = std::max(width[i], row[i].size());
  }
  auto line = [&](const std::array<std::string, kN>& row) {
    std::string text;
    for (int i = 0; i < kN; ++i) {
      text += row[i];
      if (i + 1 < kN) text.append(width[i] + 2 - row[i].size(), ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << "\n";
  };
  out << HeadingName(ebp) << " in " << HeadingName(rbt) << " (" << layout.name
      << "):\n";
  std::array<std::string, kN> heads;
  for (int i = 0; i < kN; ++i) heads[i] = kHeads[i];
  line(heads);
  for (const ShownConnection& c : shown) line(fields(c));
}

}  // namespace decset
