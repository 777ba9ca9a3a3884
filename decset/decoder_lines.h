#ifndef DECSET_DECODER_LINES_H_
#define DECSET_DECODER_LINES_H_

#include <string>
#include <vector>

#include "decset/settings.h"
#include "formats/ebp_reader.h"
#include "xc4000/decoder_bits.h"

namespace decset {

/// A fast decoder line is a wired AND: every input tapped True takes part
/// as it is, every input tapped Complement inverted, every Don't care tap
/// not at all.

/// One tap of a decoder line that the table names: its record block, where
/// it stands and its two bits.
struct LineTap {
  const formats::EbpEntry* entry;
  xc4000::Connection connection;
  Pair pair;
};

/// An input of a decoder line's term: a tap set True, Complement or to a
/// LOG driver's two bits.
struct TermInput {
  const formats::EbpEntry* entry;
  Setting setting;
  Pair pair;  ///< what a LOG tap stands with
};
/// The same input: the same signal taken the same way.
bool operator==(const TermInput& a, const TermInput& b);

/// What a decoder line decodes: the AND of its inputs, or nothing defined
/// when a tap's pair means nothing for its driver.
struct Term {
  bool undefined = false;
  std::vector<TermInput> inputs;  ///< none when undefined
  bool operator==(const Term& other) const {
    return undefined == other.undefined && inputs == other.inputs;
  }
  bool operator!=(const Term& other) const { return !(*this == other); }
};

/// A decoder line with the taps the table names on it, in the order of
/// their column or row, and its term.
struct DecoderLine {
  xc4000::Edge edge = xc4000::Edge::kTop;
  int line = 0;
  std::vector<LineTap> taps;
  Term decodes;
  /// "!IOSEL & ROMSEL", "1" when every tap is Don't care, "undefined" when
  /// a tap's pair means nothing for its driver. A LOG tap stands with its
  /// two bits, "RAMSEL[01]".
  std::string term;
  /// The signals whose pairs are undefined.
  std::vector<std::string> undefined;
};

/// "T3": the edge's letter and the line.
std::string LineName(xc4000::Edge edge, int line);

/// The term as a report shows it: for an undefined line with the signals
/// that make it so, "undefined (IOSEL is set to a pair its driver does not
/// define)".
std::string TermText(const DecoderLine& line);

/// The lines that the taps touch, in the order T1..T4, R1..R4, B1..B4,
/// L1..L4.
std::vector<DecoderLine> DecoderLines(const std::vector<LineTap>& taps);

}  // namespace decset

#endif  // DECSET_DECODER_LINES_H_
