#include "decset/report.h"

#include <algorithm>
#include <array>
#include <functional>

#include "common/code_page.h"
#include "decset/csv_table.h"
#include "decset/json_writer.h"
#include "decset/settings.h"
#include "decset/words.h"

namespace decset {

const char* ReportFormatName(Format format) {
  switch (format) {
    case Format::kText:
      return "text";
    case Format::kCsv:
      return "csv";
    case Format::kJson:
      return "json";
    case Format::kSettings:
      return "settings";
  }
  return "text";
}

namespace {

// Each report is written as it goes: the document's fields one a line,
// every item of its lists one compact JSON object on a line of its own.
using Json = JsonWriter::Json;

Json Name(const std::string& name) { return Json(common::Cp437ToUtf8(name)); }

template <typename T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// Where a bit stands in its file, one field whatever the format: "384:118"
// (line and column of its character or hex digit) in a text file,
// "byte 5925 bit 7" in a binary one.
std::string PlaceField(bool binary, uint64_t line, uint64_t column) {
  if (binary) {
    return "byte " + std::to_string(line) + " bit " + std::to_string(column);
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

Json BitJson(const ShownBit& bit) {
  Json json;
  json["position"] = bit.position;
  json["byte"] = bit.position / 8;
  json["bit"] = bit.position % 8;
  json["frame"] = bit.frame ? Json(bit.frame->frame) : Json(nullptr);
  json["offset"] = bit.frame ? Json(bit.frame->offset) : Json(nullptr);
  json["place"] = PlaceField(bit.binary, bit.rbt_line, bit.rbt_column);
  json["value"] = bit.value;
  return json;
}

// The frame and the offset of a bit for a CSV field: empty outside the
// frames.
std::string FrameField(const std::optional<xc4000::FramePlace>& frame) {
  return frame ? std::to_string(frame->frame) : "";
}
std::string OffsetField(const std::optional<xc4000::FramePlace>& frame) {
  return frame ? std::to_string(frame->offset) : "";
}

std::string SettingOf(const ShownConnection& c) {
  return SettingText(c.entry->driver, c.pair());
}

// A record block's setting in one of diff's files; empty where one of its
// bits is missing there.
std::string SideSetting(const Difference& d,
                        const std::optional<xc4000::Pair>& pair) {
  return pair ? SettingText(d.entry->driver, *pair) : "";
}

// "top line 3 column 1", as show's text writes a connection.
std::string ConnectionText(const ShownConnection& c) {
  if (!c.connection) return "not a decoder bit pair";
  return std::string(xc4000::EdgeWord(c.connection->edge)) + " line " +
         std::to_string(c.connection->line) +
         (c.connection->by_column() ? " column " : " row ") +
         std::to_string(c.connection->index);
}

// "384:118", or "byte 5925, bit 7" in a binary file.
std::string WhereText(bool binary, uint64_t line, uint64_t column) {
  if (binary) {
    return "byte " + std::to_string(line) + ", bit " + std::to_string(column);
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

std::string BitText(const ShownBit& bit) {
  return std::to_string(bit.position / 8) + "." +
         std::to_string(bit.position % 8) + " (" +
         WhereText(bit.binary, bit.rbt_line, bit.rbt_column) +
         ") = " + std::to_string(bit.value);
}

// A file name or a text of the command line as a JSON string.
Json Text(const std::string& text) { return Json(common::ToUtf8(text)); }

// The opening of a report's document: its files, the device, and the
// list of its items, left open for them.
void JsonHead(JsonWriter& json,
              const std::vector<std::pair<const char*, std::string>>& files,
              const xc4000::Device& layout, const char* list) {
  json.Object();
  for (const auto& [key, file] : files) json.Field(key, Text(file));
  json.Field("device", layout.name);
  json.Key(list);
  json.Array();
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
    return [f](const Row& c) {
      return c.connection ? f(*c.connection) : std::string();
    };
  };
  table.Add("edge", place([](const xc4000::Connection& k) {
              return std::string(1, xc4000::EdgeLetter(k.edge));
            }));
  table.Add("decoder_line", place([](const xc4000::Connection& k) {
              return std::to_string(k.line);
            }));
  table.Add("column", place([](const xc4000::Connection& k) {
              return k.by_column() ? std::to_string(k.index) : "";
            }));
  table.Add("row", place([](const xc4000::Connection& k) {
              return k.by_column() ? "" : std::to_string(k.index);
            }));
  for (const auto& [name, which] :
       {std::pair{"bit0_", &Row::bit0}, std::pair{"bit1_", &Row::bit1}}) {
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
    table.Add(prefix + "frame",
              bit([](const ShownBit& b) { return FrameField(b.frame); }));
    table.Add(prefix + "offset",
              bit([](const ShownBit& b) { return OffsetField(b.frame); }));
    table.Add(prefix + "place", bit([](const ShownBit& b) {
                return PlaceField(b.binary, b.rbt_line, b.rbt_column);
              }));
    table.Add(prefix + "value",
              bit([](const ShownBit& b) { return std::to_string(b.value); }));
  }
  table.Add("setting", SettingOf);
  return table;
}

// One row of diff's CSV: a bit where the files differ, the rest of the
// longer file, or a decoder line whose term changed.
struct DiffRow {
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
  const xc4000::Device& layout = *report.layout;
  CsvTable<DiffRow> table;
  table.Add("position",
            Of([](const Difference& d) { return std::to_string(d.position); },
               [](const DiffRest& r) { return std::to_string(r.from); }));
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
  table.Add("frame", Of([&layout](const Difference& d) {
              return FrameField(xc4000::FrameOf(layout, d.position));
            }));
  table.Add("offset", Of([&layout](const Difference& d) {
              return OffsetField(xc4000::FrameOf(layout, d.position));
            }));
  table.Add("a", Of([](const Difference& d) { return std::to_string(d.a); }));
  table.Add("a_place", Of([](const Difference& d) {
              return PlaceField(d.a_binary, d.a_line, d.a_column);
            }));
  table.Add("b", Of([](const Difference& d) { return std::to_string(d.b); }));
  table.Add("b_place", Of([](const Difference& d) {
              return PlaceField(d.b_binary, d.b_line, d.b_column);
            }));
  table.Add(
      "signal",
      Of([](const Difference& d) { return d.entry ? d.entry->signal : ""; },
         nullptr, [](const TermChange& t) { return t.line; }));
  table.Add("bit", Of([](const Difference& d) {
              return d.entry ? "bit" + std::to_string(d.which) : "";
            }));
  table.Add("a_setting",
            Of([](const Difference& d) { return SideSetting(d, d.a_pair); },
               nullptr, [](const TermChange& t) { return t.a_term; }));
  table.Add("b_setting",
            Of([](const Difference& d) { return SideSetting(d, d.b_pair); },
               nullptr, [](const TermChange& t) { return t.b_term; }));
  table.Add("positions", Of(nullptr, [](const DiffRest& r) {
              return std::to_string(r.positions);
            }));
  return table;
}

// A tap of a decoder line: one row of lines' CSV.
struct TapRow {
  const DecoderLine* line;
  const LineTap* tap;
};

CsvTable<TapRow> LineColumns() {
  CsvTable<TapRow> table;
  table.Add("edge", [](const TapRow& r) {
    return std::string(1, xc4000::EdgeLetter(r.line->edge));
  });
  table.Add("line",
            [](const TapRow& r) { return std::to_string(r.line->line); });
  table.Add("term", [](const TapRow& r) { return r.line->term; });
  table.Add("signal", [](const TapRow& r) { return r.tap->entry->signal; });
  table.Add("driver", [](const TapRow& r) {
    return xc4000::DriverName(r.tap->entry->driver);
  });
  table.Add("column", [](const TapRow& r) {
    const xc4000::Connection& k = r.tap->connection;
    return k.by_column() ? std::to_string(k.index) : "";
  });
  table.Add("row", [](const TapRow& r) {
    const xc4000::Connection& k = r.tap->connection;
    return k.by_column() ? "" : std::to_string(k.index);
  });
  table.Add("setting", [](const TapRow& r) {
    return SettingText(r.tap->entry->driver, r.tap->pair);
  });
  return table;
}

}  // namespace

void WriteCheck(const std::string& rbt, const FileFacts& file,
                const Structure& s, Format format, std::ostream& out) {
  // The device's figures mean something only where the file is one.
  const xc4000::Device* device = s.fits_neither ? nullptr : s.layout;
  if (format == Format::kJson) {
    JsonWriter json(out);
    json.Object();
    json.Field("bitstream", Text(rbt));
    json.Field("format", file.format ? Json(formats::FormatName(*file.format))
                                     : Json(nullptr));
    json.Field("bit_order", file.order
                                ? Json(formats::BitOrderName(*file.order))
                                : Json(nullptr));
    json.Key("bit_header");
    if (file.bit_header) {
      json.Object();
      json.Field("design", Name(file.bit_header->design));
      json.Field("part", Name(file.bit_header->part));
      json.Field("date", Name(file.bit_header->date));
      json.Field("time", Name(file.bit_header->time));
      json.End();
    } else {
      json.Value(nullptr);
    }
    json.Field("device", device ? Json(device->name) : Json(nullptr));
    json.Key("devices_of_layout");
    if (device) {
      json.Array();
      json.Value(device->name);
      if (device->twin) json.Value(device->twin);
      json.End();
    } else {
      json.Value(nullptr);
    }
    json.Field("bytes_behind_stream", OrNull(file.bytes_behind_stream));
    json.Field("checked_as_named", s.named);
    json.Field("length_count",
               s.header_read() ? Json(s.length_count) : Json(nullptr));
    json.Field("quendar_length_count", OrNull(s.quendar_length_count));
    json.Field("bits", s.bits);
    json.Field("frames", device ? Json(device->frames) : Json(nullptr));
    json.Field("bits_per_frame",
               device ? Json(device->bits_per_frame()) : Json(nullptr));
    json.Field("error_check", s.constant_check() && !s.error_check.empty()
                                  ? Json(s.error_check)
                                  : Json(nullptr));
    json.Field("frames_with_other_check", s.frames_with_other_check);
    json.Field("frames_read", s.frames_read);
    json.Field("start_bits", s.start_bits);
    json.Field("postamble", s.postamble);
    json.Field("fill_bits", s.fill_bits);
    json.Field("ok", s.ok());
    json.Field("fault",
               s.ok() ? Json(nullptr) : Text(Located(s.fault_place, s.fault)));
    json.End();
    return;
  }
  if (s.layout == nullptr) {
    out << HeadingName(rbt) << ": no bitstream\n";
  } else if (s.fits_neither) {
    out << HeadingName(rbt) << ": a bitstream of no layout that decset knows\n";
  } else if (s.named) {
    out << HeadingName(rbt) << ": checked as an " << s.layout->name
        << " bitstream" << (s.cut_short ? ", cut short\n" : "\n");
  } else {
    out << HeadingName(rbt) << ": " << s.layout->Names() << " bitstream"
        << (s.cut_short ? ", cut short\n" : "\n");
  }
  if (file.format) {
    out << "  file format       " << formats::FormatDescription(*file.format);
    if (file.order) {
      out << ", "
          << (*file.order == formats::BitOrder::kMsbFirst
                  ? "first bit in each byte's most significant bit"
                  : "bit-swapped: first bit in each byte's least "
                    "significant bit");
    }
    out << "\n";
  }
  if (file.bit_header) {
    out << "  design            " << file.bit_header->design << "\n"
        << "  part              " << file.bit_header->part << "\n"
        << "  date              " << file.bit_header->date << "\n"
        << "  time              " << file.bit_header->time << "\n";
  }
  // What was read of the frames, where that was not all of them.
  const std::string frames_read =
      s.frames_read == 1
          ? "the 1 frame read"
          : "each of the " + std::to_string(s.frames_read) + " frames read";
  if (s.layout != nullptr && s.header_read()) {
    out << "  length count      " << s.length_count << " bits, "
        << (s.length_count + 7) / 8 << " bytes: "
        << (s.length_agrees ? "agrees with the " : "differs from the ")
        << s.bits << " bits present\n";
    if (device != nullptr) {
      out << "  frames            " << device->frames << " of "
          << device->bits_per_frame() << " bits\n";
      out << "  start bits        ";
      if (!s.start_bits_read) {
        out << "not all read as 0\n";
      } else if (s.all_frames) {
        out << "0 in every frame\n";
      } else if (s.frames_read == 0) {
        out << "none read\n";
      } else {
        out << "0 in " << frames_read << "\n";
      }
    }
    out << "  error-check field ";
    if (s.error_check.empty()) {
      out << "none read\n";
    } else if (s.constant_check()) {
      out << s.error_check
          << (s.all_frames ? " in every frame" : " in " + frames_read) << "\n";
    } else {
      out << "varies: "
          << Counted(s.frames_with_other_check, "frame carries", "frames carry")
          << " another than " << s.error_check << " (a CRC)\n";
    }
    out << "  postamble         "
        << (s.postamble                   ? "01111111"
            : s.bits >= s.layout->total() ? "wrong"
                                          : "not read")
        << "\n";
    out << "  fill              " << s.fill_bits << " bits\n";
  }
  out << "  " << (s.ok() ? "ok" : "fault: " + Located(s.fault_place, s.fault))
      << "\n";
}

void WriteShow(const std::string& ebp, const std::string& rbt,
               const xc4000::Device& layout,
               const std::vector<ShownConnection>& shown, Format format,
               std::ostream& out) {
  if (format == Format::kJson) {
    JsonWriter json(out);
    JsonHead(json, {{"ebp", ebp}, {"bitstream", rbt}}, layout, "connections");
    for (const ShownConnection& c : shown) {
      Json item;
      item["signal"] = Name(c.entry->signal);
      item["label"] =
          c.entry->label.empty() ? Json(nullptr) : Name(c.entry->label);
      item["driver"] = xc4000::DriverName(c.entry->driver);
      if (c.connection) {
        item["edge"] = std::string(1, xc4000::EdgeLetter(c.connection->edge));
        item["decoder_line"] = c.connection->line;
        item["column"] = c.connection->by_column() ? Json(c.connection->index)
                                                   : Json(nullptr);
        item["row"] = c.connection->by_column() ? Json(nullptr)
                                                : Json(c.connection->index);
      } else {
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

void WriteDiff(const DiffReport& report, Format format, std::ostream& out) {
  const xc4000::Device& layout = *report.layout;
  const std::string& longer =
      report.rest && report.rest->in_a ? report.a : report.b;
  const std::string& shorter =
      report.rest && report.rest->in_a ? report.b : report.a;
  if (format == Format::kJson) {
    JsonWriter json(out);
    JsonHead(json, {{"a_bitstream", report.a}, {"b_bitstream", report.b}},
             layout, "differences");
    for (const Difference& d : report.differences) {
      const auto frame = xc4000::FrameOf(layout, d.position);
      Json item;
      item["position"] = d.position;
      item["region"] = xc4000::RegionName(xc4000::RegionOf(layout, d.position));
      item["frame"] = frame ? Json(frame->frame) : Json(nullptr);
      item["offset"] = frame ? Json(frame->offset) : Json(nullptr);
      item["a"] = d.a;
      item["a_place"] = PlaceField(d.a_binary, d.a_line, d.a_column);
      item["b"] = d.b;
      item["b_place"] = PlaceField(d.b_binary, d.b_line, d.b_column);
      if (d.entry != nullptr) {
        item["signal"] = Name(d.entry->signal);
        item["bit"] = d.which == 0 ? "bit0" : "bit1";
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
      rest["file"] = Text(longer);
      rest["from"] = report.rest->from;
      rest["positions"] = report.rest->positions;
      json.Field("rest", rest);
    } else {
      json.Field("rest", nullptr);
    }
    json.Key("terms");
    json.Array();
    for (const TermChange& t : report.terms) {
      Json item;
      item["line"] = t.line;
      item["a"] = Name(t.a_term);
      item["b"] = Name(t.b_term);
      json.Value(item);
    }
    json.End();
    json.End();
    return;
  }
  if (format == Format::kCsv) {
    std::vector<DiffRow> rows;
    for (const Difference& d : report.differences) rows.push_back({&d});
    if (report.rest) rows.push_back({nullptr, &*report.rest});
    for (const TermChange& t : report.terms) {
      rows.push_back({nullptr, nullptr, &t});
    }
    DiffColumns(report).Write(rows, out);
    return;
  }
  auto side = [](const std::string& file, int v, bool binary, uint64_t line,
                 uint64_t column) {
    return std::to_string(v) + " (" + file + (binary ? ": " : ":") +
           WhereText(binary, line, column) + ")";
  };
  for (const Difference& d : report.differences) {
    out << "position " << d.position;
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
      if (!SideSetting(d, d.a_pair).empty() &&
          !SideSetting(d, d.b_pair).empty()) {
        out << ": " << SideSetting(d, d.a_pair) << " -> "
            << SideSetting(d, d.b_pair);
      }
    }
    out << "\n";
  }
  if (report.rest) {
    out << HeadingName(shorter) << " ends at position " << report.rest->from
        << "; " << HeadingName(longer) << " has "
        << Counted(report.rest->positions, "more position", "more positions")
        << "\n";
  }
  for (const TermChange& t : report.terms) {
    out << "term of " << t.line << ": " << t.a_term << " -> " << t.b_term
        << "\n";
  }
}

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
      item["edge"] = std::string(1, xc4000::EdgeLetter(line.edge));
      item["line"] = line.line;
      item["term"] = line.undefined.empty() ? Name(line.term) : Json(nullptr);
      Json undefined = Json::array();
      for (const std::string& signal : line.undefined) {
        undefined.push_back(Name(signal));
      }
      item["undefined"] = undefined;
      Json taps = Json::array();
      for (const LineTap& tap : line.taps) {
        Json t;
        t["signal"] = Name(tap.entry->signal);
        t["driver"] = xc4000::DriverName(tap.entry->driver);
        t[tap.connection.by_column() ? "column" : "row"] = tap.connection.index;
        t["setting"] = setting(tap);
        taps.push_back(t);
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
      out << text << setting(tap) << "\n";
    }
  }
}

}  // namespace decset
