/*
 * Loads the table and stream together, derives the decoder lines from the taps of what is shown,
 * and writes them in the chosen format.
 */
#include "decset/commands.h"
#include "decset/decoder_lines.h"
#include "decset/report.h"
#include "decset/table_bits.h"

namespace decset {

int Lines(const ShowOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  WriteLines(options.ebp, options.rbt, *t.layout, DecoderLines(TapsOf(t.shown)),
             options.format, out);
  return 0;
}

}  // namespace decset
