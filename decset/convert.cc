/*
 * Writes a bitstream file out again in a chosen format. The target format is settled first, from
 * --to or else from the output's name, and the conversion then builds the whole result in memory
 * before the output is opened. A name that disagrees with --to brings a warning after the commit
 * and does not change the result.
 */
#include "decset/commands.h"
#include "decset/conversion.h"
#include "decset/output.h"
#include "decset/problem.h"
#include "formats/bitstream_file.h"

namespace decset {

int Convert(const ConvertOptions& options, std::ostream& out,
            std::ostream& err) {
  std::optional<formats::FileFormat> to = options.to;
  if (!to) {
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
  const std::string text =
      ConvertedFile(input, {*to, options.order, options.out, options.name,
                            options.date, options.time});
  Output output(options.out, {options.in}, out);
  output.Write(text.data(), text.size());
  output.Commit();
  // The name says one format, --to another: written as told, and said so.
  const std::optional<formats::FileFormat> named =
      formats::FormatOfPath(options.out);
  // Without --to the format came from this same name and cannot differ from it, so the test asks
  // for options.to first.
  if (options.to && named && *named != *to) {
    Warn(err, Place{options.out},
         "the name says " + FormatNamedByPath(options.out) +
             "; the file is written as " + formats::FormatDescription(*to) +
             ", as --to says");
  }
  return 0;
}

}  // namespace decset
