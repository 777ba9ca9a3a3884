/*
 * Draws a table's connections and their settings in a bitstream as an SVG map. RunMap gathers the
 * options and the caption's date; Map loads the inputs and has DecoderMap pass its text to a
 * callback that writes to the Output. Commit must come last, as a file at the output path is
 * replaced only then.
 */
#include <ctime>

#include "common/timestamp.h"
#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/decoder_lines.h"
#include "decset/decoder_map.h"
#include "decset/output.h"
#include "decset/table_bits.h"

namespace decset {

int Map(const MapOptions& options, std::ostream& out, std::ostream&) {
  // Comes before the Output, so that nothing is opened for writing until both inputs are read.
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  Output output(options.out, {options.ebp, options.rbt}, out);
  DecoderMap(
      *t.layout, t.shown, DecoderLines(TapsOf(t.shown)),
      {options.title, options.ebp, options.rbt, options.date},
      [&](const std::string& text) { output.Write(text.data(), text.size()); });
  // Throws where the file was not fully written, so 0 is returned only after success; on standard
  // output it does nothing.
  output.Commit();
  return 0;
}

namespace {

int RunMap(const Parsed& p, std::ostream& out, std::ostream& err) {
  MapOptions options;
  options.ebp = p.Operand(0);
  options.rbt = p.Operand(1);
  options.out = p.Value(OptionId::kOutput);
  options.input = InputOf(p);
  if (p.Given(OptionId::kTitle)) options.title = p.Value(OptionId::kTitle);
  // The caption's date is SOURCE_DATE_EPOCH's where that is set.
  const std::tm now = common::ReproducibleClock().Now();
  char date[16];
  // YYYY-MM-DD takes 11 bytes with its terminator, within the 16; were it not to fit, strftime
  // would leave the array's contents unspecified.
  std::strftime(date, sizeof date, "%Y-%m-%d", &now);
  options.date = date;
  return Map(options, out, err);
}

}  // namespace

const Command& MapCommand() {
  static const Command command = [] {
    Command c;
    c.name = "map";
    c.operands = {{"FILE.ebp", FileKind::kTable},
                  {"BITSTREAM", FileKind::kBitstream}};
    c.options = {OutputOption("the map (replaced whole; - for standard "
                              "output)",
                              {"svg"}, "MAP.svg"),
                 {OptionId::kTitle, "the map's title"},
                 InputFormatOption(),
                 InputBitOrderOption()};
    c.summary = "a picture of the connections and their settings, as SVG";
    c.example = "decset map decoders.ebp patched3.rbt -o decoders.svg";
    c.names_tables = true;
    c.run = RunMap;
    return c;
  }();
  return command;
}

}  // namespace decset
