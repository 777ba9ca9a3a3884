#ifndef DECSET_CONVERSION_H_
#define DECSET_CONVERSION_H_

#include <optional>
#include <string>

#include "decset/bitstream_input.h"
#include "formats/bitstream_file.h"

namespace decset {

/// What a bitstream is written as, by convert or by set with --to.
struct ConversionTarget {
  formats::FileFormat format = formats::FileFormat::kRbt;
  /// The bit order of a byte format; the format's own where not named.
  std::optional<formats::BitOrder> order;
  /// The output's name ("-" for standard output), whose base name names
  /// the .bit file's design, the S0 record and the C array; the input's
  /// base name for standard output.
  std::string out;
  std::string name;  ///< the C array's, from --name
  /// The date and time a written .bit file names, when its input names
  /// none ("2026/12/22", "08:23:52").
  std::string date;
  std::string time;
};

/// The file of |target| that holds the bitstream |input| reads, from its
/// dummy bits up to its length count: a text format holds exactly those
/// bits, a byte format fills its last byte with 1s. Throws a Problem for
/// a header that does not hold or a count past the bits.
std::string ConvertedFile(BitstreamInput& input,
                          const ConversionTarget& target);

/// The options of a written file must mean something for |format|: a bit
/// order not for rawbits text, a C array's |name| only for a C array.
/// Throws a Problem naming the one that does not.
void RequireMeaning(formats::FileFormat format,
                    const std::optional<formats::BitOrder>& order,
                    const std::string& name);

/// The format that |path|'s extension names, as "Intel MCS-86 (.mcs)";
/// empty where it names none.
std::string FormatNamedByPath(const std::string& path);

}  // namespace decset

#endif  // DECSET_CONVERSION_H_
