#include "decset/report.h"

#include <nlohmann/json.hpp>

namespace decset {

namespace {

using Json = nlohmann::ordered_json;

const char* EdgeWord(int nedge) {
  static const char* const kWords[] = {"top", "right", "bottom", "left"};
  return kWords[nedge];
}

Json Nullable(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

Json BitJson(const ShownBit& bit) {
  Json json;
  json["position"] = bit.position;
  json["byte"] = bit.position / 8;
  json["bit"] = bit.position % 8;
  json["frame"] = bit.frame ? Json(bit.frame->frame) : Json(nullptr);
  json["offset"] = bit.frame ? Json(bit.frame->offset) : Json(nullptr);
  json["rbt_line"] = bit.rbt_line;
  json["rbt_column"] = bit.rbt_column;
  json["value"] = bit.value;
  return json;
}

std::string Number(const std::optional<FramePlace>& frame, bool offset) {
  if (!frame) return "";
  return std::to_string(offset ? frame->offset : frame->frame);
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void WriteCheck(const std::string& rbt, const Structure& s, Format format,
                std::ostream& out) {
  const uint64_t bpf = s.layout->device->BITS_PER_FRAME;
  if (format == Format::kJson) {
    Json json;
    json["rbt"] = rbt;
    json["device"] = s.layout->name();
    json["length_count"] = s.length_count;
    json["bits"] = s.bits;
    json["frames"] = s.layout->frames;
    json["bits_per_frame"] = bpf;
    json["error_check"] = s.constant_check() && !s.error_check.empty()
                              ? Json(s.error_check)
                              : Json(nullptr);
    json["frames_with_other_check"] = s.frames_with_other_check;
    json["postamble"] = s.postamble;
    json["fill_bits"] = s.fill_bits;
    json["ok"] = s.ok();
    json["fault"] =
        s.ok() ? Json(nullptr) : Json(Located(s.fault_place, s.fault));
    out << json.dump(2) << "\n";
    return;
  }
  out << rbt << ": " << s.layout->name() << " bitstream\n";
  out << "  length count      " << s.length_count << " bits, "
      << (s.length_count + 7) / 8 << " bytes: "
      << (s.length_agrees ? "agrees with the " : "differs from the ") << s.bits
      << " bits present\n";
  out << "  frames            " << s.layout->frames << " of " << bpf
      << " bits\n";
  out << "  start bits        "
      << (s.start_bits ? "0 in every frame" : "not all read as 0") << "\n";
  out << "  error-check field ";
  if (s.error_check.empty()) {
    out << "none read\n";
  } else if (s.constant_check()) {
    out << s.error_check << " in every frame\n";
  } else {
    out << "varies: " << s.frames_with_other_check
        << " frames carry another than " << s.error_check << " (a CRC)\n";
  }
  out << "  postamble         "
      << (s.postamble ? "01111111" : "wrong or missing") << "\n";
  out << "  fill              " << s.fill_bits << " bits\n";
  out << "  " << (s.ok() ? "ok" : "fault: " + Located(s.fault_place, s.fault))
      << "\n";
}

void WriteShow(const std::string& ebp, const std::string& rbt,
               const Layout& layout, const std::vector<ShownConnection>& shown,
               Format format, std::ostream& out) {
  if (format == Format::kJson) {
    Json json;
    json["ebp"] = ebp;
    json["rbt"] = rbt;
    json["device"] = layout.name();
    Json connections = Json::array();
    for (const ShownConnection& c : shown) {
      Json item;
      item["signal"] = c.entry->signal;
      item["label"] =
          c.entry->label.empty() ? Json(nullptr) : Json(c.entry->label);
      item["driver"] = DriverName(c.entry->nio);
      if (c.connection) {
        item["edge"] = std::string(1, EdgeLetter(c.connection->nedge));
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
      item["setting"] = Nullable(c.setting);
      connections.push_back(item);
    }
    json["connections"] = connections;
    out << json.dump(2) << "\n";
    return;
  }
  if (format == Format::kCsv) {
    out << "signal,label,driver,edge,decoder_line,column,row";
    for (const char* bit : {"bit0", "bit1"}) {
      for (const char* field : {"position", "byte", "bit", "frame", "offset",
                                "rbt_line", "rbt_column", "value"}) {
        out << "," << bit << "_" << field;
      }
    }
    out << ",setting\n";
    for (const ShownConnection& c : shown) {
      out << CsvField(c.entry->signal) << "," << CsvField(c.entry->label) << ","
          << DriverName(c.entry->nio) << ",";
      if (c.connection) {
        out << EdgeLetter(c.connection->nedge) << "," << c.connection->line
            << ","
            << (c.connection->by_column() ? std::to_string(c.connection->index)
                                          : "")
            << ","
            << (c.connection->by_column()
                    ? ""
                    : std::to_string(c.connection->index));
      } else {
        out << ",,,";
      }
      for (const ShownBit* bit : {&c.bit0, &c.bit1}) {
        out << "," << bit->position << "," << bit->position / 8 << ","
            << bit->position % 8 << "," << Number(bit->frame, false) << ","
            << Number(bit->frame, true) << "," << bit->rbt_line << ","
            << bit->rbt_column << "," << bit->value;
      }
      out << "," << CsvField(c.setting.value_or("")) << "\n";
    }
    return;
  }
  out << ebp << " in " << rbt << " (" << layout.name() << "):\n";
  for (const ShownConnection& c : shown) {
    out << c.entry->signal << "  " << DriverName(c.entry->nio);
    if (!c.entry->label.empty()) out << "  under " << c.entry->label;
    if (c.connection) {
      out << "  " << EdgeWord(c.connection->nedge) << " edge, decoder line "
          << c.connection->line << ", "
          << (c.connection->by_column() ? "column " : "row ")
          << c.connection->index;
    } else {
      out << "  not a decoder bit pair";
    }
    for (const ShownBit* bit : {&c.bit0, &c.bit1}) {
      out << "  " << (bit == &c.bit0 ? "bit0" : "bit1") << " "
          << bit->position / 8 << "." << bit->position % 8 << " ("
          << bit->rbt_line << ":" << bit->rbt_column << ") = " << bit->value;
    }
    out << "  "
        << c.setting.value_or(std::to_string(c.bit1.value) +
                              std::to_string(c.bit0.value))
        << "\n";
  }
}

void WriteDiff(const std::string& a, const std::string& b,
               const std::vector<Difference>& differences, Format format,
               std::ostream& out) {
  auto value = [](int v) { return v < 0 ? Json(nullptr) : Json(v); };
  if (format == Format::kJson) {
    Json list = Json::array();
    for (const Difference& d : differences) {
      Json item;
      item["position"] = d.position;
      item["frame"] = d.frame ? Json(d.frame->frame) : Json(nullptr);
      item["offset"] = d.frame ? Json(d.frame->offset) : Json(nullptr);
      item["a"] = value(d.a);
      item["b"] = value(d.b);
      item["signal"] = d.entry ? Json(d.entry->signal) : Json(nullptr);
      list.push_back(item);
    }
    Json json;
    json["differences"] = list;
    out << json.dump(2) << "\n";
    return;
  }
  if (format == Format::kCsv) {
    out << "position,frame,offset,a,b,signal\n";
    for (const Difference& d : differences) {
      out << d.position << "," << Number(d.frame, false) << ","
          << Number(d.frame, true) << ","
          << (d.a < 0 ? "" : std::to_string(d.a)) << ","
          << (d.b < 0 ? "" : std::to_string(d.b)) << ","
          << (d.entry ? CsvField(d.entry->signal) : "") << "\n";
    }
    return;
  }
  auto side = [](const std::string& file, int v, uint64_t line,
                 uint64_t column) {
    if (v < 0) return file + " has ended";
    return std::to_string(v) + " (" + file + ":" + std::to_string(line) + ":" +
           std::to_string(column) + ")";
  };
  for (const Difference& d : differences) {
    out << "position " << d.position;
    if (d.frame) {
      out << " (frame " << d.frame->frame << ", offset " << d.frame->offset
          << ")";
    }
    out << ": " << side(a, d.a, d.a_line, d.a_column) << ", "
        << side(b, d.b, d.b_line, d.b_column);
    if (d.entry) {
      out << "  " << d.entry->signal << " bit" << d.which;
      if (d.a_setting && d.b_setting) {
        out << ": " << *d.a_setting << " -> " << *d.b_setting;
      }
    }
    out << "\n";
  }
}

}  // namespace decset
