/*
 * Writes a finished DiffReport as JSON, CSV or plain text. WriteDiff picks the form, and each form
 * gives the same three parts in the same order: the differing bits, the rest of a longer file, and
 * the decoder lines whose terms changed. JSON goes through a JsonWriter and text straight to the
 * stream, while CSV turns each part into DiffRow entries that share the columns of DiffColumns.
 * The report's layout must be set, as positions are turned into frames and regions with it.
 */
#include <functional>

#include "decset/csv_table.h"
#include "decset/report.h"
#include "decset/report_fields.h"
#include "decset/settings.h"
#include "decset/words.h"

namespace decset {

namespace {

// A record block's setting in one of diff's files; empty where one of its
// bits is missing there.
std::string SideSetting(const Difference& d,
                        const std::optional<xc4000::Pair>& pair) {
  // The entry is read only if there is a pair, so a pair must not be set on a difference without
  // an entry. Diff keeps to that.
  return pair ? SettingText(d.entry->driver, *pair) : "";
}

// One row of diff's CSV: a bit where the files differ, the rest of the
// longer file, or a decoder line whose term changed.
struct DiffRow {
  // Exactly one of the three is set. They point into the report, which must outlive the rows.
  const Difference* difference = nullptr;
  const DiffRest* rest = nullptr;
  const TermChange* term = nullptr;
};

template <typename T>
using FieldOf = std::function<std::string(const T&)>;

// A field of diff's CSV from whichever of the three its row is; a column
// without a field for that kind of row leaves it empty.
CsvTable<DiffRow>::Field Of(FieldOf<Difference> difference,
                            FieldOf<DiffRest> rest = nullptr,
                            FieldOf<TermChange> term = nullptr) {
  // The getters are copied into the returned function, so it can outlive this call. A getter
  // passed as nullptr makes an empty function, which tests false and gives an empty field. A row
  // with neither a difference nor a rest is taken to be a term.
  return [=](const DiffRow& row) -> std::string {
    if (row.difference) return difference ? difference(*row.difference) : "";
    if (row.rest) return rest ? rest(*row.rest) : "";
    return term ? term(*row.term) : "";
  };
}

// diff's CSV. The rest of a longer file stands in one row: where it starts
// and how many positions it holds. A term row names its decoder line as
// the signal and its terms as the settings.
CsvTable<DiffRow> DiffColumns(const DiffReport& report) {
  // The getters below keep a reference to this device, so it must live until the table has been
  // written.
  const xc4000::Device& layout = *report.layout;
  CsvTable<DiffRow> table;
  // The columns stand in the order they are added. A term row has no position, so its field here
  // is empty.
  table.Add("position",
            Of([](const Difference& d) { return std::to_string(d.position); },
               [](const DiffRest& r) { return std::to_string(r.from); }));
  // Besides the region of a differing bit, this column tells the other kinds of row apart: "only
  // in a" or "only in b" for a rest, "term" for a decoder line.
  table.Add(
      "region",
      Of(
          [&layout](const Difference& d) {
            return xc4000::RegionName(xc4000::RegionOf(layout, d.position));
          },
          [](const DiffRest& r) {
            return std::string("only in ") + (r.in_a ? "a" : "b");
          },
          [](const TermChange&) { return "term"; }));
  // A position outside the frames has no frame; FrameField and OffsetField are handed that empty
  // result as it is.
  table.Add("frame", Of([&layout](const Difference& d) {
              return FrameField(xc4000::FrameOf(layout, d.position));
            }));
  table.Add("offset", Of([&layout](const Difference& d) {
              return OffsetField(xc4000::FrameOf(layout, d.position));
            }));
  table.Add("a", Of([](const Difference& d) { return std::to_string(d.a); }));
  table.Add("a_place", Of([](const Difference& d) {
              return PlaceOfBit(d.a_binary, d.a_line, d.a_column,
                                PlaceAs::kField);
            }));
  table.Add("b", Of([](const Difference& d) { return std::to_string(d.b); }));
  table.Add("b_place", Of([](const Difference& d) {
              return PlaceOfBit(d.b_binary, d.b_line, d.b_column,
                                PlaceAs::kField);
            }));
  // The nullptr in the middle skips the rest row, which belongs to no signal.
  table.Add(
      "signal",
      Of([](const Difference& d) { return d.entry ? d.entry->signal : ""; },
         nullptr,
         [](const TermChange& t) { return LineName(t.edge, t.line); }));
  table.Add("bit", Of([](const Difference& d) {
              return d.entry ? "bit" + std::to_string(d.which) : "";
            }));
  table.Add("a_setting",
            Of([](const Difference& d) { return SideSetting(d, d.a_pair); },
               nullptr, [](const TermChange& t) { return t.a_term; }));
  table.Add("b_setting",
            Of([](const Difference& d) { return SideSetting(d, d.b_pair); },
               nullptr, [](const TermChange& t) { return t.b_term; }));
  // Filled for the rest row alone; a differing bit is one position and has its row to itself.
  table.Add("positions", Of(nullptr, [](const DiffRest& r) {
              return std::to_string(r.positions);
            }));
  return table;
}

}  // namespace

void WriteDiff(const DiffReport& report, Format format, std::ostream& out) {
  const xc4000::Device& layout = *report.layout;
  // These two names mean something only if there is a rest. Without one they fall to B and A, and
  // no branch below uses them.
  const std::string& longer =
      report.rest && report.rest->in_a ? report.a : report.b;
  const std::string& shorter =
      report.rest && report.rest->in_a ? report.b : report.a;
  if (format == Format::kJson) {
    JsonWriter json(out);
    // Leaves the outer object and its "differences" array open. The End after the loop closes the
    // array, and the last End of this branch closes the object.
    JsonHead(json, {{"a_bitstream", report.a}, {"b_bitstream", report.b}},
             layout, "differences");
    for (const Difference& d : report.differences) {
      const auto frame = xc4000::FrameOf(layout, d.position);
      Json item;
      item["position"] = d.position;
      item["region"] = xc4000::RegionName(xc4000::RegionOf(layout, d.position));
      // Null for a bit outside the frames, where the region alone says what it belongs to.
      item["frame"] = frame ? Json(frame->frame) : Json(nullptr);
      item["offset"] = frame ? Json(frame->offset) : Json(nullptr);
      item["a"] = d.a;
      item["a_place"] =
          PlaceOfBit(d.a_binary, d.a_line, d.a_column, PlaceAs::kField);
      item["b"] = d.b;
      item["b_place"] =
          PlaceOfBit(d.b_binary, d.b_line, d.b_column, PlaceAs::kField);
      // Both branches set the same four keys, so a reader finds them in each item, with null where
      // the table names no such bit or there was no table.
      if (d.entry != nullptr) {
        item["signal"] = JsonName(d.entry->signal);
        item["bit"] = d.which == 0 ? "bit0" : "bit1";
        // An empty setting means that one of the block's bits lies beyond the shorter file; JSON
        // says so with null.
        item["a_setting"] = SideSetting(d, d.a_pair).empty()
                                ? Json(nullptr)
                                : Json(SideSetting(d, d.a_pair));
        item["b_setting"] = SideSetting(d, d.b_pair).empty()
                                ? Json(nullptr)
                                : Json(SideSetting(d, d.b_pair));
      } else {
        item["signal"] = nullptr;
        item["bit"] = nullptr;
        item["a_setting"] = nullptr;
        item["b_setting"] = nullptr;
      }
      json.Value(item);
    }
    json.End();
    if (report.rest) {
      Json rest;
      rest["only_in"] = report.rest->in_a ? "a" : "b";
      rest["file"] = JsonText(longer);
      rest["from"] = report.rest->from;
      rest["positions"] = report.rest->positions;
      json.Field("rest", rest);
    } else {
      // The key is written even if the files are equally long, so a reader need not test for it.
      json.Field("rest", nullptr);
    }
    json.Key("terms");
    json.Array();
    for (const TermChange& t : report.terms) {
      Json item;
      item["line"] = LineName(t.edge, t.line);
      item["a"] = JsonName(t.a_term);
      item["b"] = JsonName(t.b_term);
      json.Value(item);
    }
    json.End();
    json.End();
    return;
  }
  if (format == Format::kCsv) {
    // Rows are gathered in the order of the other forms. Pointers left out of the braces stay
    // null, which is how Of tells the kinds apart.
    std::vector<DiffRow> rows;
    for (const Difference& d : report.differences) rows.push_back({&d});
    if (report.rest) rows.push_back({nullptr, &*report.rest});
    for (const TermChange& t : report.terms) {
      rows.push_back({nullptr, nullptr, &t});
    }
    DiffColumns(report).Write(rows, out);
    return;
  }
  // Gives a value with its place. A binary file's name is followed by a colon and a space, as in
  // "1 (x.bin: byte 5926, bit 7)"; a text file's name is joined to its place by the colon alone.
  auto side = [](const std::string& file, int v, bool binary, uint64_t line,
                 uint64_t column) {
    return std::to_string(v) + " (" + file + (binary ? ": " : ":") +
           PlaceOfBit(binary, line, column, PlaceAs::kText) + ")";
  };
  for (const Difference& d : report.differences) {
    out << "position " << d.position;
    // A bit inside a frame is placed by frame and offset, another one by the name of its region.
    if (const auto frame = xc4000::FrameOf(layout, d.position)) {
      out << " (frame " << frame->frame << ", offset " << frame->offset << ")";
    } else {
      out << " (" << xc4000::RegionName(xc4000::RegionOf(layout, d.position))
          << ")";
    }
    out << ": " << side(report.a, d.a, d.a_binary, d.a_line, d.a_column) << ", "
        << side(report.b, d.b, d.b_binary, d.b_line, d.b_column);
    if (d.entry != nullptr) {
      out << "  " << d.entry->signal << " bit" << d.which;
      // The change of setting is shown only if it is known on both sides; otherwise the line ends
      // with the signal and the bit.
      if (!SideSetting(d, d.a_pair).empty() &&
          !SideSetting(d, d.b_pair).empty()) {
        out << ": " << SideSetting(d, d.a_pair) << " -> "
            << SideSetting(d, d.b_pair);
      }
    }
    out << "\n";
  }
  // The rest starts at the first position that the shorter file lacks. If that file holds
  // positions 0 to 99, the line says that it ends at position 100.
  if (report.rest) {
    out << HeadingName(shorter) << " ends at position " << report.rest->from
        << "; " << HeadingName(longer) << " has "
        << Counted(report.rest->positions, "more position", "more positions")
        << "\n";
  }
  // One line for each changed term, behind the bits that caused it. With no differences, rest or
  // terms, the text report is empty.
  for (const TermChange& t : report.terms) {
    out << "term of " << LineName(t.edge, t.line) << ": " << t.a_term << " -> "
        << t.b_term << "\n";
  }
}

}  // namespace decset
