/*
 * Reports the decoder lines tapped in a table and its bitstream. RunLines turns the parsed command
 * line into ShowOptions; Lines loads both files, works out the lines, narrows them to the chosen
 * signals and leaves the writing to WriteLines. LinesCommand and RunLines refer to each other: one
 * names its handler, the other asks it for the format.
 */
#include "decset/command_options.h"
#include "decset/commands.h"
#include "decset/decoder_lines.h"
#include "decset/report.h"
#include "decset/table_bits.h"

namespace decset {

int Lines(const ShowOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  RequireSignals(t.table, options.ebp, options.signals);
  // With --signal, the lines those signals tap, each with its whole term
  // but only their taps.
  std::vector<DecoderLine> lines;
  // Works from all of t.shown: choosing signals before DecoderLines would lose the others from the
  // terms. With A and B on one line and only B selected, the line keeps one tap but the term of
  // both.
  for (DecoderLine& line : DecoderLines(TapsOf(t.shown))) {
    std::vector<LineTap> taps;
    for (const LineTap& tap : line.taps) {
      if (Selected(options.signals, *tap.entry)) taps.push_back(tap);
    }
    if (taps.empty()) continue;
    line.taps = std::move(taps);
    lines.push_back(std::move(line));
  }
  WriteLines(options.ebp, options.rbt, *t.layout, lines, options.format, out);
  return 0;
}

const Command& LinesCommand();

namespace {

int RunLines(const Parsed& p, std::ostream& out, std::ostream& err) {
  const ShowOptions options{p.Operand(0), p.Operand(1),
                            FormatOf(p, LinesCommand()), InputOf(p),
                            p.List(OptionId::kSignal)};
  return Lines(options, out, err);
}

}  // namespace

const Command& LinesCommand() {
  static const Command command = [] {
    Command c;
    c.name = "lines";
    c.operands = {{"FILE.ebp", FileKind::kTable},
                  {"BITSTREAM", FileKind::kBitstream}};
    c.reports = {Format::kText, Format::kCsv, Format::kJson};
    // Needs c.reports filled already, as FormatOption takes it here.
    c.options = {
        FormatOption(c.reports),
        SignalOption(
            "report only the lines that this signal taps, and of their "
            "taps only its own (repeatable)"),
        InputFormatOption(), InputBitOrderOption()};
    c.summary =
        "what each decoder line that the table taps decodes: its taps and its "
        "term, the AND of them";
    c.example = "decset lines decoders.ebp decdemo3.rbt";
    c.names_tables = true;
    c.run = RunLines;
    return c;
  }();
  return command;
}

}  // namespace decset
