#ifndef DECSET_FIRMWARE_TABLE_H_
#define DECSET_FIRMWARE_TABLE_H_

// The table that C firmware patches an image with: every connection of an
// .ebp table with the bytes and masks of its two bits in the binary image,
// as JSON or CSV here, as a C header in c_header.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ebp_reader.h"
#include "xc4000/decoder_bits.h"
#include "xc4000/device.h"

namespace decset {

/// What the table is written as.
enum class TableFormat { kC, kJson, kCsv };

/// A format of the table: its name for --to, the extension that names it
/// in OUT, and how a message speaks of it.
struct TableFormatEntry {
  TableFormat format;
  const char* name;
  const char* extension;
  const char* described;
};
/// Every format of the table, the one list that --to, the output's name,
/// help and --describe are made from.
const std::vector<TableFormatEntry>& TableFormats();
/// How a message speaks of |format|: "a C header", "JSON", "CSV".
const char* TableFormatDescribed(TableFormat format);

/// The format of --to's name: "c", "json" or "csv".
std::optional<TableFormat> TableFormatNamed(const std::string& name);
/// The format that |path|'s extension names (.h, .json, .csv, any case).
std::optional<TableFormat> TableFormatOfPath(const std::string& path);
/// "c, json or csv" and ".h, .json or .csv", for messages and help.
std::string TableFormatNames();
std::string TableFormatExtensions();

/// One of a connection's bits in the binary image that convert --to bin
/// writes: the byte, and the bit's mask in it for each bit order.
struct ImageBit {
  uint64_t byte;
  unsigned mask;          ///< the stream's first bit in the most significant
  unsigned swapped_mask;  ///< bit-swapped: the first bit in the least
};
ImageBit ImageBitOf(uint64_t position);

/// A record block of the table with the connection it programs and the
/// name of its enumerator in the header.
struct TableConnection {
  const formats::EbpEntry* entry;
  xc4000::Connection connection;
  std::string identifier;
};

struct FirmwareTable {
  std::string ebp;  ///< the table's name as given ("-": standard input)
  const xc4000::Device* device;
  std::vector<TableConnection> connections;
};

/// The connections of |table|, read from |ebp|, in its order. Throws a
/// Problem naming the line of a record block that is no decoder bit pair.
FirmwareTable FirmwareTableOf(const std::string& ebp,
                              const formats::EbpTable& table);

/// The header's enumerators of the |signals|, one each in their order:
/// kSignalPrefix and the signal made a C name (formats::CName). Where
/// several give one name, the first keeps it and each later one gets
/// "_2", "_3", ... (its count among them), past any name already given.
extern const char kSignalPrefix[];
std::vector<std::string> SignalIdentifiers(
    const std::vector<std::string>& signals);

/// The same table for scripts: names read as code page 437 and written as
/// UTF-8 in JSON, as the table holds them in CSV.
void WriteTableJson(const FirmwareTable& table, std::ostream& out);
void WriteTableCsv(const FirmwareTable& table, std::ostream& out);

}  // namespace decset

#endif  // DECSET_FIRMWARE_TABLE_H_
