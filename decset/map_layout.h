#ifndef DECSET_MAP_LAYOUT_H_
#define DECSET_MAP_LAYOUT_H_

// Where everything of a decoder map stands: the marks of the connections,
// their names and leader lines, the map's extent and its wrapped texts.
// The map draws what this lays out.

#include <string>
#include <vector>

#include "decset/shown.h"
#include "xc4000/decoder_bits.h"
#include "xc4000/device.h"

namespace decset {

inline constexpr double kCell = 40;                 // one CLB
inline constexpr double kLineGap = 14;              // between decoder lines
inline constexpr double kBand = 12 + 3 * kLineGap;  // array edge to outer line
inline constexpr double kLegend = 90;               // the legend's height
inline constexpr double kSlot = 13;     // between marks at one place
inline constexpr double kNameSize = 9;  // the font size of signal names
inline constexpr double kRow = 12;      // between rows of names
inline constexpr double kPad = 20;      // around the drawing

/// A character's width in font sizes, taken on the wide side of what the
/// common sans-serif fonts give it, so that a name's room holds it.
double CharWidth(unsigned char c);

/// The width of a UTF-8 text at font size |size|.
double TextWidth(const std::string& utf8, double size);

/// |text| in lines of at most |width| at font size |size|, broken at blanks
/// (a word longer than a line is broken where it must, never inside a
/// character).
std::vector<std::string> Wrapped(const std::string& text, double width,
                                 double size);

/// The CLB array's place: its top left corner and its width.
struct Geometry {
  double ax, ay, size;
  /// Where decoder line |line| (1-4) of |edge| runs: a y for top and
  /// bottom, an x for right and left.
  double LineAt(xc4000::Edge edge, int line) const;
};

/// A connection's mark and its name, in the array's own coordinates (its
/// top left corner at 0, 0): the mark's middle, and where the name starts
/// (its baseline; to the left of it for the left edge, whose names end
/// there).
struct Placed {
  const ShownConnection* c;
  std::string name;  ///< the signal in UTF-8
  double width;      ///< of the name
  double mx, my;
  double lx, ly;
  bool leader;  ///< the name stands apart from its mark, joined by a line
};

/// Where a map's parts stand.
struct MapLayout {
  /// The connections that are decoder bit pairs, in the order of |shown|.
  std::vector<Placed> placed;
  /// Where the labels of the top and bottom lines end, left of every name,
  /// in the array's coordinates.
  double line_label_x = 0;
  /// The array in the document's coordinates.
  Geometry array{0, 0, 0};
  double width = 0, height = 0;
  double legend = 0;  ///< the y of the legend's first row
  /// The texts as they are broken into lines to fit the width.
  std::vector<std::string> title, subtitle, terms;
};

/// Lays out the map of |layout| with the marks of |shown|; |title|,
/// |subtitle| and each of |terms| are UTF-8 texts to wrap to the map's
/// width.
MapLayout LayOutMap(const xc4000::Device& layout,
                    const std::vector<ShownConnection>& shown,
                    const std::string& title, const std::string& subtitle,
                    const std::vector<std::string>& terms);

}  // namespace decset

#endif  // DECSET_MAP_LAYOUT_H_
