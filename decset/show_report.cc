/*
 * Writes the connections of a table as JSON, as CSV or as an aligned text table. WriteShow chooses
 * by format: JSON and CSV return early, and every other format falls through to the text table, so
 * a caller must deal with the settings format itself. The text table passes over the connections
 * twice, first to measure the columns and then to print them. The helpers above it turn one
 * connection or one bit into text, and the CSV columns are built from small functions of a row.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "decset/csv_table.h"
#include "decset/report.h"
#include "decset/report_fields.h"
#include "decset/settings.h"
#include "decset/words.h"

namespace decset {

namespace {

// Worked out from the driver and the two bit values, not from the stored setting field. The driver
// matters: the bits 1 and 1 are the complement for kIo1 but true for kIo2.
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

// The position is split into byte and bit, both counted from 0: position 37 gives "4.5". The place
// in the file follows in parentheses, then the bit's value.
std::string BitText(const ShownBit& bit) {
  return std::to_string(bit.position / 8) + "." +
         std::to_string(bit.position % 8) + " (" +
         PlaceOfBit(bit.binary, bit.rbt_line, bit.rbt_column, PlaceAs::kText) +
         ") = " + std::to_string(bit.value);
}

// show's CSV: a record block a row, its two bits' columns alike.
CsvTable<ShownConnection> ShowColumns() {
  using Row = ShownConnection;
  CsvTable<Row> table;
  table.Add("signal", [](const Row& c) { return c.entry->signal; });
  table.Add("label", [](const Row& c) { return c.entry->label; });
  table.Add("driver",
            [](const Row& c) { return xc4000::DriverName(c.entry->driver); });
  // Where the connection stands: empty for a record block that is no
  // decoder bit pair.
  auto place = [](std::function<std::string(const xc4000::Connection&)> f) {
    // Turns a function of a connection into one of a row. f is captured by value because the
    // returned function is still called after this one has ended.
    return [f](const Row& c) {
      return c.connection ? f(*c.connection) : std::string();
    };
  };
  table.Add("edge", place([](const xc4000::Connection& k) {
              return EdgeField(k.edge);
            }));
  table.Add("decoder_line", place([](const xc4000::Connection& k) {
              return std::to_string(k.line);
            }));
  table.Add("column", place(ColumnField));
  table.Add("row", place(RowField));
  // Adds the same seven columns for each bit, bit0 first. The pointer to member selects the bit,
  // and the prefix makes names such as "bit0_position" and "bit1_position".
  for (const auto& [name, which] :
       {std::pair{"bit0_", &Row::bit0}, std::pair{"bit1_", &Row::bit1}}) {
    // The pointer is copied under its own name because a structured binding cannot be captured
    // directly before C++20. A copy is also needed because the columns outlive this pass of the
    // loop.
    auto bit = [which = which](std::function<std::string(const ShownBit&)> f) {
      return [which, f](const Row& c) { return f(c.*which); };
    };
    const std::string prefix = name;
    table.Add(prefix + "position", bit([](const ShownBit& b) {
                return std::to_string(b.position);
              }));
    table.Add(prefix + "byte", bit([](const ShownBit& b) {
                return std::to_string(b.position / 8);
              }));
    table.Add(prefix + "bit", bit([](const ShownBit& b) {
                return std::to_string(b.position % 8);
              }));
    // b.frame may be empty, so it is passed on whole and not dereferenced here; the same holds for
    // the offset.
    table.Add(prefix + "frame",
              bit([](const ShownBit& b) { return FrameField(b.frame); }));
    table.Add(prefix + "offset",
              bit([](const ShownBit& b) { return OffsetField(b.frame); }));
    table.Add(prefix + "place", bit([](const ShownBit& b) {
                return PlaceOfBit(b.binary, b.rbt_line, b.rbt_column,
                                  PlaceAs::kField);
              }));
    table.Add(prefix + "value",
              bit([](const ShownBit& b) { return std::to_string(b.value); }));
  }
  table.Add("setting", SettingOf);
  return table;
}

}  // namespace

void WriteShow(const std::string& ebp, const std::string& rbt,
               const xc4000::Device& layout,
               const std::vector<ShownConnection>& shown, Format format,
               std::ostream& out) {
  if (format == Format::kJson) {
    JsonWriter json(out);
    JsonHead(json, {{"ebp", ebp}, {"bitstream", rbt}}, layout, "connections");
    for (const ShownConnection& c : shown) {
      Json item;
      item["signal"] = JsonName(c.entry->signal);
      // A missing label is null in JSON, while the CSV leaves an empty field.
      item["label"] =
          c.entry->label.empty() ? Json(nullptr) : JsonName(c.entry->label);
      item["driver"] = xc4000::DriverName(c.entry->driver);
      if (c.connection) {
        item["edge"] = EdgeField(c.connection->edge);
        item["decoder_line"] = c.connection->line;
        item["column"] = ColumnJson(*c.connection);
        item["row"] = RowJson(*c.connection);
      } else {
        // The keys stay, with null values, so that every item has the same set of keys whether or
        // not it has a connection.
        item["edge"] = nullptr;
        item["decoder_line"] = nullptr;
        item["column"] = nullptr;
        item["row"] = nullptr;
      }
      item["bit0"] = BitJson(c.bit0);
      item["bit1"] = BitJson(c.bit1);
      item["setting"] = SettingOf(c);
      json.Value(item);
    }
    // Two levels are closed: the list of connections, then the object around it.
    json.End();
    json.End();
    return;
  }
  if (format == Format::kCsv) {
    ShowColumns().Write(shown, out);
    return;
  }
  // A table: every column as wide as its widest field.
  enum { kSignal, kDriver, kLabel, kConnection, kBit0, kBit1, kSetting, kN };
  // The headings here and the array in fields must both follow the order of the enum, whose last
  // member, kN, gives the number of columns.
  static const char* const kHeads[kN] = {
      "SIGNAL", "DRIVER", "LABEL", "CONNECTION", "BIT0", "BIT1", "SETTING"};
  auto fields = [](const ShownConnection& c) {
    return std::array<std::string, kN>{
        c.entry->signal, xc4000::DriverName(c.entry->driver),
        c.entry->label,  ConnectionText(c),
        BitText(c.bit0), BitText(c.bit1),
        SettingOf(c)};
  };
  // Widths start from the headings, so these line up even when there are no connections. They are
  // counted in bytes.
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
      // Two blanks part the columns: "SIGNAL" in a column 10 wide gets 10 + 2 - 6 = 6 blanks. The
      // subtraction is unsigned and cannot wrap, because the widths were measured over the same
      // rows that are printed.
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
  // The fields are computed again instead of being kept from the first pass, so fields must give
  // the same text both times.
  for (const ShownConnection& c : shown) line(fields(c));
}

}  // namespace decset
