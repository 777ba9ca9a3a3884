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

}  // namespace decset
