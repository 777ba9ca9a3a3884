/*
 * Compares two bitstreams bit by bit and reports where they differ. Each file is read through a
 * DiffSide, which hides whether it is text or a binary image and feeds every bit to a structure
 * check. Diff steps both sides together, then drains the longer one, and only then asks for the
 * structures, pairs up the table's bits and compares decoder lines. The values of the bits that
 * the table names are gathered on the way, since both halves of a pair are needed even if one is
 * equal. The result goes to WriteDiff or, as a settings file, to WriteSettingsPatch.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/decoder_lines.h"
#include "decset/input_limits.h"
#include "decset/problem.h"
#include "decset/report.h"
#include "decset/scan.h"
#include "decset/settings_file.h"
#include "decset/table_bits.h"
#include "formats/image_bits.h"
#include "formats/rawbits.h"
#include "xc4000/setting.h"

namespace decset {

namespace {

// One of the two bitstreams that diff reads, bit by bit.
class DiffSide {
 public:
  // Leaves the side standing on its first bit, so a caller looks at more() and bit() before it
  // calls Advance().
  DiffSide(const std::string& file, const InputChoice& choice)
      : file_(file), input_(file, choice), check_(file, nullptr) {
    bool found = false;
    // Exactly one of raw_ and image_ is filled, and Advance() chooses by raw_. Both are made from
    // input_, which is therefore declared before them.
    if (common::TextReader* reader = input_.reader()) {
      found = FindDummyBits(raw_.emplace(*reader), file);
    } else {
      found = image_.emplace(*input_.image(), file_, input_.order())
                  .FindDummyBits();
    }
    if (!found) RefuseNoDummyBits(file, input_.reader() != nullptr);
    Advance();
  }

  // bit() holds a bit of the file only while this is true.
  bool more() const { return more_; }
  const formats::BitChar& bit() const { return bit_; }
  // Reads the next bit and passes it to the structure check. At the end last_ stays at the last
  // bit that was read, which gives Finish() its place.
  void Advance() {
    more_ = raw_ ? raw_->Next(&bit_) : image_->Next(&bit_);
    if (more_) {
      check_.Add(bit_);
      last_ = formats::PlaceOf(file_, bit_);
    }
  }
  // To be called once the side is read to its end; before that the check has seen only part of the
  // bits.
  Structure Finish() { return check_.Finish(last_); }

 private:
  std::string file_;
  BitstreamInput input_;
  std::optional<formats::RawbitsPositions> raw_;
  std::optional<formats::ImageBits> image_;
  StructureCheck check_;
  formats::BitChar bit_;
  bool more_ = false;
  Place last_;
};

// The values in A and B of the bits that the table names, by position.
using TableValues = std::map<uint64_t, std::pair<int, int>>;

// The pairs of |entry| in A and in B; none where a bit lies beyond the
// shorter bitstream.
std::optional<std::pair<Pair, Pair>> PairsOf(const TableValues& values,
                                             const formats::EbpEntry& entry) {
  // Each stored value is {in A, in B}, and a Pair is {bit1, bit0}. With bit0 stored as {1, 0} and
  // bit1 as {0, 0}, the result is {0, 1} for A and {0, 0} for B.
  const auto v0 = values.find(entry.bit0.position());
  const auto v1 = values.find(entry.bit1.position());
  if (v0 == values.end() || v1 == values.end()) return std::nullopt;
  return std::pair{Pair{v1->second.first, v0->second.first},
                   Pair{v1->second.second, v0->second.second}};
}

// The settings of B where they differ from A's: every record block of a
// signal one of whose blocks differs, with B's pair, so that set applies
// them to A.
void WriteSettingsPatch(const DiffOptions& options,
                        const formats::EbpTable& table,
                        const xc4000::Device& layout, const TableValues& values,
                        std::ostream& out) {
  // Whether a signal changed is known only after its last record block, so all blocks are
  // collected first and those of unchanged signals are dropped afterwards. If a signal has two
  // blocks and only the second differs, both stay.
  std::set<std::string> changed;
  std::vector<SettingLine> patch;
  for (const formats::EbpEntry& entry : table.entries) {
    const auto pairs = PairsOf(values, entry);
    // This refuses the whole patch, even if the signal's other blocks are equal in A and B. It
    // comes before the settings file is begun, so no partial one is written.
    if (!pairs) {
      throw Problem(Place{options.ebp, entry.bit0.line},
                    "the bits of " + entry.signal +
                        " lie beyond the shorter bitstream: a settings file "
                        "needs them in both");
    }
    if (pairs->first != pairs->second) changed.insert(entry.signal);
    patch.push_back(
        {&entry, ConnectionOf(layout, entry).has_value(), pairs->second});
  }
  // remove_if keeps the order of the lines that stay, so the patch follows the table's order.
  patch.erase(std::remove_if(patch.begin(), patch.end(),
                             [&](const SettingLine& line) {
                               return changed.count(line.entry->signal) == 0;
                             }),
              patch.end());
  WriteSettingsFile(
      options.ebp,
      {"the decoder settings of the second bitstream where they differ from "
       "the first's, as decset set --settings takes them",
       "table      " + SettingsHeadingName(options.ebp),
       "from       " + SettingsHeadingName(options.a),
       "to         " + SettingsHeadingName(options.b),
       std::string("device     ") + layout.name},
      patch, out);
}

}  // namespace

// Returns 0 if the bitstreams are equal and 2 if a bit differs or one is longer, whatever the
// report format. Input that cannot be compared ends in a thrown Problem.
int Diff(const DiffOptions& options, std::ostream& out, std::ostream&) {
  if (options.format == Format::kSettings && options.ebp.empty()) {
    throw Problem(
        "diff --format settings needs the .ebp table: decset diff FILE.ebp A "
        "B --format settings");
  }
  // Without a table this stays empty, and the loops over its entries below do nothing.
  formats::EbpTable table;
  if (!options.ebp.empty()) table = LoadEbp(options.ebp);
  // The record block and bit of each position the table names, and the
  // values of those bits in A and B.
  std::map<uint64_t, std::pair<const formats::EbpEntry*, int>> owners;
  // The map, and later the differences, hold pointers into table.entries, so the table must not
  // change from here on. Should two entries name one position, the later one owns it.
  for (const formats::EbpEntry& entry : table.entries) {
    owners[entry.bit0.position()] = {&entry, 0};
    owners[entry.bit1.position()] = {&entry, 1};
  }
  TableValues values;

  DiffReport report;
  report.a = options.a;
  report.b = options.b;
  DiffSide a(options.a, options.input);
  DiffSide b(options.b, options.input);
  // Bits are paired by their order in the files, and A's position stands for both.
  for (; a.more() && b.more(); a.Advance(), b.Advance()) {
    const formats::BitChar& x = a.bit();
    const formats::BitChar& y = b.bit();
    const auto owner = owners.find(x.position);
    // This must come before equal bits are skipped: if only bit0 of a block differs, PairsOf still
    // needs the value of bit1.
    if (owner != owners.end()) values[x.position] = {x.value, y.value};
    if (x.value == y.value) continue;
    // Every difference is held until the report is written.
    if (report.differences.size() == kDifferenceLimit) {
      throw PastLimit(options.b, Limit::kDifferences);
    }
    Difference d;
    d.position = x.position;
    d.a = x.value;
    d.b = y.value;
    const Where a_where = WhereOf(x);
    const Where b_where = WhereOf(y);
    d.a_binary = a_where.binary;
    d.a_line = a_where.line;
    d.a_column = a_where.column;
    d.b_binary = b_where.binary;
    d.b_line = b_where.line;
    d.b_column = b_where.column;
    if (owner != owners.end()) {
      d.entry = owner->second.first;
      d.which = owner->second.second;
    }
    report.differences.push_back(d);
  }
  // What only the longer one holds is counted, and still checked.
  for (DiffSide* longer : {&a, &b}) {
    if (!longer->more()) continue;
    DiffRest rest;
    rest.in_a = longer == &a;
    rest.from = longer->bit().position;
    for (; longer->more(); longer->Advance()) ++rest.positions;
    report.rest = rest;
  }

  // Both sides are at their end now, as Finish() needs.
  const Structure sa = a.Finish();
  const Structure sb = b.Finish();
  if (!options.ebp.empty()) {
    // The table decides the device, and each bitstream must match it. Layouts are compared by
    // address, not by content.
    report.layout = &LayoutOf(table);
    for (const auto* side : {&sa, &sb}) {
      if (side->layout != report.layout) {
        throw Problem(Place{options.ebp},
                      OfTheTable(table, side == &sa ? options.a : options.b,
                                 *side->layout));
      }
    }
  } else {
    // With no table to decide, the two bitstreams must agree with each other.
    if (sa.layout != sb.layout) {
      throw Problem(options.a + " is an " + sa.layout->name + " bitstream, " +
                    options.b + " an " + sb.layout->name + " bitstream");
    }
    report.layout = sa.layout;
  }

  // The terms of the decoder lines whose taps differ, before and after.
  std::vector<LineTap> taps_a, taps_b;
  for (const formats::EbpEntry& entry : table.entries) {
    const auto pairs = PairsOf(values, entry);
    const auto connection = ConnectionOf(*report.layout, entry);
    // Taps go into both lists or into neither, so both describe the same connections and differ
    // only in their pairs.
    if (!pairs || !connection) continue;
    taps_a.push_back({&entry, *connection, pairs->first});
    taps_b.push_back({&entry, *connection, pairs->second});
  }
  const std::vector<DecoderLine> lines_a = DecoderLines(taps_a);
  const std::vector<DecoderLine> lines_b = DecoderLines(taps_b);
  // Lines are matched by index, which relies on DecoderLines giving the same lines in the same
  // order for the same connections.
  for (size_t i = 0; i < lines_a.size() && i < lines_b.size(); ++i) {
    if (lines_a[i].term != lines_b[i].term) {
      report.terms.push_back(
          {lines_a[i].edge, lines_a[i].line, lines_a[i].term, lines_b[i].term});
    }
  }

  // A second pass, because the bit that completes a pair may come later in the stream than the
  // difference itself.
  for (Difference& d : report.differences) {
    if (d.entry == nullptr) continue;
    const auto pairs = PairsOf(values, *d.entry);
    if (!pairs) continue;
    d.a_pair = pairs->first;
    d.b_pair = pairs->second;
  }
  if (options.format == Format::kSettings) {
    WriteSettingsPatch(options, table, *report.layout, values, out);
  } else {
    WriteDiff(report, options.format, out);
  }
  return report.differences.empty() && !report.rest ? 0 : 2;
}

// Declared ahead because RunDiff needs the command for its formats, while the command needs
// RunDiff as its action.
const Command& DiffCommand();

namespace {

// The table is optional and comes first, so the bitstreams are operands 1 and 2 of three, or 0 and
// 1 of two.
int RunDiff(const Parsed& p, std::ostream& out, std::ostream& err) {
  const bool table = p.Operands() == 3;
  DiffOptions options{table ? p.Operand(0) : "", p.Operand(table ? 1 : 0),
                      p.Operand(table ? 2 : 1), FormatOf(p, DiffCommand()),
                      InputOf(p)};
  return Diff(options, out, err);
}

}  // namespace

const Command& DiffCommand() {
  // Built once, at the first call; the reference returned stays valid afterwards.
  static const Command command = [] {
    Command c;
    c.name = "diff";
    c.operands = {{"FILE.ebp", FileKind::kTable, true},
                  {"A", FileKind::kBitstream},
                  {"B", FileKind::kBitstream}};
    c.reports = {Format::kText, Format::kCsv, Format::kJson, Format::kSettings};
    // Takes the formats from c.reports, which must be filled before this.
    c.options = {FormatOption(c.reports,
                              ": with a table, B's settings where they "
                              "differ, as a settings file"),
                 InputFormatOption(), InputBitOrderOption()};
    c.summary =
        "every bit where two bitstreams differ; with a table, the terms of the "
        "decoder lines that changed, or as a settings file B's settings where "
        "they differ, which set applies to another bitstream";
    c.example = "decset diff decoders.ebp decdemo3.rbt patched3.rbt";
    c.names_tables = true;
    c.run = RunDiff;
    return c;
  }();
  return command;
}

}  // namespace decset
