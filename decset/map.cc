/*
 * Draws the decoder map of a loaded table and stream, passing the text on to the output as it is
 * produced.
 */
#include "decset/commands.h"
#include "decset/decoder_lines.h"
#include "decset/decoder_map.h"
#include "decset/output.h"
#include "decset/table_bits.h"

namespace decset {

int Map(const MapOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  Output output(options.out, {options.ebp, options.rbt}, out);
  DecoderMap(
      *t.layout, t.shown, DecoderLines(TapsOf(t.shown)),
      {options.title, options.ebp, options.rbt, options.date},
      [&](const std::string& text) { output.Write(text.data(), text.size()); });
  // Reached only when drawing has finished: an exception before this skips the commit.
  output.Commit();
  return 0;
}

}  // namespace decset
