#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "common/file_system.h"
#include "common/reader_bytes.h"
#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/conversion.h"
#include "decset/input_limits.h"
#include "decset/output.h"
#include "decset/patched_copy.h"
#include "decset/problem.h"
#include "decset/scan.h"
#include "decset/settings.h"
#include "decset/settings_file.h"
#include "decset/table_bits.h"
#include "decset/words.h"
#include "formats/image_bits.h"
#include "formats/image_file.h"
#include "xc4000/setting.h"

namespace decset {

namespace {

// The record blocks that set changes, with their new pairs.
struct Change {
  const formats::EbpEntry* entry;
  Pair pair;
};

// The record blocks of each signal, found by name rather than by a pass
// over the table for each assignment.
class SignalIndex {
 public:
  using Blocks = std::vector<const formats::EbpEntry*>;

  explicit SignalIndex(const formats::EbpTable& table) {
    for (const formats::EbpEntry& entry : table.entries) {
      blocks_.push_back(&entry);
    }
    // In file order within a signal, as set reports them.
    std::stable_sort(
        blocks_.begin(), blocks_.end(),
        [](const formats::EbpEntry* a, const formats::EbpEntry* b) {
          return a->signal < b->signal;
        });
  }

  // The record blocks of |signal|, in file order.
  std::pair<Blocks::const_iterator, Blocks::const_iterator> Of(
      const std::string& signal) const {
    return std::equal_range(blocks_.begin(), blocks_.end(), signal, BySignal{});
  }

 private:
  struct BySignal {
    bool operator()(const formats::EbpEntry* a, const std::string& b) const {
      return a->signal < b;
    }
    bool operator()(const std::string& a, const formats::EbpEntry* b) const {
      return a < b->signal;
    }
  };
  Blocks blocks_;
};

// The assignments of set, one set by the bits they address: each bit is
// set once, or to the same value again (two names, an alias, for one bit
// pair agree).
class Assignments {
 public:
  Assignments(const SetOptions& options, const formats::EbpTable& table,
              std::ostream& err)
      : options_(options), table_(table), index_(table), err_(err) {}

  void Take(const Assignment& assignment);
  std::vector<Change> changes() && { return std::move(changes_); }
  bool empty() const { return named_.empty(); }

 private:
  // Who sets a bit, and to what.
  struct BitSet {
    int value;
    const Assignment* by;
    const formats::EbpBit* bit;
  };
  void SetBit(const Assignment& by, const formats::EbpBit& bit, int value);

  const SetOptions& options_;
  const formats::EbpTable& table_;
  const SignalIndex index_;
  std::ostream& err_;
  std::map<std::string, Assignment> named_;
  std::map<uint64_t, BitSet> bits_;  // by position
  std::vector<Change> changes_;
};

// ": at FILE:LINE and on the command line", where two assignments clash;
// nothing where both stand on the command line, where places tell nothing.
std::string BothPlaces(const Assignment& first, const Assignment& second) {
  if (first.place.file.empty() && second.place.file.empty()) return "";
  return ": " + Origin(first) + " and " + Origin(second);
}

void Assignments::Take(const Assignment& given) {
  const std::string& signal = given.signal;
  const auto [earlier, first] = named_.emplace(signal, given);
  if (!first) {
    throw Problem(given.place, "the signal '" + signal + "' is named twice" +
                                   BothPlaces(earlier->second, given));
  }
  const Assignment& assignment = earlier->second;
  const auto [from, to] = index_.Of(signal);
  if (from == to && assignment.place.file.empty()) {
    throw UnnamedSignal(options_.ebp, signal);
  }
  if (from == to) {
    throw Problem(assignment.place, "no record block of " +
                                        HeadingName(options_.ebp) +
                                        " names the signal '" + signal + "'");
  }
  for (auto block = from; block != to; ++block) {
    const formats::EbpEntry& entry = **block;
    DecoderPairOf(options_.ebp, table_, entry);
    Pair pair;
    try {
      pair = ParseSetting(assignment.setting, entry.driver, signal);
    } catch (const Problem& problem) {
      throw Problem(assignment.place, problem.text());
    }
    if (xc4000::SettingOf(entry.driver, pair) == Setting::kUndefined) {
      Warn(err_, Place{options_.ebp, entry.bit0.line},
           signal + "=" + assignment.setting + ": the pair " + PairText(pair) +
               " is undefined for an " + xc4000::DriverName(entry.driver) +
               " driver");
    }
    SetBit(assignment, entry.bit1, pair.bit1);
    SetBit(assignment, entry.bit0, pair.bit0);
    changes_.push_back({&entry, pair});
  }
}

void Assignments::SetBit(const Assignment& by, const formats::EbpBit& bit,
                         int value) {
  const uint64_t position = bit.position();
  const auto [set, first] = bits_.emplace(position, BitSet{value, &by, &bit});
  const BitSet& before = set->second;
  if (first || before.value == value) return;
  // Two names (an alias) for one bit pair; two connections share no bit.
  auto given = [](const Assignment& a) { return a.signal + "=" + a.setting; };
  throw Problem(
      by.place,
      "the signals '" + before.by->signal + "' and '" + by.signal +
          "' address the same bit (position " + std::to_string(position) +
          ", " + HeadingName(options_.ebp) + " lines " +
          std::to_string(before.bit->line) + " and " +
          std::to_string(bit.line) + "), and " + given(*before.by) + " and " +
          given(by) + " set it to " + std::to_string(before.value) +
          " and to " + std::to_string(value) + BothPlaces(*before.by, by));
}

// The changes that the settings files and the command line assign, one
// set: a signal named twice anywhere, or a bit set to two values, is
// refused. A settings file without an assignment is refused as set without
// any is, and only worth a warning beside other assignments.
std::vector<Change> Changes(const SetOptions& options,
                            const formats::EbpTable& table, std::ostream& err) {
  Assignments assignments(options, table, err);
  auto take = [&](const Assignment& a) { assignments.Take(a); };
  std::vector<std::string> empty;
  for (const std::string& file : options.settings) {
    if (ReadSettingsFile(*OpenInput(file), file, take) == 0) {
      empty.push_back(HeadingName(file));
    }
  }
  for (const std::string& assignment : options.assignments) {
    take(ParseAssignment(assignment, Place{}));
  }
  if (!empty.empty()) {
    const std::string none = Listed(empty, "and") +
                             (empty.size() == 1 ? " holds" : " hold") +
                             " no assignment";
    if (assignments.empty()) throw Problem(none);
    Warn(err, Place{}, none);
  }
  return std::move(assignments).changes();
}

// The copy of an image file with the bits |chars| (by position) set, only
// the bytes that change (and their records' checksums) differing. It is
// read back before it goes out: it must hold the new bits and no other
// change. The file is patched in place, so that no more than the file, its
// image and the read-back image are held at once.
std::string PatchedImage(BitstreamInput& input,
                         const std::map<uint64_t, char>& chars) {
  formats::ImageFile& image = *input.mutable_image();
  const uint64_t start = *formats::FindOnesRun(image.image, input.order());
  // The new value of each byte that holds a bit set.
  std::map<uint64_t, uint8_t> changed;
  for (const auto& [position, c] : chars) {
    const uint64_t index = start + position;
    const unsigned shift = formats::BitShift(index, input.order());
    uint8_t& byte =
        changed.try_emplace(index / 8, image.image[index / 8]).first->second;
    byte = static_cast<uint8_t>((byte & ~(1u << shift)) |
                                static_cast<unsigned>(c - '0') << shift);
  }
  for (auto i = changed.begin(); i != changed.end();) {
    i = i->second == image.image[i->first] ? changed.erase(i) : std::next(i);
  }
  formats::PatchImageFile(&image, changed);
  formats::ImageFile back = formats::ReadImageFile(
      std::move(image.bytes), image.format, input.name(), false);
  if (back.image != image.image) {
    throw Problem(Place{input.name()},
                  "the copy does not read back as the bits set; nothing was "
                  "written");
  }
  return std::move(back.bytes);
}

// The copy is written in |format|: --bit-order must have a meaning for
// it, and the output's name must not promise another format.
void RequireWrittenAs(const SetOptions& options, formats::FileFormat format) {
  RequireMeaning(format, options.order, "");
  const std::optional<formats::FileFormat> named =
      formats::FormatOfPath(options.out);
  if (named && *named != format) {
    throw Problem(Place{options.out},
                  "the name says " + FormatNamedByPath(options.out) +
                      ", the copy is " + formats::FormatDescription(format) +
                      ": --to " + formats::FormatName(*named) +
                      " writes it as that, as does decset convert of the "
                      "copy");
  }
}

}  // namespace

int Set(const SetOptions& options, std::ostream& out, std::ostream& err) {
  const formats::EbpTable table = LoadEbp(options.ebp);
  const std::vector<Change> changes = Changes(options, table, err);
  std::vector<const formats::EbpEntry*> entries;
  // The new character of each bit that changes, by its position.
  std::map<uint64_t, char> wanted_chars;
  for (const Change& change : changes) {
    entries.push_back(change.entry);
    wanted_chars[change.entry->bit1.position()] =
        static_cast<char>('0' + change.pair.bit1);
    wanted_chars[change.entry->bit0.position()] =
        static_cast<char>('0' + change.pair.bit0);
  }
  const std::vector<uint64_t> wanted = PositionsOf(entries);

  // One pass: the scan finds each bit; in a rawbits file the copy replaces
  // its character as the block that holds it goes out.
  BitstreamInput input(options.rbt, options.input, ImageNeeds::kPatch);
  // The copy is in the input's format and bit order unless --to or
  // --bit-order names another: then it is converted once it is whole.
  const formats::FileFormat format = options.to.value_or(input.format());
  const bool rawbits = input.reader() != nullptr;
  const bool converted =
      format != input.format() ||
      (options.order && (rawbits || *options.order != input.order()));
  RequireWrittenAs(options, format);
  std::vector<std::string> inputs = {options.ebp, options.rbt};
  inputs.insert(inputs.end(), options.settings.begin(), options.settings.end());
  Output output(options.out, inputs, out);
  // A copy that would go out at once, or be converted, is held until it is
  // known whole, and so only up to a limit; an image file's copy is as
  // large as the file.
  const bool hold = output.irrevocable() || converted;
  std::string held;
  if (hold && rawbits && options.rbt != "-") {
    held.reserve(static_cast<size_t>(std::min<uint64_t>(
        common::RegularFileSize(options.rbt), kHeldCopyLimit)));
  }
  PatchedCopy copy([&](const char* data, size_t size) {
    if (!hold) {
      output.Write(data, size);
      return;
    }
    if (size > kHeldCopyLimit - held.size()) {
      throw PastLimit(options.rbt, Limit::kHeldCopy);
    }
    held.append(data, size);
  });
  std::vector<formats::BitChar> found;
  Structure s;
  if (common::TextReader* reader = input.reader()) {
    common::CopyTo(*reader, &copy);
    s = ScanBitstream(input, nullptr, wanted, &found,
                      [&](const formats::BitChar& bit) {
                        copy.Patch(bit.offset, wanted_chars.at(bit.position));
                      });
    common::FinishCopy(*reader);
  } else {
    s = ScanBitstream(input, nullptr, wanted, &found);
  }
  RequireFit(options.ebp, table, options.rbt, s, entries, wanted, found);
  if (input.reader() != nullptr && !copy.whole()) {
    throw Problem(Place{options.rbt},
                  "the copy does not hold the input as it was read; "
                  "nothing was written");
  }
  if (input.image() != nullptr) held = PatchedImage(input, wanted_chars);
  if (!s.constant_check()) {
    const std::string varying =
        Counted(s.frames_with_other_check, "frame carries", "frames carry") +
        " another error-check field than " + s.error_check +
        " (a CRC), which a changed bit would need recomputed";
    if (!options.force) {
      throw Problem(Place{options.rbt},
                    varying + "; --force writes the copy all the same");
    }
    Warn(err, Place{options.rbt}, varying);
  }
  if (converted) {
    BitstreamInput copy_input(
        std::move(held), options.rbt, input.format(),
        rawbits ? std::nullopt : std::optional(input.order()));
    held = ConvertedFile(copy_input, {format, options.order, options.out, "",
                                      options.date, options.time});
  }
  if (hold || input.image() != nullptr) {
    output.Write(held.data(), held.size());
  }
  output.Commit();

  // With the copy on standard output, what changed goes to the messages.
  std::ostream& report = output.to_standard_output() ? err : out;
  for (const Change& change : changes) {
    const formats::EbpEntry& entry = *change.entry;
    const Pair old{Found(wanted, found, entry.bit1.position()).value,
                   Found(wanted, found, entry.bit0.position()).value};
    auto text = [&](const Pair& pair) {
      const Setting setting = xc4000::SettingOf(entry.driver, pair);
      return PairText(pair) + (setting == Setting::kLogBits
                                   ? ""
                                   : std::string(" ") + SettingName(setting));
    };
    report << entry.signal << " (" << xc4000::DriverName(entry.driver)
           << "): " << text(old) << " -> " << text(change.pair) << "\n";
  }
  return 0;
}

namespace {

int RunSet(const Parsed& p, std::ostream& out, std::ostream& err) {
  SetOptions options;
  options.ebp = p.Operand(0);
  options.rbt = p.Operand(1);
  options.out = p.Value(OptionId::kOutput);
  options.force = p.Given(OptionId::kForce);
  options.assignments = {p.words.begin() + 3, p.words.end()};
  options.settings = p.List(OptionId::kSettings);
  if (options.assignments.empty() && options.settings.empty()) {
    Usage("set needs SIGNAL=SETTING or --settings FILE");
  }
  // --to and --bit-order are the copy's.
  options.input = InputFormatOf(p);
  options.to = OutputFormatOf(p);
  options.order = BitOrderOf(p);
  Dated(&options.date, &options.time);
  return Set(options, out, err);
}

}  // namespace

const Command& SetCommand() {
  static const Command command = [] {
    Command c;
    c.name = "set";
    c.operands = {{"FILE.ebp", FileKind::kTable},
                  {"BITSTREAM", FileKind::kBitstream},
                  {"SIGNAL=SETTING", FileKind::kAssignment, false, true, true}};
    TakenOption settings{OptionId::kSettings,
                         "set the assignments of a settings file too, one "
                         "SIGNAL=SETTING a line, as show writes it in the "
                         "settings format (repeatable; - for standard input)"};
    settings.file = FileKind::kSettings;
    c.options = {
        OutputOption("the copy (replaced whole; - for standard output)",
                     BitstreamExtensions()),
        {OptionId::kTo,
         "the copy's format: " + Listed(WrittenFormatWords(), "or") +
             " (else the input's)",
         WrittenFormatWords()},
        OutputBitOrderOption("copy", "the input's"),
        {OptionId::kForce, "set a bitstream whose error-check fields vary"},
        settings,
        InputFormatOption()};
    c.summary =
        "a copy of the bitstream, in its format, with the connections set "
        "that the command line and the settings files name";
    c.example =
        "decset set decoders.ebp decdemo3.rbt -o patched3.rbt "
        "IOSEL_T1=complement";
    c.names_tables = true;
    c.run = RunSet;
    return c;
  }();
  return command;
}

}  // namespace decset
