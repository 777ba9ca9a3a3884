#include "decset/report_fields.h"

#include "common/code_page.h"

namespace decset {

Json JsonName(const std::string& name) { return Cell::Name(name).Json(); }

Json JsonText(const std::string& text) { return Json(common::ToUtf8(text)); }

std::string PlaceOfBit(bool binary, uint64_t line, uint64_t column,
                       PlaceAs as) {
  if (binary) {
    return "byte " + std::to_string(line) +
           (as == PlaceAs::kField ? " bit " : ", bit ") +
           std::to_string(column);
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

ReportColumns<xc4000::Connection> PlaceColumns(InJson in_json) {
  using K = xc4000::Connection;
  ReportColumns<K> columns;
  columns.Add(
      "column",
      [](const K& k) { return k.by_column() ? Cell(k.index) : Cell(); },
      in_json);
  columns.Add(
      "row", [](const K& k) { return k.by_column() ? Cell() : Cell(k.index); },
      in_json);
  return columns;
}

const ReportColumns<xc4000::Connection>& ConnectionColumns() {
  using K = xc4000::Connection;
  static const ReportColumns<K> columns = [] {
    ReportColumns<K> c;
    c.Add("edge", [](const K& k) {
      return Cell::Word(std::string(1, xc4000::EdgeLetter(k.edge)));
    });
    c.Add("decoder_line", [](const K& k) { return Cell(k.line); });
    c.Include<K>("", PlaceColumns(), [](const K& k) { return &k; });
    return c;
  }();
  return columns;
}

const ReportColumns<ShownBit>& BitColumns() {
  static const ReportColumns<ShownBit> columns = [] {
    ReportColumns<ShownBit> c;
    c.Add("position", [](const ShownBit& b) { return Cell(b.position); });
    c.Add("byte", [](const ShownBit& b) { return Cell(b.position / 8); });
    c.Add("bit", [](const ShownBit& b) { return Cell(b.position % 8); });
    c.Add("frame", [](const ShownBit& b) {
      return b.frame ? Cell(b.frame->frame) : Cell();
    });
    c.Add("offset", [](const ShownBit& b) {
      return b.frame ? Cell(b.frame->offset) : Cell();
    });
    c.Add("place", [](const ShownBit& b) {
      return Cell::Word(
          PlaceOfBit(b.binary, b.rbt_line, b.rbt_column, PlaceAs::kField));
    });
    c.Add("value", [](const ShownBit& b) { return Cell(b.value); });
    return c;
  }();
  return columns;
}

void JsonHead(JsonWriter& json,
              const std::vector<std::pair<const char*, std::string>>& files,
              const xc4000::Device& layout, const char* list) {
  json.Object();
  for (const auto& [key, file] : files) json.Field(key, JsonText(file));
  json.Field("device", layout.name);
  json.Key(list);
  json.Array();
}

}  // namespace decset
