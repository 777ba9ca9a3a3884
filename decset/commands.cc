#include "decset/commands.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "common/console.h"
#include "common/failure.h"
#include "common/output_sequence.h"
#include "decset/connections.h"
#include "decset/ebp_table.h"
#include "decset/map.h"
#include "decset/problem.h"
#include "decset/rawbits_positions.h"
#include "decset/scan.h"
#include "decset/settings.h"

namespace decset {

namespace {

EbpTable LoadEbp(const std::string& ebp) {
  auto reader = OpenInput(ebp);
  return ReadEbp(*reader, ebp);
}

const Layout& LayoutOf(const EbpTable& table) {
  return *FindLayout(table.device);
}

// The positions of both bits of every entry, sorted, each once.
std::vector<uint64_t> PositionsOf(const std::vector<const EbpEntry*>& entries) {
  std::vector<uint64_t> positions;
  for (const EbpEntry* entry : entries) {
    positions.push_back(entry->bit0.position());
    positions.push_back(entry->bit1.position());
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()),
                  positions.end());
  return positions;
}

const BitChar& Found(const std::vector<uint64_t>& wanted,
                     const std::vector<BitChar>& found, uint64_t position) {
  return found[std::lower_bound(wanted.begin(), wanted.end(), position) -
               wanted.begin()];
}

// The bitstream must hold together and be of the table's device, and every
// bit the table names must lie in it.
void RequireFit(const std::string& ebp, const EbpTable& table,
                const std::string& rbt, const Structure& s,
                const std::vector<const EbpEntry*>& entries,
                const std::vector<uint64_t>& wanted,
                const std::vector<BitChar>& found) {
  if (!s.ok()) throw Problem(s.fault_place, s.fault);
  if (s.layout != &LayoutOf(table)) {
    throw Problem(Place{ebp}, "the table is for the " + table.device + ", " +
                                  rbt + " is an " + s.layout->name() +
                                  " bitstream");
  }
  for (const EbpEntry* entry : entries) {
    for (const EbpBit* bit : {&entry->bit0, &entry->bit1}) {
      if (Found(wanted, found, bit->position()).position == kNotFound) {
        throw Problem(Place{ebp, bit->line},
                      "bit " + std::to_string(bit->position()) +
                          " lies beyond the bitstream of " +
                          std::to_string(s.bits) + " bits");
      }
    }
  }
}

ShownBit Shown(const Layout& layout, const BitChar& bit) {
  return {bit.position, FrameOf(layout, bit.position), bit.line, bit.column,
          bit.value};
}

std::vector<const EbpEntry*> All(const EbpTable& table) {
  std::vector<const EbpEntry*> entries;
  for (const EbpEntry& entry : table.entries) entries.push_back(&entry);
  return entries;
}

std::optional<Connection> ConnectionOf(const Layout& layout,
                                       const EbpEntry& entry) {
  return FindConnection(*layout.device, entry.nio, entry.bit0.position(),
                        entry.bit1.position());
}

// What show lists, for show and for map.
struct ShownTable {
  EbpTable table;
  const Layout* layout;
  std::vector<ShownConnection> shown;
};

ShownTable LoadShown(const std::string& ebp, const std::string& rbt) {
  ShownTable result{LoadEbp(ebp), nullptr, {}};
  const EbpTable& table = result.table;
  result.layout = &LayoutOf(table);
  const std::vector<const EbpEntry*> entries = All(table);
  const std::vector<uint64_t> wanted = PositionsOf(entries);
  std::vector<BitChar> found;
  const Structure s = ScanRawbits(rbt, nullptr, wanted, &found);
  RequireFit(ebp, table, rbt, s, entries, wanted, found);
  for (const EbpEntry* entry : entries) {
    ShownConnection c{
        entry, ConnectionOf(*result.layout, *entry),
        Shown(*result.layout, Found(wanted, found, entry->bit0.position())),
        Shown(*result.layout, Found(wanted, found, entry->bit1.position())),
        std::nullopt};
    c.setting = SettingName(entry->nio, {c.bit1.value, c.bit0.value});
    result.shown.push_back(c);
  }
  return result;
}

// The output of set or map: replaced whole, never one of the inputs.
std::unique_ptr<common::OutputFile> CreateOutput(
    const std::string& out, const std::vector<std::string>& inputs) {
  common::StdConsole console;  // never asked: the output is replaced unasked
  try {
    return common::CreateOutput(
        console, out, inputs, common::Replace::kUnasked,
        {"decset: %s: the output is one of the input files",
         "decset: %s: cannot create this file"});
  } catch (const common::Failure& failure) {
    throw Problem(failure.text());
  }
}

void Commit(common::OutputFile& file, const std::string& out) {
  if (!file.Commit()) {
    throw Problem(Place{out}, "cannot write this file (disk full?)");
  }
}

}  // namespace

int Check(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<BitChar> none;
  const Structure s = ScanRawbits(options.rbt, options.device, {}, &none);
  WriteCheck(options.rbt, s, options.format, out);
  if (s.ok()) return 0;
  err << Located(s.fault_place, s.fault) << "\n";
  return 1;
}

int Show(const ShowOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt);
  WriteShow(options.ebp, options.rbt, *t.layout, t.shown, options.format, out);
  return 0;
}

int Map(const MapOptions& options, std::ostream&, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt);
  const std::string svg =
      DecoderMap(*t.layout, t.shown,
                 {options.title, options.ebp, options.rbt, options.date});
  auto file = CreateOutput(options.out, {options.ebp, options.rbt});
  file->Write(svg.data(), svg.size());
  Commit(*file, options.out);
  return 0;
}

int Set(const SetOptions& options, std::ostream& out, std::ostream& err) {
  const EbpTable table = LoadEbp(options.ebp);
  const Layout& layout = LayoutOf(table);
  // Each named signal, in every record block that names it.
  std::vector<const EbpEntry*> entries;
  std::vector<Pair> pairs;
  for (const std::string& assignment : options.assignments) {
    const size_t equals = assignment.rfind('=');
    if (equals == std::string::npos || equals == 0) {
      throw Problem("decset: '" + assignment + "' is no SIGNAL=SETTING");
    }
    const std::string signal = assignment.substr(0, equals);
    const std::string setting = assignment.substr(equals + 1);
    bool named = false;
    for (const EbpEntry& entry : table.entries) {
      if (entry.signal != signal) continue;
      named = true;
      if (!ConnectionOf(layout, entry)) {
        throw Problem(Place{options.ebp, entry.bit0.line},
                      "the bits of " + signal +
                          " are not a decoder bit pair "
                          "of the " +
                          table.device);
      }
      entries.push_back(&entry);
      pairs.push_back(ParseSetting(setting, entry.nio));
    }
    if (!named) {
      throw Problem(Place{options.ebp},
                    "no record block names the signal '" + signal + "'");
    }
  }

  const std::vector<uint64_t> wanted = PositionsOf(entries);
  std::vector<BitChar> found;
  const Structure s = ScanRawbits(options.rbt, nullptr, wanted, &found);
  RequireFit(options.ebp, table, options.rbt, s, entries, wanted, found);
  if (!s.constant_check()) {
    const std::string varying =
        std::to_string(s.frames_with_other_check) +
        " frames carry another error-check field than " + s.error_check +
        " (a CRC), which a changed bit would need recomputed";
    if (!options.force) {
      throw Problem(Place{options.rbt},
                    varying + "; --force writes the copy all the same");
    }
    err << Located(Place{options.rbt}, "warning: " + varying) << "\n";
  }

  // The characters to change, by their offset in the file.
  std::map<uint64_t, char> patches;
  for (size_t i = 0; i < entries.size(); ++i) {
    patches[Found(wanted, found, entries[i]->bit1.position()).offset] =
        static_cast<char>('0' + pairs[i].bit1);
    patches[Found(wanted, found, entries[i]->bit0.position()).offset] =
        static_cast<char>('0' + pairs[i].bit0);
  }

  auto file = CreateOutput(options.out, {options.ebp, options.rbt});
  std::FILE* in = std::fopen(options.rbt.c_str(), "rb");
  if (in == nullptr) throw Problem(Place{options.rbt}, "cannot open this file");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(in, std::fclose);
  std::vector<char> block(1 << 16);
  uint64_t start = 0;
  auto patch = patches.begin();
  for (;;) {
    const size_t got = std::fread(block.data(), 1, block.size(), in);
    if (got == 0) break;
    for (; patch != patches.end() && patch->first < start + got; ++patch) {
      block[patch->first - start] = patch->second;
    }
    if (!file->Write(block.data(), got)) break;
    start += got;
  }
  if (std::ferror(in))
    throw Problem(Place{options.rbt}, "cannot read this file");
  Commit(*file, options.out);

  for (size_t i = 0; i < entries.size(); ++i) {
    const EbpEntry& entry = *entries[i];
    const Pair old{Found(wanted, found, entry.bit1.position()).value,
                   Found(wanted, found, entry.bit0.position()).value};
    auto text = [&](const Pair& pair) {
      const auto name = SettingName(entry.nio, pair);
      return PairText(pair) + (name ? " " + *name : "");
    };
    out << entry.signal << " (" << DriverName(entry.nio) << "): " << text(old)
        << " -> " << text(pairs[i]) << "\n";
  }
  return 0;
}

int Diff(const DiffOptions& options, std::ostream& out, std::ostream&) {
  EbpTable table;
  const Layout* layout = nullptr;
  if (!options.ebp.empty()) {
    table = LoadEbp(options.ebp);
    layout = &LayoutOf(table);
  } else {
    std::vector<BitChar> none;
    layout = ScanRawbits(options.a, nullptr, {}, &none).layout;
  }
  // The record block and bit of each position the table names.
  std::map<uint64_t, std::pair<const EbpEntry*, int>> owners;
  for (const EbpEntry& entry : table.entries) {
    owners[entry.bit0.position()] = {&entry, 0};
    owners[entry.bit1.position()] = {&entry, 1};
  }
  auto reader_a = OpenInput(options.a);
  auto reader_b = OpenInput(options.b);
  RawbitsPositions a(*reader_a);
  RawbitsPositions b(*reader_b);
  if (!a.FindDummyBits()) {
    throw Problem(Place{options.a},
                  "no dummy bits (eight 1 characters in a row)");
  }
  if (!b.FindDummyBits()) {
    throw Problem(Place{options.b},
                  "no dummy bits (eight 1 characters in a row)");
  }
  std::vector<Difference> differences;
  std::map<uint64_t, std::pair<int, int>> values;  // of the table's bits
  BitChar bit_a, bit_b;
  bool more_a = a.Next(&bit_a);
  bool more_b = b.Next(&bit_b);
  while (more_a || more_b) {
    const uint64_t position = more_a ? bit_a.position : bit_b.position;
    const int va = more_a ? bit_a.value : -1;
    const int vb = more_b ? bit_b.value : -1;
    auto owner = owners.find(position);
    if (owner != owners.end()) values[position] = {va, vb};
    if (va != vb) {
      Difference d;
      d.position = position;
      d.frame = FrameOf(*layout, position);
      d.a = va;
      d.b = vb;
      if (more_a)
        std::tie(d.a_line, d.a_column) = std::tie(bit_a.line, bit_a.column);
      if (more_b)
        std::tie(d.b_line, d.b_column) = std::tie(bit_b.line, bit_b.column);
      if (owner != owners.end()) {
        d.entry = owner->second.first;
        d.which = owner->second.second;
      }
      differences.push_back(d);
    }
    if (more_a) more_a = a.Next(&bit_a);
    if (more_b) more_b = b.Next(&bit_b);
  }
  for (Difference& d : differences) {
    if (d.entry == nullptr) continue;
    const auto v0 = values[d.entry->bit0.position()];
    const auto v1 = values[d.entry->bit1.position()];
    if (v0.first >= 0 && v1.first >= 0) {
      d.a_setting = SettingName(d.entry->nio, {v1.first, v0.first});
    }
    if (v0.second >= 0 && v1.second >= 0) {
      d.b_setting = SettingName(d.entry->nio, {v1.second, v0.second});
    }
  }
  WriteDiff(options.a, options.b, differences, options.format, out);
  return differences.empty() ? 0 : 2;
}

}  // namespace decset
