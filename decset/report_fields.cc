/*
 * Turns single values into the CSV strings and JSON values that several reports share. A missing
 * frame, or the column or row that does not apply, becomes an empty string in CSV and null in
 * JSON. Only JsonHead() writes to a JsonWriter; the others return their result.
 */
#include "decset/report_fields.h"

#include "common/code_page.h"

namespace decset {

Json JsonName(const std::string& name) {
  return Json(common::Cp437ToUtf8(name));
}

Json JsonText(const std::string& text) { return Json(common::ToUtf8(text)); }

std::string PlaceOfBit(bool binary, uint64_t line, uint64_t column,
                       PlaceAs as) {
  // In a binary file |line| carries the byte number and |column| the bit, so 5925 and 7 give "byte
  // 5925 bit 7" as a field.
  if (binary) {
    return "byte " + std::to_string(line) +
           (as == PlaceAs::kField ? " bit " : ", bit ") +
           std::to_string(column);
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

Json BitJson(const ShownBit& bit) {
  Json json;
  json["position"] = bit.position;
  // Byte and bit are derived from the position, not from the place in the file: position 4741
  // gives byte 592, bit 5.
  json["byte"] = bit.position / 8;
  json["bit"] = bit.position % 8;
  json["frame"] = bit.frame ? Json(bit.frame->frame) : Json(nullptr);
  json["offset"] = bit.frame ? Json(bit.frame->offset) : Json(nullptr);
  json["place"] =
      PlaceOfBit(bit.binary, bit.rbt_line, bit.rbt_column, PlaceAs::kField);
  json["value"] = bit.value;
  return json;
}

std::string FrameField(const std::optional<xc4000::FramePlace>& frame) {
  return frame ? std::to_string(frame->frame) : "";
}

std::string OffsetField(const std::optional<xc4000::FramePlace>& frame) {
  return frame ? std::to_string(frame->offset) : "";
}

std::string EdgeField(xc4000::Edge edge) {
  return std::string(1, xc4000::EdgeLetter(edge));
}

// k.index is a column or a row depending on by_column(), so exactly one of this and RowField() is
// non-empty.
std::string ColumnField(const xc4000::Connection& k) {
  return k.by_column() ? std::to_string(k.index) : "";
}

std::string RowField(const xc4000::Connection& k) {
  return k.by_column() ? "" : std::to_string(k.index);
}

Json ColumnJson(const xc4000::Connection& k) {
  return k.by_column() ? Json(k.index) : Json(nullptr);
}

Json RowJson(const xc4000::Connection& k) {
  return k.by_column() ? Json(nullptr) : Json(k.index);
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
