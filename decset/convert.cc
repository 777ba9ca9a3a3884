/*
 * Rewrites a bitstream in another file format, as the convert command. ConvertCommand describes
 * the command and its options; its run function turns the parsed options into a ConvertOptions and
 * passes that to Convert. There the output format is settled and the options are checked against
 * it before the input is opened and the result written.
 */
#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/conversion.h"
#include "decset/output.h"
#include "decset/problem.h"
#include "decset/words.h"
#include "formats/bitstream_file.h"

namespace decset {

int Convert(const ConvertOptions& options, std::ostream& out,
            std::ostream& err) {
  std::optional<formats::FileFormat> to = options.to;
  if (!to) {
    // Standard output has no extension to take a format from, so --to is required.
    if (options.out == "-") {
      throw Problem("convert -o - needs --to FORMAT");
    }
    to = formats::FormatOfPath(options.out);
    if (!to) {
      throw Problem(Place{options.out}, "no format of that name (" +
                                            formats::FormatExtensions() +
                                            "); --to names one");
    }
  }
  RequireMeaning(*to, options.order, options.name);
  BitstreamInput input(options.in, options.input, ImageNeeds::kConvert);
  // The whole result is built in memory first: a broken header or a length count past the bits
  // throws here, before an Output exists.
  const std::string text =
      ConvertedFile(input, {*to, options.order, options.out, options.name,
                            options.date, options.time});
  Output output(options.out, {options.in}, out);
  output.Write(text.data(), text.size());
  output.Commit();
  // The name says one format, --to another: written as told, and said so.
  const std::optional<formats::FileFormat> named =
      formats::FormatOfPath(options.out);
  // Without --to the format came from the name itself, so the two can differ only when --to is
  // given: --to rbt with OUT as a.mcs writes rawbits text and warns.
  if (options.to && named && *named != *to) {
    Warn(err, Place{options.out},
         "the name says " + FormatNamedByPath(options.out) +
             "; the file is written as " + formats::FormatDescription(*to) +
             ", as --to says");
  }
  return 0;
}

namespace {

int RunConvert(const Parsed& p, std::ostream& out, std::ostream& err) {
  ConvertOptions options;
  options.in = p.Operand(0);
  options.out = p.Value(OptionId::kOutput);
  // --bit-order is the output's.
  options.input = InputFormatOf(p);
  options.order = BitOrderOf(p);
  options.to = OutputFormatOf(p);
  options.name = p.Value(OptionId::kName);
  // Used only for a .bit header when the input brings none of its own.
  Dated(&options.date, &options.time);
  return Convert(options, out, err);
}

}  // namespace

const Command& ConvertCommand() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const Command command = [] {
    Command c;
    c.name = "convert";
    c.operands = {{"BITSTREAM", FileKind::kBitstream}};
    c.options = {
        OutputOption("what convert writes (replaced whole; - for standard "
                     "output)",
                     WrittenExtensions()),
        {OptionId::kTo,
         "the output's format: " + Listed(WrittenFormatWords(), "or") +
             " (else from OUT's name)",
         WrittenFormatWords()},
        OutputBitOrderOption("output", "the format's own"),
        {OptionId::kName, "the C array's name (else OUT's base name)"},
        InputFormatOption()};
    c.summary = "the bitstream in another file format";
    c.example = "decset convert decdemo3.rbt -o decdemo3.mcs";
    c.names_tables = true;
    c.run = RunConvert;
    return c;
  }();
  return command;
}

}  // namespace decset
