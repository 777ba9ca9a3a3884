/*
 * Loads the table's connections with their bits from the bitstream, then writes them in the chosen
 * format.
 */
#include "decset/commands.h"
#include "decset/report.h"
#include "decset/table_bits.h"

namespace decset {

int Show(const ShowOptions& options, std::ostream& out, std::ostream&) {
  const ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  WriteShow(options.ebp, options.rbt, *t.layout, t.shown, options.format, out);
  return 0;
}

}  // namespace decset
