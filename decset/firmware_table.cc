#include "decset/firmware_table.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "common/code_page.h"
#include "common/file_name.h"
#include "decset/csv_table.h"
#include "decset/json_writer.h"
#include "decset/problem.h"
#include "decset/settings.h"
#include "decset/table_bits.h"
#include "decset/words.h"
#include "formats/c_array.h"
#include "xc4000/setting.h"

namespace decset {

namespace {

using Json = JsonWriter::Json;

// The drivers whose pairs have names.
constexpr xc4000::Driver kIoDrivers[] = {xc4000::Driver::kIo1,
                                         xc4000::Driver::kIo2};

std::string Upper(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

// The enumerators of the header's fixed names, from the chip's own words.
std::string DriverEnumerator(xc4000::Driver driver) {
  return std::string("DECSET_") + xc4000::DriverName(driver);
}
std::string EdgeEnumerator(xc4000::Edge edge) {
  return "DECSET_" + Upper(xc4000::EdgeWord(edge));
}

// "DECSET_IO1_DONTCARE": the macro of a named pair.
std::string PairMacro(xc4000::Driver driver, xc4000::Setting setting) {
  return DriverEnumerator(driver) + "_" + Upper(SettingWord(setting));
}

std::string Hex2(unsigned value) {
  static const char kDigits[] = "0123456789abcdef";
  return std::string("0x") + kDigits[value >> 4 & 0xf] + kDigits[value & 0xf];
}

// The columns of a text table, each padded to its widest cell. A cell
// wider than any real name's is no measure: padding every row to it would
// make a header of a long name's size times the rows.
std::string Aligned(const std::vector<std::vector<std::string>>& rows,
                    const std::string& indent) {
  constexpr size_t kWidestPadded = 64;
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i].size() <= kWidestPadded) {
        widths[i] = std::max(widths[i], row[i].size());
      }
    }
  }
  std::string text;
  for (const auto& row : rows) {
    text += indent;
    for (size_t i = 0; i < row.size(); ++i) {
      text += row[i];
      if (i + 1 < row.size()) {
        text.append(widths[i] - std::min(widths[i], row[i].size()) + 1, ' ');
      }
    }
    text += '\n';
  }
  return text;
}

// "{5878, DECSET_MASK(0x02, 0x40)}".
std::string BitInitializer(const formats::EbpBit& bit) {
  const ImageBit b = ImageBitOf(bit.position());
  return "{" + std::to_string(b.byte) + ", DECSET_MASK(" + Hex2(b.mask) + ", " +
         Hex2(b.swapped_mask) + ")}";
}

std::string ColumnOf(const xc4000::Connection& k) {
  return std::to_string(k.by_column() ? k.index : 0);
}
std::string RowOf(const xc4000::Connection& k) {
  return std::to_string(k.by_column() ? 0 : k.index);
}

// The pair of a named setting for the connection's driver, "10"; empty for
// a LOG driver.
std::string NamedPair(const TableConnection& c, xc4000::Setting setting) {
  const auto pair = xc4000::PairOf(c.entry->driver, setting);
  return pair ? PairText(*pair) : "";
}

Json BitJson(const formats::EbpBit& bit) {
  const ImageBit b = ImageBitOf(bit.position());
  Json json;
  json["byte"] = b.byte;
  json["mask"] = b.mask;
  json["swapped_mask"] = b.swapped_mask;
  return json;
}

// Each format's name for --to and the extension that names it.
struct TableFormatEntry {
  TableFormat format;
  const char* name;
  const char* extension;
};
constexpr TableFormatEntry kTableFormats[] = {
    {TableFormat::kC, "c", "h"},
    {TableFormat::kJson, "json", "json"},
    {TableFormat::kCsv, "csv", "csv"},
};

}  // namespace

std::optional<TableFormat> TableFormatNamed(const std::string& name) {
  for (const TableFormatEntry& f : kTableFormats) {
    if (name == f.name) return f.format;
  }
  return std::nullopt;
}

std::optional<TableFormat> TableFormatOfPath(const std::string& path) {
  const std::string extension = common::LowerExtensionOf(path);
  for (const TableFormatEntry& f : kTableFormats) {
    if (extension == f.extension) return f.format;
  }
  return std::nullopt;
}

std::string TableFormatNames() {
  std::vector<std::string> names;
  for (const TableFormatEntry& f : kTableFormats) names.push_back(f.name);
  return Listed(names, "or");
}

std::string TableFormatExtensions() {
  std::vector<std::string> extensions;
  for (const TableFormatEntry& f : kTableFormats) {
    extensions.push_back(std::string(".") + f.extension);
  }
  return Listed(extensions, "or");
}

const char kSignalPrefix[] = "DECSET_SIGNAL_";

ImageBit ImageBitOf(uint64_t position) {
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
  std::vector<std::string> identifiers(signals.size());
  std::set<std::string> given;
  // The first of each name keeps it, so that a signal's enumerator does
  // not depend on the names of the record blocks before it.
  for (size_t i = 0; i < natural.size(); ++i) {
    if (given.insert(natural[i]).second) identifiers[i] = natural[i];
  }
  std::map<std::string, int> count;
  for (size_t i = 0; i < natural.size(); ++i) {
    const int n = ++count[natural[i]];
    if (!identifiers[i].empty()) continue;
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

std::string CStringLiteral(const std::string& bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '?') {
      text += "\\?";
    } else if (b < 0x20 || b > 0x7e || b == '"' || b == '\\') {
      // Three digits always: a digit behind the escape stays a character.
      text += '\\';
      text += static_cast<char>('0' + (b >> 6));
      text += static_cast<char>('0' + (b >> 3 & 7));
      text += static_cast<char>('0' + (b & 7));
    } else {
      text += c;
    }
  }
  return text + "\"";
}

std::string CHeader(const FirmwareTable& table, const std::string& header) {
  const xc4000::Device& device = *table.device;
  const std::string bits = std::to_string(device.total());
  const std::string bytes = std::to_string((device.total() + 7) / 8);
  const std::string guard =
      "DECSET_TABLE_" +
      Upper(formats::CName(std::string(common::FileNameOf(header))));
  std::string text;
  text +=
      "/* The fast decoder connections of an .ebp table, for firmware in C\n"
      " * that sets them in an image of the bitstream. Written by decset\n"
      " * table: C99, needing nothing beyond <stdint.h>; C++ takes it too.\n"
      " *\n"
      " * Table:  " +
      (table.ebp == "-"
           ? std::string("standard input")
           : CStringLiteral(std::string(common::FileNameOf(table.ebp)))) +
      "\n * Device: " + device.name + ", whose bitstream is " + bits +
      " bits long\n"
      " * Image:  the binary image that \"decset convert --to bin\" writes,\n"
      " *         " +
      bytes +
      " bytes: the bitstream from its first dummy bit on (the 40\n"
      " *         bits of its header first), the first bit of each byte in\n"
      " *         its most significant bit. A byte's index counts from the\n"
      " *         image's first byte.\n"
      " *\n"
      " * An image whose bytes are bit-swapped, the first bit of each in its\n"
      " * least significant bit as PROM files hold the stream (\"decset\n"
      " * convert --to bin --bit-order lsb\"), has the bits in the same bytes\n"
      " * under other masks: define DECSET_BIT_SWAPPED before including this\n"
      " * file.\n"
      " */\n"
      "#ifndef " +
      guard + "\n#define " + guard +
      "\n"
      "\n"
      "#include <stdint.h>\n"
      "\n"
      "#ifdef __cplusplus\n"
      "extern \"C\" {\n"
      "#endif\n"
      "\n"
      "#define DECSET_DEVICE \"" +
      device.name + "\"\n#define DECSET_IMAGE_BITS " + bits +
      "\n#define DECSET_IMAGE_BYTES " + bytes +
      "\n"
      "\n"
      "/* A bit's mask in its byte: the first in an image of the stream as it\n"
      "   stands, the second in a bit-swapped one. */\n"
      "#ifdef DECSET_BIT_SWAPPED\n"
      "#define DECSET_MASK(msb_first, bit_swapped) (bit_swapped)\n"
      "#else\n"
      "#define DECSET_MASK(msb_first, bit_swapped) (msb_first)\n"
      "#endif\n"
      "\n";
  std::vector<std::string> drivers, edges;
  for (const xc4000::Driver driver : xc4000::kDrivers) {
    drivers.push_back(DriverEnumerator(driver));
  }
  std::string letters;
  for (const xc4000::Edge edge : xc4000::kEdges) {
    edges.push_back(EdgeEnumerator(edge));
    letters +=
        std::string(letters.empty() ? "" : ", ") + xc4000::EdgeLetter(edge);
  }
  auto joined = [](const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
      list += (list.empty() ? "" : ", ") + name;
    }
    return list;
  };
  text += "/* The drivers, and the edges (" + letters + "). */\n" +
          "enum decset_driver { " + joined(drivers) + " };\n" +
          "enum decset_edge { " + joined(edges) + " };\n\n";
  text +=
      "/* A setting as its two bits, bit1 << 1 | bit0; the named settings of\n"
      "   the I/O drivers. A LOG driver's four pairs have no names. */\n"
      "#define DECSET_PAIR(bit1, bit0) (((bit1) << 1) | (bit0))\n";
  std::vector<std::vector<std::string>> pairs;
  for (const xc4000::Driver driver : kIoDrivers) {
    for (const xc4000::Setting setting : xc4000::kNamedSettings) {
      const xc4000::Pair pair = *xc4000::PairOf(driver, setting);
      pairs.push_back({"#define", PairMacro(driver, setting),
                       "DECSET_PAIR(" + std::to_string(pair.bit1) + ", " +
                           std::to_string(pair.bit0) + ")"});
    }
  }
  text += Aligned(pairs, "");
  text +=
      "\n/* The connections, in the table's order. */\nenum decset_signal {\n";
  for (const TableConnection& c : table.connections) {
    text += "  " + c.identifier + ",\n";
  }
  text +=
      "  DECSET_CONNECTIONS\n"
      "};\n"
      "\n"
      "/* One of a connection's two bits: its byte in the image, its mask in\n"
      "   the byte. */\n"
      "struct decset_bit {\n"
      "  uint16_t byte;\n"
      "  uint8_t mask;\n"
      "};\n"
      "\n"
      "struct decset_connection {\n"
      "  const char *signal;   /* as the table names it */\n"
      "  uint8_t driver;       /* enum decset_driver */\n"
      "  uint8_t edge;         /* enum decset_edge */\n"
      "  uint8_t decoder_line; /* 1 to 4 */\n"
      "  uint8_t column;       /* from 1 on the top and bottom edges, else 0 "
      "*/\n"
      "  uint8_t row;          /* from 1 on the right and left edges, else 0 "
      "*/\n"
      "  struct decset_bit bit0;\n"
      "  struct decset_bit bit1;\n"
      "};\n"
      "\n"
      "static const struct decset_connection "
      "decset_connections[DECSET_CONNECTIONS] = {\n";
  std::vector<std::vector<std::string>> rows = {
      {"/* signal", "driver", "edge", "line", "col", "row", "bit0", "bit1 */"}};
  for (const TableConnection& c : table.connections) {
    rows.push_back({"{" + CStringLiteral(c.entry->signal) + ",",
                    DriverEnumerator(c.entry->driver) + ",",
                    EdgeEnumerator(c.connection.edge) + ",",
                    std::to_string(c.connection.line) + ",",
                    ColumnOf(c.connection) + ",", RowOf(c.connection) + ",",
                    BitInitializer(c.entry->bit0) + ",",
                    BitInitializer(c.entry->bit1) + "},"});
  }
  text += Aligned(rows, "  ");
  text +=
      "};\n"
      "\n"
      "/* Sets connection |which| in |image| to |pair|, such as\n"
      "   DECSET_IO1_COMPLEMENT or DECSET_PAIR(0, 1): its bit0 to the pair's\n"
      "   bit 0, its bit1 to the pair's bit 1. */\n"
      "static inline void decset_set(uint8_t *image, enum decset_signal "
      "which,\n"
      "                              unsigned pair) {\n"
      "  const struct decset_connection *c = &decset_connections[which];\n"
      "  if (pair & 1u) {\n"
      "    image[c->bit0.byte] |= c->bit0.mask;\n"
      "  } else {\n"
      "    image[c->bit0.byte] &= (uint8_t)~c->bit0.mask;\n"
      "  }\n"
      "  if (pair & 2u) {\n"
      "    image[c->bit1.byte] |= c->bit1.mask;\n"
      "  } else {\n"
      "    image[c->bit1.byte] &= (uint8_t)~c->bit1.mask;\n"
      "  }\n"
      "}\n"
      "\n"
      "#ifdef __cplusplus\n"
      "}\n"
      "#endif\n"
      "\n"
      "#endif /* " +
      guard + " */\n";
  return text;
}

void WriteTableJson(const FirmwareTable& table, std::ostream& out) {
  JsonWriter json(out);
  json.Object();
  json.Field("ebp", Json(common::ToUtf8(table.ebp)));
  json.Field("device", table.device->name);
  json.Field("image_bits", table.device->total());
  json.Field("image_bytes", (table.device->total() + 7) / 8);
  json.Key("connections");
  json.Array();
  for (const TableConnection& c : table.connections) {
    const xc4000::Connection& k = c.connection;
    Json item;
    item["signal"] = common::Cp437ToUtf8(c.entry->signal);
    item["identifier"] = c.identifier;
    item["driver"] = xc4000::DriverName(c.entry->driver);
    item["edge"] = std::string(1, xc4000::EdgeLetter(k.edge));
    item["decoder_line"] = k.line;
    item["column"] = k.by_column() ? Json(k.index) : Json(nullptr);
    item["row"] = k.by_column() ? Json(nullptr) : Json(k.index);
    item["bit0"] = BitJson(c.entry->bit0);
    item["bit1"] = BitJson(c.entry->bit1);
    if (xc4000::IsIoDriver(c.entry->driver)) {
      Json pairs;
      for (const xc4000::Setting setting : xc4000::kNamedSettings) {
        pairs[SettingWord(setting)] = NamedPair(c, setting);
      }
      item["pairs"] = pairs;
    } else {
      item["pairs"] = nullptr;
    }
    json.Value(item);
  }
  json.End();
  json.End();
}

void WriteTableCsv(const FirmwareTable& table, std::ostream& out) {
  using Row = TableConnection;
  CsvTable<Row> columns;
  columns.Add("signal", [](const Row& c) { return c.entry->signal; });
  columns.Add("identifier", [](const Row& c) { return c.identifier; });
  columns.Add("driver",
              [](const Row& c) { return xc4000::DriverName(c.entry->driver); });
  columns.Add("edge", [](const Row& c) {
    return std::string(1, xc4000::EdgeLetter(c.connection.edge));
  });
  columns.Add("decoder_line",
              [](const Row& c) { return std::to_string(c.connection.line); });
  columns.Add("column", [](const Row& c) {
    return c.connection.by_column() ? std::to_string(c.connection.index) : "";
  });
  columns.Add("row", [](const Row& c) {
    return c.connection.by_column() ? "" : std::to_string(c.connection.index);
  });
  for (const auto& [name, which] :
       {std::pair{"bit0_", &formats::EbpEntry::bit0},
        std::pair{"bit1_", &formats::EbpEntry::bit1}}) {
    const std::string prefix = name;
    const auto bit = which;
    columns.Add(prefix + "byte", [bit](const Row& c) {
      return std::to_string(ImageBitOf((c.entry->*bit).position()).byte);
    });
    columns.Add(prefix + "mask", [bit](const Row& c) {
      return std::to_string(ImageBitOf((c.entry->*bit).position()).mask);
    });
    columns.Add(prefix + "swapped_mask", [bit](const Row& c) {
      return std::to_string(
          ImageBitOf((c.entry->*bit).position()).swapped_mask);
    });
  }
  for (const xc4000::Setting setting : xc4000::kNamedSettings) {
    columns.Add(SettingWord(setting),
                [setting](const Row& c) { return NamedPair(c, setting); });
  }
  columns.Write(table.connections, out);
}

}  // namespace decset
