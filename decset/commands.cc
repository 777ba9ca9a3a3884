/*
 * Carries out the decset commands: checking a bitstream, listing its decoder settings and lines,
 * drawing them as a map, writing a changed copy, comparing two bitstreams and converting between
 * file formats. The commands that show or set settings load the table, collect the bit positions
 * it names and look them all up in one scan; RequireFit has to pass before the bits found are
 * used. Positions count from the first dummy bit, so they mean the same in text and binary files.
 * What set, map and convert write goes through Output and takes effect at its Commit, after the
 * checks.
 */
#include "decset/commands.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/console.h"
#include "common/output_sequence.h"
#include "decset/decoder_lines.h"
#include "decset/map.h"
#include "decset/patched_copy.h"
#include "decset/problem.h"
#include "decset/scan.h"
#include "decset/settings.h"
#include "formats/c_array.h"
#include "formats/ebp_reader.h"
#include "formats/image_bits.h"
#include "formats/image_file.h"
#include "formats/rawbits.h"
#include "xc4000/bitstream_layout.h"
#include "xc4000/decoder_bits.h"

namespace decset {

namespace {

formats::EbpTable LoadEbp(const std::string& ebp) {
  auto reader = OpenInput(ebp);
  return formats::ReadEbp(*reader, ebp);
}

// FindDevice's result is dereferenced untested, so the table must name a device it knows. The
// empty table that Diff holds when no .ebp file is given must not come here.
const xc4000::Device& LayoutOf(const formats::EbpTable& table) {
  return *xc4000::FindDevice(table.device);
}

// The positions of both bits of every entry, sorted, each once.
std::vector<uint64_t> PositionsOf(
    const std::vector<const formats::EbpEntry*>& entries) {
  std::vector<uint64_t> positions;
  for (const formats::EbpEntry* entry : entries) {
    positions.push_back(entry->bit0.position());
    positions.push_back(entry->bit1.position());
  }
  std::sort(positions.begin(), positions.end());
  // std::unique drops equal neighbours only, so the sort has to come first: 7, 3, 7 becomes 3, 7,
  // 7 and then 3, 7.
  positions.erase(std::unique(positions.begin(), positions.end()),
                  positions.end());
  return positions;
}

// |found| runs parallel to |wanted|, so the index of a position in one is the index of its bit in
// the other: with 3 and 7 wanted, position 7 gives found[1]. |wanted| must be sorted and hold
// |position|, or the search ends on a neighbour or past the end.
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

// The bitstream must hold together and be of the table's device, and every
// bit the table names must lie in it.
void RequireFit(const std::string& ebp, const formats::EbpTable& table,
                const std::string& rbt, const Structure& s,
                const std::vector<const formats::EbpEntry*>& entries,
                const std::vector<uint64_t>& wanted,
                const std::vector<formats::BitChar>& found) {
  // This comes first because the layout is used below, and it is only relied on once the structure
  // has held together.
  if (!s.ok()) throw Problem(s.fault_place, s.fault);
  // Tested ahead of the comparison with the table, so that a device without decoder tables is
  // named as such and not reported as a mere mismatch.
  if (!s.layout->has_decoder_tables()) {
    throw Problem(Place{rbt}, std::string("an ") + s.layout->name +
                                  " bitstream: decset has decoder tables for "
                                  "the XC4003 and the XC4005 only");
  }
  // Devices are compared by address, which works as long as both pointers refer to the same set of
  // Device objects.
  if (s.layout != &LayoutOf(table)) {
    throw Problem(Place{ebp}, OfTheTable(table, rbt, *s.layout));
  }
  for (const formats::EbpEntry* entry : entries) {
    for (const formats::EbpBit* bit : {&entry->bit0, &entry->bit1}) {
      // The scan leaves kNotFound in the slot of a position it never reached. The fault is placed
      // at the table's line that names the bit, not in the bitstream.
      if (Found(wanted, found, bit->position()).position == kNotFound) {
        throw Problem(Place{ebp, bit->line},
                      "bit " + std::to_string(bit->position()) +
                          " lies beyond the bitstream of " +
                          std::to_string(s.bits) + " bits");
      }
    }
  }
}

// Where a bit stands, as the reports give it: line and column, or in a
// binary file byte and bit.
struct Where {
  // When true, |line| holds the byte offset and |column| the bit number within that byte.
  bool binary;
  uint64_t line;
  uint64_t column;
};
Where WhereOf(const formats::BitChar& bit) {
  // A negative file_bit marks a bit that is a character of a text file.
  if (bit.file_bit < 0) return {false, bit.line, bit.column};
  return {true, bit.offset, static_cast<uint64_t>(bit.file_bit)};
}

ShownBit Shown(const xc4000::Device& layout, const formats::BitChar& bit) {
  const Where where = WhereOf(bit);
  return {bit.position, xc4000::FrameOf(layout, bit.position),
          where.line,   where.column,
          bit.value,    where.binary};
}

// A file without dummy bits ends the command: |text| for a rawbits file.
[[noreturn]] void RefuseNoDummyBits(const std::string& file, bool text) {
  // Because this never returns, a caller can go on to use its result without a second test, as
  // ReadStream does with the start of the dummy bits.
  const Structure none = NoDummyBits(file, text);
  throw Problem(none.fault_place, none.fault);
}

// The pointers lead into |table|, which must outlive them and keep its entries unchanged in
// number.
std::vector<const formats::EbpEntry*> All(const formats::EbpTable& table) {
  std::vector<const formats::EbpEntry*> entries;
  entries.reserve(table.entries.size());
  for (const formats::EbpEntry& entry : table.entries)
    entries.push_back(&entry);
  return entries;
}

// Empty when the driver and the two positions match no decoder connection of the device. Changes
// refuses such an entry, while show still lists it and the decoder lines leave it out.
std::optional<xc4000::Connection> ConnectionOf(const xc4000::Device& layout,
                                               const formats::EbpEntry& entry) {
  return xc4000::FindConnection(layout, entry.driver, entry.bit0.position(),
                                entry.bit1.position());
}

// What show lists, for show and for map.
struct ShownTable {
  // The entries that |shown| points to live in here. Moving the struct keeps them in place, but a
  // copy's |shown| would still point into the original.
  formats::EbpTable table;
  const xc4000::Device* layout;
  std::vector<ShownConnection> shown;
};

ShownTable LoadShown(const std::string& ebp, const std::string& rbt,
                     const InputChoice& choice) {
  // The table is put into the result before any entry's address is taken, so the pointers stored
  // below stay good after the return.
  ShownTable result{LoadEbp(ebp), nullptr, {}};
  const formats::EbpTable& table = result.table;
  result.layout = &LayoutOf(table);
  const std::vector<uint64_t> wanted = PositionsOf(All(table));
  std::vector<formats::BitChar> found;
  BitstreamInput input(rbt, choice);
  const Structure s = ScanBitstream(input, nullptr, wanted, &found);
  // From here on every position in |wanted| has a bit, which the calls of Found in the loop depend
  // on.
  RequireFit(ebp, table, rbt, s, All(table), wanted, found);
  result.shown.reserve(table.entries.size());
  for (const formats::EbpEntry& entry : table.entries) {
    ShownConnection c{
        &entry, ConnectionOf(*result.layout, entry),
        Shown(*result.layout, Found(wanted, found, entry.bit0.position())),
        Shown(*result.layout, Found(wanted, found, entry.bit1.position())),
        Setting::kUndefined};
    // The setting follows from the driver and both bits, so it can only be filled in once |c|
    // holds the pair; kUndefined stands there until then.
    c.setting = xc4000::SettingOf(entry.driver, c.pair());
    result.shown.push_back(c);
  }
  return result;
}

// The inputs that are files: the output must be none of them.
std::vector<std::string> Files(const std::vector<std::string>& inputs) {
  std::vector<std::string> files;
  for (const std::string& input : inputs) {
    // "-" is a standard stream and no file that the output could overwrite.
    if (input != "-") files.push_back(input);
  }
  return files;
}

// Where set's copy or the map goes: a file, replaced whole and only when
// all of it was written, or standard output ("-").
class Output {
 public:
  Output(const std::string& path, const std::vector<std::string>& inputs,
         std::ostream& out)
      : path_(path), out_(out) {
    // For "-" file_ stays null, and that null is what the other methods go by to choose the
    // stream.
    if (path != "-") {
      file_ = common::CreateOutput(path, Files(inputs), nullptr);
    } else {
      // Text already waiting in the stream is sent on before standard output is switched to
      // binary.
      out.flush();
      common::BinaryStandardOutput();
    }
  }
  bool to_standard_output() const { return file_ == nullptr; }
  /// Whether what is written goes out at once, past taking back: standard
  /// output, a device or a FIFO.
  bool irrevocable() const { return file_ == nullptr || file_->in_place(); }

  void Write(const char* data, size_t size) {
    if (file_ != nullptr) {
      file_->Write(data, size);
    } else {
      out_.write(data, static_cast<std::streamsize>(size));
    }
  }

  void Commit() {
    // Has to be the last step, after all Writes. On standard output it does nothing; for a file a
    // failure is thrown, so a caller that gets past it has its output in place.
    if (file_ != nullptr && !file_->Commit()) {
      throw Worded(common::FileFault(common::FileFaultKind::kWrite, path_,
                                     file_->error()));
    }
  }

 private:
  std::string path_;
  std::ostream& out_;
  std::unique_ptr<common::OutputFile> file_;
};

// The record blocks that set changes, with their new pairs.
struct Change {
  // Points into the table given to Changes, so that table has to live as long as the change.
  const formats::EbpEntry* entry;
  Pair pair;
};

// Turns each SIGNAL=SETTING into one change for every record block that names the signal, so a
// single assignment can yield several. Everything is settled from the table alone, before the
// bitstream is opened.
std::vector<Change> Changes(const SetOptions& options,
                            const formats::EbpTable& table, std::ostream& err) {
  const xc4000::Device& layout = LayoutOf(table);
  std::vector<Change> changes;
  std::set<std::string> named;
  for (const std::string& assignment : options.assignments) {
    // The last '=' splits the word, so a signal's name may hold one itself: "A=B=true" sets "A=B"
    // to "true". With '=' at index 0 the name would be empty, which is refused.
    const size_t equals = assignment.rfind('=');
    if (equals == std::string::npos || equals == 0) {
      throw Problem("'" + assignment + "' is no SIGNAL=SETTING");
    }
    const std::string signal = assignment.substr(0, equals);
    const std::string setting = assignment.substr(equals + 1);
    // insert reports false for a name already present. Two settings for one signal would otherwise
    // both be applied to the same bits.
    if (!named.insert(signal).second) {
      throw Problem("the signal '" + signal + "' is named twice");
    }
    bool found = false;
    for (const formats::EbpEntry& entry : table.entries) {
      if (entry.signal != signal) continue;
      found = true;
      if (!ConnectionOf(layout, entry)) {
        throw Problem(Place{options.ebp, entry.bit0.line},
                      "the bits of " + signal +
                          " are not a decoder bit pair of the " + table.device);
      }
      const Pair pair = ParseSetting(setting, entry.driver);
      // An undefined pair draws a warning but is still written; only a word that names no setting
      // at all is left to ParseSetting to deal with.
      if (xc4000::SettingOf(entry.driver, pair) == Setting::kUndefined) {
        Warn(err, Place{options.ebp, entry.bit0.line},
             signal + "=" + setting + ": the pair " + PairText(pair) +
                 " is undefined for an " + xc4000::DriverName(entry.driver) +
                 " driver");
      }
      changes.push_back({&entry, pair});
    }
    if (!found) {
      throw Problem(Place{options.ebp},
                    "no record block names the signal '" + signal + "'");
    }
  }
  return changes;
}

// The copy of an image file with the bits |chars| (by position) set, only
// the bytes that change (and their records' checksums) differing. It is
// read back before it goes out: it must hold the new bits and no other
// change.
std::string PatchedImage(const BitstreamInput& input,
                         const std::map<uint64_t, char>& chars) {
  const formats::ImageFile& image = *input.image();
  // The result is dereferenced untested: Set calls this only after RequireFit has accepted the
  // scan, so the dummy bits are known to be there. All positions are offsets from this bit.
  const uint64_t start = *formats::FindOnesRun(image.image, input.order());
  std::vector<uint8_t> expected = image.image;
  for (const auto& [position, c] : chars) {
    const uint64_t index = start + position;
    const unsigned shift = formats::BitShift(index, input.order());
    uint8_t& byte = expected[index / 8];
    // The bit is cleared before the new one is put in, so a '0' takes effect as well as a '1'.
    // With shift 5, byte 0xc0 and c '1', the mask leaves 0xc0 and 0x20 is added, giving 0xe0.
    byte = static_cast<uint8_t>((byte & ~(1u << shift)) |
                                static_cast<unsigned>(c - '0') << shift);
  }
  std::map<uint64_t, uint8_t> changed;
  for (size_t i = 0; i < expected.size(); ++i) {
    // Bytes that already have the wanted value are left out, so setting a signal to what it holds
    // changes nothing in the file.
    if (expected[i] != image.image[i]) changed[i] = expected[i];
  }
  std::string copy = formats::PatchedImageFile(image, changed);
  const formats::ImageFile back =
      formats::ReadImageFile(copy, image.format, input.name());
  // The whole image is compared, not only the bytes changed, so damage anywhere else in the copy
  // is caught too.
  if (back.image != expected) {
    throw Problem(Place{input.name()},
                  "the copy does not read back as the bits set; nothing was "
                  "written");
  }
  return copy;
}

}  // namespace

// The report is written for a faulty bitstream as well; the fault then follows on |err| and makes
// the exit status 1. A warning alone leaves the status at 0.
int Check(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<formats::BitChar> none;
  BitstreamInput input(options.rbt, options.input);
  const Structure s = ScanBitstream(input, options.device, {}, &none);
  // Bit order and .bit header exist for image files only and stay empty for a rawbits file.
  FileFacts facts{input.format(), std::nullopt, std::nullopt};
  if (const formats::ImageFile* image = input.image()) {
    facts.order = input.order();
    facts.bit_header = image->bit_header;
  }
  WriteCheck(options.rbt, facts, s, options.format, out);
  if (s.quendar_length_count) {
    const uint32_t bits = *s.quendar_length_count;
    Warn(err, Place{options.rbt},
         "a line end breaks the header behind the dummy bits: quendar reads "
         "a length count of " +
             std::to_string(bits) + " bits (a byte count of " +
             std::to_string((bits + 7) / 8) + "), not " +
             std::to_string(s.length_count));
  }
  if (s.ok()) return 0;
  err << Message(s.fault_place, s.fault) << "\n";
  return 1;
}

int Show(const ShowOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  WriteShow(options.ebp, options.rbt, *t.layout, t.shown, options.format, out);
  return 0;
}

namespace {

// The taps of decoder lines among the connections shown.
std::vector<LineTap> TapsOf(const std::vector<ShownConnection>& shown) {
  std::vector<LineTap> taps;
  for (const ShownConnection& c : shown) {
    // An entry that is no decoder connection taps no line and is skipped. The pair is filled with
    // bit1 first, then bit0, as everywhere a Pair is built here.
    if (c.connection) {
      taps.push_back({c.entry, *c.connection, {c.bit1.value, c.bit0.value}});
    }
  }
  return taps;
}

}  // namespace

int Lines(const ShowOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  WriteLines(options.ebp, options.rbt, *t.layout, DecoderLines(TapsOf(t.shown)),
             options.format, out);
  return 0;
}

int Map(const MapOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  // Opened only after the inputs were loaded and checked, so a faulty table or bitstream fails
  // before any output is begun.
  Output output(options.out, {options.ebp, options.rbt}, out);
  // The drawing arrives through the callback, so Commit must wait until DecoderMap has returned.
  DecoderMap(
      *t.layout, t.shown, DecoderLines(TapsOf(t.shown)),
      {options.title, options.ebp, options.rbt, options.date},
      [&](const std::string& text) { output.Write(text.data(), text.size()); });
  output.Commit();
  return 0;
}

// Works in a fixed order: settle the changes from the table, scan the bitstream while copying it,
// check everything, then write what was held, commit and report. Any Problem thrown on the way
// leaves the output uncommitted.
int Set(const SetOptions& options, std::ostream& out, std::ostream& err) {
  const formats::EbpTable table = LoadEbp(options.ebp);
  const std::vector<Change> changes = Changes(options, table, err);
  std::vector<const formats::EbpEntry*> entries;
  // The new character of each bit that changes, by its position.
  std::map<uint64_t, char> wanted_chars;
  for (const Change& change : changes) {
    entries.push_back(change.entry);
    // Both bits of a pair are entered even if only one differs from the file, so the result does
    // not depend on what was there before.
    wanted_chars[change.entry->bit1.position()] =
        static_cast<char>('0' + change.pair.bit1);
    wanted_chars[change.entry->bit0.position()] =
        static_cast<char>('0' + change.pair.bit0);
  }
  const std::vector<uint64_t> wanted = PositionsOf(entries);

  // One pass: the scan finds each bit; in a rawbits file the copy replaces
  // its character as the block that holds it goes out.
  BitstreamInput input(options.rbt, options.input);
  // Has to exist before the scan, because a rawbits copy is written while the input is being read.
  Output output(options.out, {options.ebp, options.rbt}, out);
  // A copy that would go out at once is held until it is known whole.
  std::string held;
  PatchedCopy copy([&](const char* data, size_t size) {
    // Standard output, a device or a FIFO cannot take bytes back if a later check fails, so their
    // copy is collected in memory. A regular file can receive it right away, since it is replaced
    // only at Commit.
    if (output.irrevocable()) {
      held.append(data, size);
    } else {
      output.Write(data, size);
    }
  });
  std::vector<formats::BitChar> found;
  Structure s;
  if (common::TextReader* reader = input.reader()) {
    // Set up before the scan reads anything, so that the copy starts with the input's first byte.
    reader->CopyTo(&copy);
    s = ScanBitstream(input, nullptr, wanted, &found,
                      [&](const formats::BitChar& bit) {
                        // at() finds every bit reported here, because |wanted| was made from the
                        // same changes as the keys of wanted_chars.
                        copy.Patch(bit.offset, wanted_chars.at(bit.position));
                      });
    // The copy must be finished before whole() is asked below.
    reader->FinishCopy();
  } else {
    s = ScanBitstream(input, nullptr, wanted, &found);
  }
  RequireFit(options.ebp, table, options.rbt, s, entries, wanted, found);
  if (input.reader() != nullptr && !copy.whole()) {
    throw Problem(Place{options.rbt},
                  "the copy does not hold the input as it was read; "
                  "nothing was written");
  }
  // An image file was not copied during the scan; its patched copy is built here in one piece, now
  // that the scan has been accepted.
  if (input.image() != nullptr) held = PatchedImage(input, wanted_chars);
  // Only the bits of the pairs are changed and the frames' error-check fields stay as read. That
  // suits a field that is the same in all frames, but not one that depends on the frame's bits,
  // hence the stop unless --force is given.
  if (!s.constant_check()) {
    const std::string varying =
        std::to_string(s.frames_with_other_check) +
        " frames carry another error-check field than " + s.error_check +
        " (a CRC), which a changed bit would need recomputed";
    if (!options.force) {
      throw Problem(Place{options.rbt},
                    varying + "; --force writes the copy all the same");
    }
    Warn(err, Place{options.rbt}, varying);
  }
  // A rawbits copy bound for a regular file has already gone out block by block; only the held
  // copies remain to be written.
  if (output.irrevocable() || input.image() != nullptr) {
    output.Write(held.data(), held.size());
  }
  // Comes before the report, so no change is announced for a copy that failed to be put in place.
  output.Commit();

  // With the copy on standard output, what changed goes to the messages.
  std::ostream& report = output.to_standard_output() ? err : out;
  for (const Change& change : changes) {
    const formats::EbpEntry& entry = *change.entry;
    // The old pair comes from the scan of the input, which the patching does not touch.
    const Pair old{Found(wanted, found, entry.bit1.position()).value,
                   Found(wanted, found, entry.bit0.position()).value};
    auto text = [&](const Pair& pair) {
      const Setting setting = xc4000::SettingOf(entry.driver, pair);
      // kLogBits is shown as the bare pair; other settings add their name, as in "10 Don't care ->
      // 00 True".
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

// One of the two bitstreams that diff reads, bit by bit.
class DiffSide {
 public:
  // Finds the dummy bits and reads the first bit, so a new side can be asked for bit() as soon as
  // more() is true. A file without dummy bits is refused here.
  DiffSide(const std::string& file, const InputChoice& choice)
      : file_(file), input_(file, choice), check_(file, nullptr) {
    bool found = false;
    if (common::TextReader* reader = input_.reader()) {
      found = raw_.emplace(*reader).FindDummyBits();
    } else {
      found = image_.emplace(*input_.image(), file_, input_.order())
                  .FindDummyBits();
    }
    if (!found) RefuseNoDummyBits(file, input_.reader() != nullptr);
    Advance();
  }

  bool more() const { return more_; }
  bool binary() const { return formats::IsBinaryFormat(input_.format()); }
  const formats::BitChar& bit() const { return bit_; }
  // Each bit read is handed to the structure check exactly once, so a side must be advanced to its
  // end for the check to cover the whole file.
  void Advance() {
    more_ = raw_ ? raw_->Next(&bit_) : image_->Next(&bit_);
    if (more_) {
      check_.Add(bit_);
      last_ = formats::PlaceOf(file_, bit_);
    }
  }
  // Meant to be called once more() is false; the place of the last bit read is passed along for
  // the check's use.
  Structure Finish() { return check_.Finish(last_); }

 private:
  std::string file_;
  // Declared ahead of the two readers below because they are built from what it holds.
  BitstreamInput input_;
  // The constructor fills one of raw_ and image_, by the kind of file, and Advance goes by which
  // one it is.
  std::optional<formats::RawbitsPositions> raw_;
  std::optional<formats::ImageBits> image_;
  StructureCheck check_;
  formats::BitChar bit_;
  bool more_ = false;
  Place last_;
};

}  // namespace

// Walks both files in step, then runs the longer one to its end, and only then closes both checks
// and compares the devices. The table is optional: without it the differences carry no entry and
// no decoder terms are worked out.
int Diff(const DiffOptions& options, std::ostream& out, std::ostream&) {
  formats::EbpTable table;
  if (!options.ebp.empty()) table = LoadEbp(options.ebp);
  // The record block and bit of each position the table names, and the
  // values of those bits in A and B.
  std::map<uint64_t, std::pair<const formats::EbpEntry*, int>> owners;
  for (const formats::EbpEntry& entry : table.entries) {
    // The number beside the entry tells which of its two bits stands at this position.
    owners[entry.bit0.position()] = {&entry, 0};
    owners[entry.bit1.position()] = {&entry, 1};
  }
  std::map<uint64_t, std::pair<int, int>> values;

  DiffReport report;
  report.a = options.a;
  report.b = options.b;
  DiffSide a(options.a, options.input);
  DiffSide b(options.b, options.input);
  report.a_binary = a.binary();
  report.b_binary = b.binary();
  // Both sides start at their dummy bits and move together, so x.position holds for y as well,
  // whatever the formats of the two files.
  for (; a.more() && b.more(); a.Advance(), b.Advance()) {
    const formats::BitChar& x = a.bit();
    const formats::BitChar& y = b.bit();
    const auto owner = owners.find(x.position);
    // Recorded before equal bits are skipped: if only one bit of a pair differs, the other is
    // still needed to show the whole pair.
    if (owner != owners.end()) values[x.position] = {x.value, y.value};
    if (x.value == y.value) continue;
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
    // At most one side has bits left after the loop above. If A has 10 positions and B has 8, the
    // rest is in A, from position 8, and counts 2.
    if (!longer->more()) continue;
    DiffRest rest;
    rest.in_a = longer == &a;
    rest.from = longer->bit().position;
    for (; longer->more(); longer->Advance()) ++rest.positions;
    report.rest = rest;
  }

  // Both sides have been read to their ends by now, as the checks require.
  const Structure sa = a.Finish();
  const Structure sb = b.Finish();
  if (!options.ebp.empty()) {
    report.layout = &LayoutOf(table);
    for (const auto* side : {&sa, &sb}) {
      if (side->layout != report.layout) {
        throw Problem(Place{options.ebp},
                      OfTheTable(table, side == &sa ? options.a : options.b,
                                 *side->layout));
      }
    }
  } else {
    if (sa.layout != sb.layout) {
      throw Problem(options.a + " is an " + sa.layout->name + " bitstream, " +
                    options.b + " an " + sb.layout->name + " bitstream");
    }
    report.layout = sa.layout;
  }

  // The terms of the decoder lines whose taps differ, before and after.
  std::vector<LineTap> taps_a, taps_b;
  for (const formats::EbpEntry& entry : table.entries) {
    const auto v0 = values.find(entry.bit0.position());
    const auto v1 = values.find(entry.bit1.position());
    // A position that one of the files did not reach has no values, so its entry is left out of
    // both lists.
    if (v0 == values.end() || v1 == values.end()) continue;
    const auto connection = ConnectionOf(*report.layout, entry);
    if (!connection) continue;
    taps_a.push_back(
        {&entry, *connection, {v1->second.first, v0->second.first}});
    taps_b.push_back(
        {&entry, *connection, {v1->second.second, v0->second.second}});
  }
  const std::vector<DecoderLine> lines_a = DecoderLines(taps_a);
  const std::vector<DecoderLine> lines_b = DecoderLines(taps_b);
  // Both tap lists were filled together with the same connections in the same order and differ
  // only in their pairs, so equal indexes are taken as the same line.
  for (size_t i = 0; i < lines_a.size() && i < lines_b.size(); ++i) {
    if (lines_a[i].term != lines_b[i].term) {
      report.terms.push_back({LineName(lines_a[i].edge, lines_a[i].line),
                              lines_a[i].term, lines_b[i].term});
    }
  }

  // A second pass, because the other bit of a pair may stand further on than the one that differs.
  // If bit1 goes from 1 to 0 and bit0 is 0 in both, the one difference still shows both full
  // pairs.
  for (Difference& d : report.differences) {
    if (d.entry == nullptr) continue;
    const auto v0 = values.find(d.entry->bit0.position());
    const auto v1 = values.find(d.entry->bit1.position());
    if (v0 == values.end() || v1 == values.end()) continue;
    d.a_pair = Pair{v1->second.first, v0->second.first};
    d.b_pair = Pair{v1->second.second, v0->second.second};
  }
  WriteDiff(report, options.format, out);
  // A surplus at the end counts as a difference even when all common bits agree.
  return report.differences.empty() && !report.rest ? 0 : 2;
}

namespace {

// The bits of a file from its dummy bits on, the first in the most
// significant bit of byte 0, with the places of the header's bits.
struct Stream {
  std::vector<uint8_t> bytes;
  // Need not be a multiple of 8; the unused low bits of the last byte are 0 as ReadStream leaves
  // it.
  uint64_t bits = 0;
  // Filled only as far as the file has header bits, for placing faults.
  Place header[xc4000::kHeaderBits];
};

// Brings text and image files to the same form. An image is used up on the way: its bytes are
// released or moved out, so that afterwards only facts such as its .bit header may be read from
// |input|.
Stream ReadStream(BitstreamInput& input) {
  Stream stream;
  const std::string& name = input.name();
  if (common::TextReader* reader = input.reader()) {
    formats::RawbitsPositions bits(*reader);
    if (!bits.FindDummyBits()) RefuseNoDummyBits(name, true);
    formats::BitChar bit;
    while (bits.Next(&bit)) {
      if (bit.position < xc4000::kHeaderBits) {
        stream.header[bit.position] = formats::PlaceOf(name, bit);
      }
      // A fresh zero byte is added at every eighth bit, so back() is the byte being filled. With
      // 10 bits stored, the next one goes into byte 1 at shift 5.
      if (stream.bits % 8 == 0) stream.bytes.push_back(0);
      stream.bytes.back() |=
          static_cast<uint8_t>(bit.value << (7 - stream.bits % 8));
      ++stream.bits;
    }
    return stream;
  }
  formats::ImageFile& image = *input.mutable_image();
  const formats::BitOrder order = input.order();
  const std::optional<uint64_t> start =
      formats::FindOnesRun(image.image, order);
  if (!start) RefuseNoDummyBits(name, false);
  // Bits ahead of the dummy bits do not count: 3 bytes with the run starting at bit 4 leave 20
  // bits.
  stream.bits = 8 * static_cast<uint64_t>(image.image.size()) - *start;
  for (uint64_t i = 0; i < xc4000::kHeaderBits && i < stream.bits; ++i) {
    uint64_t offset;
    // The places are worked out now, while the image still has its contents.
    stream.header[i] =
        formats::PlaceOfImageBit(image, name, *start + i, order, &offset);
  }
  // The file is not needed any more.
  image.bytes = std::string();
  if (*start == 0) {
    // Whole bytes: as they stand, or each turned round.
    stream.bytes = std::move(image.image);
    if (order == formats::BitOrder::kLsbFirst) {
      std::transform(stream.bytes.begin(), stream.bytes.end(),
                     stream.bytes.begin(), formats::SwapBits);
    }
  } else {
    // The stream starts inside the image's first bytes or later, so each bit is moved to its new
    // place. For a start of 4, image bit 4 becomes the top bit of byte 0, and 20 bits need 3
    // bytes.
    stream.bytes.assign((stream.bits + 7) / 8, 0);
    for (uint64_t i = 0; i < stream.bits; ++i) {
      stream.bytes[i / 8] |= static_cast<uint8_t>(
          formats::ImageBit(image.image, *start + i, order) << (7 - i % 8));
    }
  }
  return stream;
}

// Reads |size| bits, at most 32, the first as the most significant. From byte 0xb0, bits 1 to 3
// are 0, 1, 1 and give 3. The range must lie within the stream, which is not tested here.
uint32_t StreamField(const Stream& stream, int from, int size) {
  uint32_t value = 0;
  for (int i = from; i < from + size; ++i) {
    value = value << 1 | (stream.bytes[i / 8] >> (7 - i % 8) & 1);
  }
  return value;
}

// The stream up to its length count, the last byte filled with 1s: what
// every written format holds.
uint64_t StreamLength(const Stream& stream, const std::string& name) {
  // Must come first, since StreamField reads the header below without a bounds test.
  if (stream.bits < xc4000::kHeaderBits) {
    throw Problem(Place{name},
                  "the header is cut short: " + std::to_string(stream.bits) +
                      " bits of " + std::to_string(xc4000::kHeaderBits));
  }
  for (int i = 0; i < xc4000::kHeaderBits; ++i) {
    if (const char* fault =
            xc4000::HeaderBitFault(i, StreamField(stream, i, 1))) {
      throw Problem(stream.header[i], fault);
    }
  }
  const uint32_t count =
      StreamField(stream, xc4000::kLengthCountStart, xc4000::kLengthCountBits);
  if (count < static_cast<uint32_t>(xc4000::kHeaderBits)) {
    throw Problem(stream.header[xc4000::kLengthCountStart],
                  "the length count of " + std::to_string(count) +
                      " bits is shorter than the header");
  }
  // Only a count beyond the file's end is a fault. Bits behind the count are allowed, and Convert
  // cuts them off.
  if (count > stream.bits) {
    throw Problem(Place{name}, "the length count of " + std::to_string(count) +
                                   " bits runs past the " +
                                   std::to_string(stream.bits) +
                                   " bits the file holds");
  }
  return count;
}

// The member whose bitstream is |bits| long, or nullptr.
const xc4000::Device* LayoutOfLength(uint64_t bits) {
  // Judged by length alone. For nullptr Convert falls back to "not known" as the device, 64 bits a
  // line and the part "4000".
  for (const xc4000::Device* layout : xc4000::kLayouts) {
    if (layout->total() == bits) return layout;
  }
  return nullptr;
}

// "board" of "dir/board.mcs".
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // Only the last extension goes, so "a.b.mcs" gives "a.b"; a name whose only dot is its first
  // character is kept whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

// Settles the target format first, so a missing or contradictory option fails before the input is
// opened. The stream is then cut to its length count, filled up to whole bytes and wrapped in the
// new format.
int Convert(const ConvertOptions& options, std::ostream& out, std::ostream&) {
  std::optional<formats::FileFormat> to = options.to;
  if (!to) {
    if (options.out == "-") {
      throw Problem("convert -o - needs --to FORMAT");
    }
    to = formats::FormatOfPath(options.out);
    if (!to) {
      throw Problem(Place{options.out},
                    "no format of that name (.rbt .bit .bin .mcs .exo .tek "
                    ".hex .c .h); --to names one");
    }
  }
  if (*to == formats::FileFormat::kRbt && options.order) {
    throw Problem("--bit-order has no meaning for a rawbits file");
  }
  BitstreamInput input(options.in, options.input, false);
  Stream stream = ReadStream(input);
  const uint64_t bits = StreamLength(stream, options.in);
  stream.bytes.resize((bits + 7) / 8);
  // The unused low bits of the last byte become 1s: 20 bits take 3 bytes, and 0xff >> 4 = 0x0f
  // fills the last four.
  if (bits % 8 != 0)
    stream.bytes.back() |= static_cast<uint8_t>(0xff >> (bits % 8));
  const xc4000::Device* layout = LayoutOfLength(bits);
  const std::string base =
      BaseName(options.out == "-" ? options.in : options.out);

  std::string text;
  if (*to == formats::FileFormat::kRbt) {
    std::vector<std::string> head = {"Xilinx ASCII Bitstream",
                                     "Created by decset from " + options.in};
    const formats::ImageFile* image = input.image();
    if (image != nullptr && image->bit_header) {
      head.push_back("Design name:\t" + image->bit_header->design);
      head.push_back("Part:\t" + image->bit_header->part);
    }
    head.push_back(std::string("Device:\t") +
                   (layout != nullptr ? layout->Names() : "not known"));
    // This is the length count without the fill. The data written below covers whole bytes, so for
    // 20 bits the heading says 20 and 24 characters follow.
    head.push_back("Bits:\t" + std::to_string(bits));
    // The header on a line of its own, then a frame a line.
    formats::WriteRawbits(
        head, stream.bytes, 8 * stream.bytes.size(), xc4000::kHeaderBits,
        layout != nullptr ? layout->BITS_PER_FRAME : 64, &text);
  } else {
    const formats::BitOrder order =
        options.order ? *options.order : formats::WrittenOrder(*to);
    // The stream is held with the first bit on top, so only the other order needs its bytes turned
    // round.
    if (order == formats::BitOrder::kLsbFirst) {
      for (uint8_t& byte : stream.bytes) byte = formats::SwapBits(byte);
    }
    formats::ImageNames names;
    const formats::ImageFile* image = input.image();
    if (image != nullptr && image->bit_header) {
      // A .bit header in the input is carried over unchanged; otherwise one is made up from the
      // base name, the part and the date and time in the options.
      names.bit_header = *image->bit_header;
    } else {
      std::string part = layout != nullptr ? layout->name : "4000";
      // "XC4003" becomes "4003"; any letters left are put in lower case.
      if (part.compare(0, 2, "XC") == 0) part.erase(0, 2);
      for (char& c : part) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      names.bit_header = {base, part, options.date, options.time};
    }
    names.s0_header = base;
    names.c_name = options.name.empty() ? formats::CName(base) : options.name;
    text = formats::ImageFileBytes(*to, stream.bytes, names);
  }
  // Opened only when the whole text is ready, so none of the faults above can touch an existing
  // output file.
  Output output(options.out, {options.in}, out);
  output.Write(text.data(), text.size());
  output.Commit();
  return 0;
}

}  // namespace decset
