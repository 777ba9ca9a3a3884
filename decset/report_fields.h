#ifndef DECSET_REPORT_FIELDS_H_
#define DECSET_REPORT_FIELDS_H_

// The fields that several reports write alike: names and file names in
// JSON, where a bit stands in its file, and the columns of a connection
// (its signal, driver, edge, decoder line, column or row, and its bits)
// that show, lines, diff and table write in CSV and JSON alike.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decset/json_writer.h"
#include "decset/report_columns.h"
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

/// The columns of a record block that show, lines and table write alike:
/// its signal (as a name of the table) and its driver.
template <typename Row>
void AddSignalColumn(ReportColumns<Row>& columns,
                     std::function<const formats::EbpEntry*(const Row&)> of) {
  columns.Add("signal",
              [of](const Row& row) { return Cell::Name(of(row)->signal); });
}
template <typename Row>
void AddDriverColumn(ReportColumns<Row>& columns,
                     std::function<const formats::EbpEntry*(const Row&)> of) {
  columns.Add("driver", [of](const Row& row) {
    return Cell::Word(xc4000::DriverName(of(row)->driver));
  });
}

/// Where a connection stands, as show, lines and table write it: its
/// column or its row, the other one none. |in_json| says whether JSON
/// gives the other one as null or leaves it out.
ReportColumns<xc4000::Connection> PlaceColumns(
    InJson in_json = InJson::kAlways);
/// The edge's letter, the decoder line, then the column or the row.
const ReportColumns<xc4000::Connection>& ConnectionColumns();

/// A bit of a connection in a bitstream as show writes it: its position,
/// byte and bit, frame and offset, its place in the file and its value.
const ReportColumns<ShownBit>& BitColumns();

/// The opening of a report's document: its files, the device, and the
/// list of its items, left open for them.
void JsonHead(JsonWriter& json,
              const std::vector<std::pair<const char*, std::string>>& files,
              const xc4000::Device& layout, const char* list);

}  // namespace decset

#endif  // DECSET_REPORT_FIELDS_H_
