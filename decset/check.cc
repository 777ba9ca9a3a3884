/*
 * Runs the check command: parses its command line, scans one bitstream, writes a report on its
 * structure and turns the result into an exit status. RunCheck() builds the options and calls
 * Check(), which gathers the scan's findings and the facts of the file and passes both to
 * WriteCheck(). The report goes to out, warnings and faults to err, so a script can read the
 * report alone. Files that cannot be read take a second path through RefusedFile() when the report
 * is JSON.
 */
#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/problem.h"
#include "decset/report.h"
#include "decset/scan.h"
#include "decset/table_bits.h"
#include "decset/words.h"
#include "formats/image_file.h"

namespace decset {

namespace {

// The report of a file that could not be read as a bitstream at all, for a
// script that reads check's JSON: the fault, and nothing that was not read.
int RefusedFile(const CheckOptions& options,
                const std::optional<formats::FileFormat>& format,
                const Problem& problem, std::ostream& out, std::ostream& err) {
  // A default Structure with nothing but its fault filled in, so that the report takes the same
  // path as that of a scanned file.
  Structure none;
  none.fault = StructureFault{problem.text(), problem.place()};
  WriteCheck(options.rbt, {format, std::nullopt, std::nullopt, std::nullopt},
             none, options.format, out);
  err << Message(problem) << "\n";
  return 1;
}

}  // namespace

int Check(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  // Declared outside the try so that the handlers below can still report the format when reading
  // fails partway.
  std::optional<formats::FileFormat> format = options.input.format;
  Structure s;
  FileFacts facts;
  try {
    std::vector<formats::BitChar> none;
    BitstreamInput input(options.rbt, options.input, ImageNeeds::kPlaces,
                         &format);
    s = ScanBitstream(input, options.device, {}, &none);
    // No dummy bits: a table named in the bitstream's place is said so.
    if (s.layout == nullptr) RefuseTableAsBitstream(options.rbt);
    facts.format = input.format();
    if (const formats::ImageFile* image = input.image()) {
      facts.order = input.order();
      facts.bit_header = image->bit_header;
      if (image->format == formats::FileFormat::kBit) {
        // Stays unset for other formats, which the report tells apart from a count of 0.
        facts.bytes_behind_stream = image->bytes_behind_stream;
      }
    }
  } catch (const Problem& problem) {
    // A JSON report is written for every fault, the file's own included.
    if (options.format != Format::kJson) throw;
    return RefusedFile(options, format, problem, out, err);
  } catch (const common::FileFault& fault) {
    // For a text report the fault goes on to the caller, and nothing has been written to out by
    // then.
    if (options.format != Format::kJson) throw;
    return RefusedFile(options, format, Worded(fault), out, err);
  }
  WriteCheck(options.rbt, facts, s, options.format, out);
  // A warning leaves the exit status alone: a file with bytes behind its stream and no fault still
  // returns 0.
  if (facts.bytes_behind_stream.value_or(0) > 0) {
    const uint64_t behind = *facts.bytes_behind_stream;
    Warn(err, Place{options.rbt},
         std::to_string(behind) +
             (behind == 1 ? " byte stands" : " bytes stand") +
             " behind the stream that the e field counts; they are no part "
             "of the bitstream");
  }
  if (s.quendar_length_count) {
    const uint32_t bits = *s.quendar_length_count;
    Warn(err, Place{options.rbt},
         "a line end breaks the header behind the dummy bits: quendar reads "
         "a length count of " +
             std::to_string(bits) + " bits (a byte count of " +
             std::to_string((bits + 7) / 8) + "), not " +
             std::to_string(s.length_count));
  }
  // The fault comes last on err, behind the report and the warnings, and makes the status 1.
  if (s.ok()) return 0;
  err << Message(s.fault->place, s.fault->text) << "\n";
  return 1;
}

// Declared ahead of its definition because RunCheck() asks the entry for its report formats, while
// the entry holds a pointer to RunCheck().
const Command& CheckCommand();

namespace {

int RunCheck(const Parsed& p, std::ostream& out, std::ostream& err) {
  CheckOptions options{p.Operand(0), nullptr, FormatOf(p, CheckCommand()),
                       InputOf(p)};
  if (p.Given(OptionId::kDevice)) {
    const std::string device = p.Value(OptionId::kDevice);
    options.device = xc4000::FindDevice(device);
    // Usage() throws, so a misspelt device never reaches Check() as the null that stands for no
    // device given.
    if (options.device == nullptr) {
      Usage("unknown device '" + device + "' (" + Listed(DeviceWords(), "or") +
            ")");
    }
  }
  return Check(options, out, err);
}

}  // namespace

const Command& CheckCommand() {
  // Built once, on the first call; later calls return the same object. Storing RunCheck does not
  // call it, so the entry is not asked for while it is being built.
  static const Command command = [] {
    Command c;
    c.name = "check";
    c.operands = {{"BITSTREAM", FileKind::kBitstream}};
    c.reports = {Format::kText, Format::kJson};
    TakenOption device{OptionId::kDevice,
                       "check against " + Listed(DeviceWords(), "or"),
                       DeviceWords()};
    // Takes precedence over the list of device words in the usage line, which therefore shows
    // "[--device D]". It has to be set before the option is copied into c.options.
    device.value_name = "D";
    // Reads c.reports, which must be filled in by now.
    c.options = {device, FormatOption(c.reports), InputFormatOption(),
                 InputBitOrderOption()};
    c.summary =
        "the structure of a bitstream: header, length count, frames, start "
        "bits, error-check fields, postamble and fill";
    c.example = "decset check decdemo3.rbt";
    c.run = RunCheck;
    return c;
  }();
  return command;
}

}  // namespace decset
