#ifndef DECSET_TABLE_BITS_H_
#define DECSET_TABLE_BITS_H_

// The bits that an .ebp table names, as a bitstream holds them: what show,
// lines, set and map read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "decset/bitstream_input.h"
#include "decset/decoder_lines.h"
#include "decset/problem.h"
#include "decset/shown.h"
#include "decset/structure.h"
#include "formats/ebp_reader.h"
#include "formats/rawbits.h"
#include "xc4000/decoder_bits.h"
#include "xc4000/device.h"

namespace decset {

/// Reads the .ebp table |ebp| ("-" for standard input); a bitstream in its
/// place is refused with a hint that the table comes first, a table past a
/// limit (input_limits.h) as soon as the read passes it.
formats::EbpTable LoadEbp(const std::string& ebp);

/// Ends a command whose bitstream operand |file| turned out to be no
/// bitstream, where it is an .ebp table: a hint at the operands' order.
/// Returns where it is none.
void RefuseTableAsBitstream(const std::string& file);

/// The device the table is for.
const xc4000::Device& LayoutOf(const formats::EbpTable& table);

/// Every record block of the table.
std::vector<const formats::EbpEntry*> All(const formats::EbpTable& table);

/// The positions of both bits of every entry, sorted, each once.
std::vector<uint64_t> PositionsOf(
    const std::vector<const formats::EbpEntry*>& entries);

/// The bit found at |position|, one of the |wanted| positions (as
/// ScanBitstream() gives them).
const formats::BitChar& Found(const std::vector<uint64_t>& wanted,
                              const std::vector<formats::BitChar>& found,
                              uint64_t position);

/// "the table is for the XC4003, |rbt| is an XC4005 bitstream".
std::string OfTheTable(const formats::EbpTable& table, const std::string& rbt,
                       const xc4000::Device& layout);

/// The bitstream must hold together and be of the table's device, and
/// every bit the table names must lie in it; throws a Problem otherwise.
void RequireFit(const std::string& ebp, const formats::EbpTable& table,
                const std::string& rbt, const Structure& s,
                const std::vector<const formats::EbpEntry*>& entries,
                const std::vector<uint64_t>& wanted,
                const std::vector<formats::BitChar>& found);

/// Where a bit stands, as the reports give it: line and column, or in a
/// binary file byte and bit.
struct Where {
  bool binary;
  uint64_t line;
  uint64_t column;
};
Where WhereOf(const formats::BitChar& bit);

/// A file without dummy bits ends the command: |text| for a rawbits file.
[[noreturn]] void RefuseNoDummyBits(const std::string& file, bool text);

/// The connection that the entry's two bits program, when they are a
/// decoder bit pair of |layout|.
std::optional<xc4000::Connection> ConnectionOf(const xc4000::Device& layout,
                                               const formats::EbpEntry& entry);

/// The connection of an entry that must be a decoder bit pair, for set and
/// table; throws a Problem at the entry's line of |ebp| where it is none.
xc4000::Connection DecoderPairOf(const std::string& ebp,
                                 const formats::EbpTable& table,
                                 const formats::EbpEntry& entry);

/// "no record block names the signal 'X'", at |ebp|: a signal of the
/// command line that the table does not know.
Problem UnnamedSignal(const std::string& ebp, const std::string& signal);

/// What show lists, for show, lines and map: the table and each of its
/// connections as the bitstream holds it.
struct ShownTable {
  formats::EbpTable table;
  const xc4000::Device* layout;
  std::vector<ShownConnection> shown;
};
ShownTable LoadShown(const std::string& ebp, const std::string& rbt,
                     const InputChoice& choice);

/// Every signal of |signals| (from --signal) must be named by a record
/// block of |table|; throws a Problem at |ebp| for the first that is not.
void RequireSignals(const formats::EbpTable& table, const std::string& ebp,
                    const std::vector<std::string>& signals);

/// Whether a report takes |entry|: where |signals| names its signal, or
/// names none.
bool Selected(const std::vector<std::string>& signals,
              const formats::EbpEntry& entry);

/// The taps of decoder lines among the connections shown.
std::vector<LineTap> TapsOf(const std::vector<ShownConnection>& shown);

}  // namespace decset

#endif  // DECSET_TABLE_BITS_H_
