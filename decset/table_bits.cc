/*
 * Loads an .ebp table and joins it with the bits of a bitstream. LoadShown() takes the whole path:
 * the positions of the entries' bits are collected, one scan picks out those bits, RequireFit()
 * checks that table and bitstream belong together, and each entry then gets its two bits and its
 * setting. The sorted positions and the bits found are parallel lists, matched by index in
 * Found(). The Holds functions look into a file's content to tell which kind of file was given in
 * the wrong place.
 */
#include "decset/table_bits.h"

#include <algorithm>

#include "common/reader_bytes.h"
#include "decset/c_header.h"
#include "decset/firmware_table.h"
#include "decset/input_limits.h"
#include "decset/problem.h"
#include "decset/scan.h"
#include "decset/settings.h"
#include "decset/words.h"
#include "xc4000/bitstream_layout.h"
#include "xc4000/setting.h"

namespace decset {

namespace {

// Whether |file| holds a bitstream: a format found from its content, with
// the dummy bits in it where that is rawbits (an .ebp table is text with
// bit characters too).
bool HoldsBitstream(const std::string& file) {
  // A name of "-" and a file that does not open both count as no bitstream, so NextBlock() falls
  // back to the error it already has.
  if (file == "-") return false;
  int error = 0;
  auto reader = common::TextReader::Open(file, &error);
  if (reader == nullptr) return false;
  const formats::Detected found = formats::DetectFileFormat(*reader, false);
  if (!found.format) return false;
  if (*found.format != formats::FileFormat::kRbt) return true;
  // The detection has read from this reader; the search for the dummy bits has to begin at the
  // file's start again.
  reader->Rewind();
  return formats::FindDummyBits(*reader, formats::kDummyBitsSearchLimit) ==
         formats::DummySearch::kFound;
}

// Whether |file| reads as an .ebp table, of any size: its blocks are
// looked at one by one, none of them held.
bool HoldsTable(const std::string& file) {
  if (file == "-") return false;
  int error = 0;
  auto reader = common::TextReader::Open(file, &error);
  if (reader == nullptr) return false;
  try {
    formats::EbpReader blocks(*reader, file);
    formats::EbpEntry entry;
    // The reading itself is the test: a malformed block, however late in the file, throws
    // FormatError and makes the answer false.
    while (blocks.Next(&entry)) {
    }
    return true;
  } catch (const formats::FormatError&) {
    return false;
  }
}

// Whether |file| is the C header that table writes, given for the table
// it was made of.
bool HoldsCHeader(const std::string& file) {
  if (file == "-") return false;
  int error = 0;
  auto reader = common::TextReader::Open(file, &error);
  return reader != nullptr && IsCHeader(common::PeekRaw(*reader));
}

// The next record block of the table |ebp|, as EbpReader::Next().
bool NextBlock(formats::EbpReader& blocks, const std::string& ebp,
               formats::EbpEntry* entry) {
  // The file is looked at again only after a block failed to parse, so a good table pays nothing
  // for it. Where neither guess holds, the parser's own error goes on unchanged.
  try {
    return blocks.Next(entry);
  } catch (const formats::FormatError&) {
    if (HoldsCHeader(ebp)) {
      throw Problem(Place{ebp},
                    "the C header that decset table writes, not the .ebp "
                    "table it is made of");
    }
    // Operands in the wrong order: the bitstream first.
    if (HoldsBitstream(ebp)) {
      throw Problem(Place{ebp},
                    "a bitstream where the table goes: the first operand is "
                    "the .ebp table that talven wrote");
    }
    throw;
  }
}

}  // namespace

formats::EbpTable LoadEbp(const std::string& ebp) {
  auto reader = OpenInput(ebp);
  RefuseUtf16(ebp, *reader);
  // The table is held whole, so only up to the limits: the read stops as
  // soon as it passes one.
  formats::EbpReader blocks(*reader, ebp);
  formats::EbpTable table;
  formats::EbpEntry entry;
  size_t names = 0;
  while (NextBlock(blocks, ebp, &entry)) {
    // Tested before the block is added: a table of exactly kRecordBlockLimit blocks loads, and the
    // next block is refused.
    if (table.entries.size() == kRecordBlockLimit) {
      throw PastLimit(ebp, Limit::kRecordBlocks);
    }
    // Counted before the entry is moved into the table, as its strings can't be relied on
    // afterwards. The sum runs over all blocks, so many short names can pass the limit too.
    names += entry.signal.size() + entry.label.size();
    if (names > kTableNameLimit) throw PastLimit(ebp, Limit::kTableNames);
    table.entries.push_back(std::move(entry));
  }
  table.device = blocks.device();
  return table;
}

// Returns quietly when |file| is no table, which leaves the caller to report its own error.
void RefuseTableAsBitstream(const std::string& file) {
  if (HoldsTable(file)) {
    throw Problem(Place{file},
                  "an .ebp table where a bitstream goes: the table comes "
                  "first, the bitstream after it");
  }
}

// The table's device must be one that FindDevice() knows, since the result is dereferenced.
// RequireFit() compares the returned object by address, not by name.
const xc4000::Device& LayoutOf(const formats::EbpTable& table) {
  return *xc4000::FindDevice(table.device);
}

// The positions of both bits of each entry, ascending and each once: entries with the bits 90 and
// 40, and 40 and 75, give 40, 75, 90. Found() needs this order for its binary search.
std::vector<uint64_t> PositionsOf(
    const std::vector<const formats::EbpEntry*>& entries) {
  std::vector<uint64_t> positions;
  for (const formats::EbpEntry* entry : entries) {
    positions.push_back(entry->bit0.position());
    positions.push_back(entry->bit1.position());
  }
  std::sort(positions.begin(), positions.end());
  // unique() drops only equal neighbours, so the sort has to come first.
  positions.erase(std::unique(positions.begin(), positions.end()),
                  positions.end());
  return positions;
}

// |found| holds at each index the bit for the position at that index of |wanted|: with 40, 75, 90
// wanted, position 75 gives found[1]. |position| must be one of |wanted|; another would give a
// wrong bit or an index past the end.
const formats::BitChar& Found(const std::vector<uint64_t>& wanted,
                              const std::vector<formats::BitChar>& found,
                              uint64_t position) {
  return found[std::lower_bound(wanted.begin(), wanted.end(), position) -
               wanted.begin()];
}

std::string OfTheTable(const formats::EbpTable& table, const std::string& rbt,
                       const xc4000::Device& layout) {
  return "the table is for the " + table.device + ", " + rbt + " is an " +
         layout.name + " bitstream";
}

void RequireFit(const std::string& ebp, const formats::EbpTable& table,
                const std::string& rbt, const Structure& s,
                const std::vector<const formats::EbpEntry*>& entries,
                const std::vector<uint64_t>& wanted,
                const std::vector<formats::BitChar>& found) {
  // First of the checks, because the later ones read through |s.layout|, which is nullptr when the
  // file has no dummy bits.
  if (!s.ok()) throw Problem(s.fault->place, s.fault->text);
  if (!s.layout->has_decoder_tables()) {
    std::vector<std::string> tables;
    for (const xc4000::Device* device : xc4000::kDevices) {
      if (device->has_decoder_tables()) {
        tables.push_back(std::string("the ") + device->name);
      }
    }
    throw Problem(Place{rbt}, std::string("an ") + s.layout->name +
                                  " bitstream: decset has decoder tables for " +
                                  Listed(tables, "and") + " only");
  }
  if (s.layout != &LayoutOf(table)) {
    throw Problem(Place{ebp}, OfTheTable(table, rbt, *s.layout));
  }
  for (const formats::EbpEntry* entry : entries) {
    for (const formats::EbpBit* bit : {&entry->bit0, &entry->bit1}) {
      // A wanted bit that the scan did not reach is marked by kNotFound as its position. The fault
      // is placed at the table's line for that bit, not in the bitstream.
      if (Found(wanted, found, bit->position()).position == kNotFound) {
        throw Problem(Place{ebp, bit->line},
                      "bit " + std::to_string(bit->position()) +
                          " lies beyond the bitstream of " +
                          std::to_string(s.bits) + " bits");
      }
    }
  }
}

// A negative |file_bit| marks a bit read from text, placed by line and column. Otherwise the same
// two fields carry the offset and the bit's number there: offset 120 with file_bit 3 gives {true,
// 120, 3}.
Where WhereOf(const formats::BitChar& bit) {
  if (bit.file_bit < 0) return {false, bit.line, bit.column};
  return {true, bit.offset, static_cast<uint64_t>(bit.file_bit)};
}

namespace {

ShownBit Shown(const xc4000::Device& layout, const formats::BitChar& bit) {
  const Where where = WhereOf(bit);
  return {bit.position, xc4000::FrameOf(layout, bit.position),
          where.line,   where.column,
          bit.value,    where.binary};
}

}  // namespace

[[noreturn]] void RefuseNoDummyBits(const std::string& file, bool text) {
  const Structure none = NoDummyBits(file, text);
  throw Problem(none.fault->place, none.fault->text);
}

// The pointers lead into |table|, which must outlive them and keep its entries in place.
std::vector<const formats::EbpEntry*> All(const formats::EbpTable& table) {
  std::vector<const formats::EbpEntry*> entries;
  entries.reserve(table.entries.size());
  for (const formats::EbpEntry& entry : table.entries)
    entries.push_back(&entry);
  return entries;
}

// nullopt when the entry's two bits make no connection of the layout. DecoderPairOf() turns that
// into a Problem, while LoadShown() keeps the entry and TapsOf() leaves it out.
std::optional<xc4000::Connection> ConnectionOf(const xc4000::Device& layout,
                                               const formats::EbpEntry& entry) {
  return xc4000::FindConnection(layout, entry.driver, entry.bit0.position(),
                                entry.bit1.position());
}

xc4000::Connection DecoderPairOf(const std::string& ebp,
                                 const formats::EbpTable& table,
                                 const formats::EbpEntry& entry) {
  const auto connection = ConnectionOf(LayoutOf(table), entry);
  if (!connection) {
    throw Problem(Place{ebp, entry.bit0.line},
                  "the bits of " + entry.signal +
                      " are not a decoder bit pair of the " + table.device);
  }
  return *connection;
}

Problem UnnamedSignal(const std::string& ebp, const std::string& signal) {
  return Problem(Place{ebp},
                 "no record block names the signal '" + signal + "'");
}

ShownTable LoadShown(const std::string& ebp, const std::string& rbt,
                     const InputChoice& choice) {
  // The table moves into the result first, since each ShownConnection points to an entry in it.
  ShownTable result{LoadEbp(ebp), nullptr, {}};
  const formats::EbpTable& table = result.table;
  result.layout = &LayoutOf(table);
  const std::vector<uint64_t> wanted = PositionsOf(All(table));
  std::vector<formats::BitChar> found;
  BitstreamInput input(rbt, choice);
  const Structure s = ScanBitstream(input, nullptr, wanted, &found);
  // Has to come before the loop below, which takes each bit from Found() without asking whether
  // the scan reached it.
  RequireFit(ebp, table, rbt, s, All(table), wanted, found);
  result.shown.reserve(table.entries.size());
  for (const formats::EbpEntry& entry : table.entries) {
    ShownConnection c{
        &entry, ConnectionOf(*result.layout, entry),
        Shown(*result.layout, Found(wanted, found, entry.bit0.position())),
        Shown(*result.layout, Found(wanted, found, entry.bit1.position())),
        Setting::kUndefined};
    // Set after the struct is made, because pair() reads the bits stored in it; kUndefined only
    // holds the place until then.
    c.setting = xc4000::SettingOf(entry.driver, c.pair());
    result.shown.push_back(c);
  }
  return result;
}

// Throws for the first signal that no entry carries; an empty list passes.
void RequireSignals(const formats::EbpTable& table, const std::string& ebp,
                    const std::vector<std::string>& signals) {
  for (const std::string& signal : signals) {
    const bool named = std::any_of(
        table.entries.begin(), table.entries.end(),
        [&](const formats::EbpEntry& entry) { return entry.signal == signal; });
    if (!named) throw UnnamedSignal(ebp, signal);
  }
}

// An empty list selects each entry. A misspelt signal merely selects nothing here;
// RequireSignals() is what reports it.
bool Selected(const std::vector<std::string>& signals,
              const formats::EbpEntry& entry) {
  return signals.empty() || std::find(signals.begin(), signals.end(),
                                      entry.signal) != signals.end();
}

// Entries without a connection are skipped, so the indexes of the taps need not match those of
// |shown|. The values go in as bit1, then bit0: bit1 = 1 and bit0 = 0 give {1, 0}.
std::vector<LineTap> TapsOf(const std::vector<ShownConnection>& shown) {
  std::vector<LineTap> taps;
  for (const ShownConnection& c : shown) {
    if (c.connection) {
      taps.push_back({c.entry, *c.connection, {c.bit1.value, c.bit0.value}});
    }
  }
  return taps;
}

}  // namespace decset
