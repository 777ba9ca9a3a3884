/*
 * Turns a parsed .ebp table into rows that pair each record block with its connection and a unique
 * identifier, and writes them as JSON or CSV. FirmwareTableOf must run first, since both writers
 * take its result. They share one static set of columns, so a column added there reaches both
 * outputs. The rows point into the EbpTable they were built from, which must therefore outlive
 * them and keep its entries in place.
 */
#include "decset/firmware_table.h"

#include <map>
#include <set>

#include "common/code_page.h"
#include "common/file_name.h"
#include "decset/json_writer.h"
#include "decset/report_fields.h"
#include "decset/settings.h"
#include "decset/table_bits.h"
#include "decset/words.h"
#include "formats/c_array.h"
#include "xc4000/setting.h"

namespace decset {

namespace {

// The pair of a named setting for the connection's driver, "10"; empty for
// a LOG driver.
std::string NamedPair(const TableConnection& c, xc4000::Setting setting) {
  const auto pair = xc4000::PairOf(c.entry->driver, setting);
  return pair ? PairText(*pair) : "";
}

// A bit of a connection in the binary image: its byte and its mask in it
// for each bit order.
const ReportColumns<formats::EbpBit>& ImageBitColumns() {
  using Bit = formats::EbpBit;
  static const ReportColumns<Bit> columns = [] {
    ReportColumns<Bit> c;
    c.Add("byte",
          [](const Bit& b) { return Cell(ImageBitOf(b.position()).byte); });
    c.Add("mask",
          [](const Bit& b) { return Cell(ImageBitOf(b.position()).mask); });
    c.Add("swapped_mask", [](const Bit& b) {
      return Cell(ImageBitOf(b.position()).swapped_mask);
    });
    return c;
  }();
  return columns;
}

// The pairs of the named settings, for an I/O driver only.
const ReportColumns<TableConnection>& PairColumns() {
  static const ReportColumns<TableConnection> columns = [] {
    ReportColumns<TableConnection> c;
    for (const xc4000::Setting setting : xc4000::kNamedSettings) {
      // Captures the setting by value, because the lambda is kept in the static columns and runs
      // long after the loop has ended.
      c.Add(SettingWord(setting), [setting](const TableConnection& row) {
        return Cell::Word(NamedPair(row, setting));
      });
    }
    return c;
  }();
  return columns;
}

// The table's columns, in CSV a connection a row, in JSON an object each.
const ReportColumns<TableConnection>& TableColumns() {
  using Row = TableConnection;
  static const ReportColumns<Row> columns = [] {
    ReportColumns<Row> c;
    auto entry = [](const Row& row) { return row.entry; };
    AddSignalColumn<Row>(c, entry);
    c.Add("identifier",
          [](const Row& row) { return Cell::Word(row.identifier); });
    AddDriverColumn<Row>(c, entry);
    // The empty prefix puts the connection's columns straight into the row, with no nested object
    // in JSON.
    c.Include<xc4000::Connection>("", ConnectionColumns(), [](const Row& row) {
      return &row.connection;
    });
    // A group is a nested object in JSON and prefixed columns in CSV: bit0 with its byte in one,
    // bit0_byte in the other.
    c.Group<formats::EbpBit>("bit0", "bit0_", ImageBitColumns(),
                             [](const Row& row) { return &row.entry->bit0; });
    c.Group<formats::EbpBit>("bit1", "bit1_", ImageBitColumns(),
                             [](const Row& row) { return &row.entry->bit1; });
    // The null pointer for a LOG driver gives "pairs": null in JSON and three empty cells in CSV,
    // so CSV rows keep their width.
    c.Group<Row>("pairs", "", PairColumns(), [](const Row& row) {
      return xc4000::IsIoDriver(row.entry->driver) ? &row : nullptr;
    });
    return c;
  }();
  return columns;
}

}  // namespace

const std::vector<TableFormatEntry>& TableFormats() {
  // The order here is the order in which messages list the formats. Name and extension differ for
  // C, so "decoders.c" names no format while "decoders.h" does.
  static const std::vector<TableFormatEntry> formats = {
      {TableFormat::kC, "c", "h", "a C header"},
      {TableFormat::kJson, "json", "json", "JSON"},
      {TableFormat::kCsv, "csv", "csv", "CSV"},
  };
  return formats;
}

const char* TableFormatDescribed(TableFormat format) {
  for (const TableFormatEntry& f : TableFormats()) {
    if (f.format == format) return f.described;
  }
  return "";
}

std::optional<TableFormat> TableFormatNamed(const std::string& name) {
  for (const TableFormatEntry& f : TableFormats()) {
    if (name == f.name) return f.format;
  }
  return std::nullopt;
}

std::optional<TableFormat> TableFormatOfPath(const std::string& path) {
  const std::string extension = common::LowerExtensionOf(path);
  for (const TableFormatEntry& f : TableFormats()) {
    if (extension == f.extension) return f.format;
  }
  return std::nullopt;
}

std::string TableFormatNames() {
  std::vector<std::string> names;
  for (const TableFormatEntry& f : TableFormats()) names.push_back(f.name);
  return Listed(names, "or");
}

std::string TableFormatExtensions() {
  std::vector<std::string> extensions;
  for (const TableFormatEntry& f : TableFormats()) {
    extensions.push_back(std::string(".") + f.extension);
  }
  return Listed(extensions, "or");
}

const char kSignalPrefix[] = "DECSET_SIGNAL_";

ImageBit ImageBitOf(uint64_t position) {
  // Position 47030 is byte 5878, bit 6: mask 0x80 >> 6 = 0x02, swapped mask 1 << 6 = 0x40.
  const unsigned bit = static_cast<unsigned>(position % 8);
  return {position / 8, 0x80u >> bit, 1u << bit};
}

FirmwareTable FirmwareTableOf(const std::string& ebp,
                              const formats::EbpTable& table) {
  FirmwareTable result{ebp, &LayoutOf(table), {}};
  std::vector<std::string> signals;
  for (const formats::EbpEntry& entry : table.entries) {
    result.connections.push_back(
        {&entry, DecoderPairOf(ebp, table, entry), ""});
    signals.push_back(entry.signal);
  }
  // Names are made only once all signals are collected, as a later signal can claim the name that
  // a suffix would have given. The result has the signals' length and order, so index i fits both
  // lists.
  const std::vector<std::string> identifiers = SignalIdentifiers(signals);
  for (size_t i = 0; i < identifiers.size(); ++i) {
    result.connections[i].identifier = identifiers[i];
  }
  return result;
}

std::vector<std::string> SignalIdentifiers(
    const std::vector<std::string>& signals) {
  std::vector<std::string> natural;
  for (const std::string& signal : signals) {
    // The prefix makes a C name of its own: no digit can come first.
    natural.push_back(formats::CName(kSignalPrefix + signal));
  }
  // An empty string marks a signal still without a name; the second pass fills just these.
  std::vector<std::string> identifiers(signals.size());
  std::set<std::string> given;
  // The first of each name keeps it, so that a signal's enumerator does
  // not depend on the names of the record blocks before it.
  for (size_t i = 0; i < natural.size(); ++i) {
    if (given.insert(natural[i]).second) identifiers[i] = natural[i];
  }
  std::map<std::string, int> count;
  for (size_t i = 0; i < natural.size(); ++i) {
    // Counts the holder of the plain name too, so the first duplicate starts at 2.
    const int n = ++count[natural[i]];
    if (!identifiers[i].empty()) continue;
    // With PORT-L1, PORT_L1, PORT_L1_2 and PORT.L1, the third took "_2" in the first pass. The
    // second signal thus moves on to "_3", and the fourth, starting at 3, to "_4".
    for (int k = n;; ++k) {
      const std::string candidate = natural[i] + "_" + std::to_string(k);
      if (given.insert(candidate).second) {
        identifiers[i] = candidate;
        break;
      }
    }
  }
  return identifiers;
}

void WriteTableJson(const FirmwareTable& table, std::ostream& out) {
  JsonWriter json(out);
  json.Object();
  json.Field("ebp", Json(common::ToUtf8(table.ebp)));
  json.Field("device", table.device->name);
  json.Field("image_bits", table.device->total());
  // Rounds up, so that a last partial byte counts: 9 bits would take 2 bytes.
  json.Field("image_bytes", (table.device->total() + 7) / 8);
  json.Key("connections");
  json.Array();
  for (const TableConnection& c : table.connections) {
    json.Value(TableColumns().Json(c));
  }
  json.End();
  json.End();
}

void WriteTableCsv(const FirmwareTable& table, std::ostream& out) {
  // CSV holds the connections alone; the table's name, device and image size appear only in JSON.
  TableColumns().Csv().Write(table.connections, out);
}

}  // namespace decset
