#ifndef DECSET_REPORT_FIELDS_H_
#define DECSET_REPORT_FIELDS_H_

// The fields that several reports write alike: names and file names in
// JSON, where a bit stands in its file, a bit's frame and offset, and the
// columns of a connection (its edge, decoder line, column or row).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decset/json_writer.h"
#include "decset/shown.h"
#include "xc4000/decoder_bits.h"
#include "xc4000/device.h"

namespace decset {

using Json = JsonWriter::Json;

/// A name of the table (a signal, a label), read as code page 437, as a
/// JSON string.
Json JsonName(const std::string& name);
/// A file name or a text of the command line as a JSON string: kept where
/// it is UTF-8.
Json JsonText(const std::string& text);

template <typename T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

/// Where a bit stands in its file: "384:118" (the line and column of its
/// character or hex digit) in a text file; in a binary one "byte 5925 bit
/// 7" as a field of a JSON or CSV report, "byte 5925, bit 7" as text.
enum class PlaceAs { kField, kText };
std::string PlaceOfBit(bool binary, uint64_t line, uint64_t column, PlaceAs as);

/// A bit of a connection as show's JSON gives it.
Json BitJson(const ShownBit& bit);

/// The frame and the offset of a bit for a CSV field: empty outside the
/// frames.
std::string FrameField(const std::optional<xc4000::FramePlace>& frame);
std::string OffsetField(const std::optional<xc4000::FramePlace>& frame);

/// The columns of a connection, as show and lines write them: the edge's
/// letter, and its column or its row, the other one empty (null in JSON).
std::string EdgeField(xc4000::Edge edge);
std::string ColumnField(const xc4000::Connection& k);
std::string RowField(const xc4000::Connection& k);
Json ColumnJson(const xc4000::Connection& k);
Json RowJson(const xc4000::Connection& k);

/// The opening of a report's document: its files, the device, and the
/// list of its items, left open for them.
void JsonHead(JsonWriter& json,
              const std::vector<std::pair<const char*, std::string>>& files,
              const xc4000::Device& layout, const char* list);

}  // namespace decset

#endif  // DECSET_REPORT_FIELDS_H_
