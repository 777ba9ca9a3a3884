/*
 * Draws the decoder map as one SVG document in a single pass from top to bottom. The texts are
 * composed first, because LayOutMap needs them to settle the size and every position before
 * SvgWriter starts. The caption, the array, the decoder lines, the connections, the legend and the
 * terms then follow. SVG paints in document order, so marks drawn after the decoder lines lie on
 * top of them. Mark, Glyph and the style constants serve both the connections and the legend,
 * which keeps the two alike.
 */
#include "decset/decoder_map.h"

#include <string>
#include <vector>

#include "common/code_page.h"
#include "decset/decoder_lines.h"
#include "decset/map_layout.h"
#include "decset/settings.h"
#include "decset/svg_writer.h"
#include "decset/words.h"
#include "formats/ebp_reader.h"

namespace decset {

namespace {

// A name from the .ebp, whose bytes are code page 437.
std::string Name(const std::string& name) { return common::Cp437ToUtf8(name); }

// The text for tooltips and data-setting. LOG bits read "bits 10" here, while the legend puts the
// driver's name in front: "LOG bits 10".
std::string SettingText(const ShownConnection& c) {
  if (c.setting == Setting::kLogBits) return "bits " + PairText(c.pair());
  return SettingName(c.setting);
}

// Draws the driver's shape around (x, y): a circle for IO1, a square for IO2, a triangle for any
// other. The shape's own attributes go in front of those in |data|, which supplies the fill,
// stroke and class.
void Mark(SvgWriter& svg, xc4000::Driver driver, double x, double y,
          const SvgWriter::Attributes& data) {
  SvgWriter::Attributes a = data;
  if (driver == xc4000::Driver::kIo1) {
    a.insert(a.begin(),
             {{"cx", Coordinate(x)}, {"cy", Coordinate(y)}, {"r", "5"}});
    svg.Empty("circle", a);
  } else if (driver == xc4000::Driver::kIo2) {
    // A rect is placed by its top left corner, so half its side of 9 is taken off to centre it.
    a.insert(a.begin(), {{"x", Coordinate(x - 4.5)},
                         {"y", Coordinate(y - 4.5)},
                         {"width", "9"},
                         {"height", "9"}});
    svg.Empty("rect", a);
  } else {
    // The apex first, then the two base corners. Around (100, 50) they are (100, 44.5), (105.5,
    // 54.5) and (94.5, 54.5).
    a.insert(
        a.begin(),
        {{"points", Coordinate(x) + "," + Coordinate(y - 5.5) + " " +
                        Coordinate(x + 5.5) + "," + Coordinate(y + 4.5) + " " +
                        Coordinate(x - 5.5) + "," + Coordinate(y + 4.5)}});
    svg.Empty("polygon", a);
  }
}

// How a setting is drawn: a colour that people with the common colour
// vision deficiencies tell apart (the Okabe-Ito palette), and a glyph in
// the mark, so that the map reads printed in grey too.
struct SettingStyle {
  const char* fill;
  const char* glyph;
  // White on the darkest fills, black on the others, so that the glyph stands out.
  const char* glyph_fill;
};

const SettingStyle kTrue = {"#009E73", "+", "#000000"};
const SettingStyle kComplement = {"#D55E00", "\u2212", "#000000"};
const SettingStyle kDontCare = {"#FFFFFF", "\u00b7", "#000000"};
const SettingStyle kUndefined = {"#000000", "?", "#FFFFFF"};
// Indexed by the pair read as a binary number, so the order of the rows must stay 00, 01, 10, 11.
const SettingStyle kLogBits[4] = {{"#0072B2", "00", "#FFFFFF"},
                                  {"#56B4E9", "01", "#000000"},
                                  {"#CC79A7", "10", "#000000"},
                                  {"#E69F00", "11", "#000000"}};

// The style of a connection's mark: by its setting for an I/O driver, by
// its two bits for a LOG driver.
const SettingStyle& StyleOf(const ShownConnection& c) {
  switch (c.setting) {
    case Setting::kTrue:
      return kTrue;
    case Setting::kComplement:
      return kComplement;
    case Setting::kDontCare:
      return kDontCare;
    // Leaves the switch for the return below it, which also catches a value that is none of the
    // enumerators.
    case Setting::kUndefined:
      break;
    case Setting::kLogBits:
      // Needs both bits to be 0 or 1: bit1 = 1 and bit0 = 0 give index 2, the style "10".
      return kLogBits[c.bit1.value * 2 + c.bit0.value];
  }
  return kUndefined;
}

// The glyph of a style at (x, y), the middle of its mark.
void Glyph(SvgWriter& svg, const SettingStyle& style, double x, double y) {
  const bool bits = std::string(style.glyph).size() == 2;
  svg.Text("text",
           {{"class", "glyph"},
            {"x", Coordinate(x)},
            {"y", Coordinate(y + (bits ? 1.8 : 2.5))},
            {"font-size", bits ? "5" : "8"},
            {"text-anchor", "middle"},
            {"fill", style.glyph_fill},
            {"stroke", "none"}},
           style.glyph);
}

}  // namespace

void DecoderMap(const xc4000::Device& layout,
                const std::vector<ShownConnection>& shown,
                const std::vector<DecoderLine>& lines,
                const MapCaption& caption,
                const std::function<void(const std::string&)>& write) {
  // The texts of the map, laid out to its width.
  std::vector<std::string> terms;
  // Built in the order of |lines| and handed to the layout; what is drawn at the end is map.terms,
  // not this list.
  for (const DecoderLine& line : lines) {
    terms.push_back(LineName(line.edge, line.line) + " = " +
                    Name(TermText(line)));
  }
  int none = 0;
  // Entries without a connection have no place on the map. They are counted so that the subtitle
  // can own up to them.
  for (const ShownConnection& c : shown) none += !c.connection;
  std::string subtitle = common::ToUtf8(HeadingName(caption.ebp)) + " in " +
                         common::ToUtf8(HeadingName(caption.rbt)) + ", " +
                         layout.name + ", " + caption.date;
  if (none > 0) {
    subtitle += "; " + Counted(none, "entry is", "entries are") +
                " no decoder bit pair and " + (none == 1 ? "is" : "are") +
                " not drawn";
  }
  // The layout comes before the writer, whose constructor already takes the final width and
  // height.
  const MapLayout map =
      LayOutMap(layout, shown, common::ToUtf8(caption.title), subtitle, terms);
  const Geometry& g = map.array;
  const int n = layout.grid;
  SvgWriter svg(map.width, map.height, write);

  // The title's lines, then the subtitle's: each line |rise| below the
  // one before it, and |gap| more.
  double ty = kPad;
  // Captures ty by reference, so the second call goes on where the first stopped. With two title
  // lines the baselines are kPad + 18 and kPad + 40, and the subtitle starts at kPad + 58.
  auto caption_lines = [&](const std::vector<std::string>& texts,
                           const char* name, const char* size, double rise,
                           double gap) {
    for (const std::string& text : texts) {
      ty += rise;
      svg.Text("text",
               {{"x", Coordinate(kPad)},
                {"y", Coordinate(ty)},
                {"font-size", size},
                {"class", name}},
               text);
      ty += gap;
    }
  };
  caption_lines(map.title, "title", "18", 18, 4);
  caption_lines(map.subtitle, "subtitle", "12", 14, 2);

  // The CLB array, numbered as in the control file: R1C1 top left; the
  // numbers dark enough on the cells' grey to be read (4.5:1 and more).
  svg.Open("g",
           {{"class", "array"}, {"fill", "#f5f5f5"}, {"stroke", "#bdbdbd"}});
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      // Rows and columns count from 1, so R1C1 has its corner exactly at (g.ax, g.ay).
      const double x = g.ax + (col - 1) * kCell;
      const double y = g.ay + (row - 1) * kCell;
      svg.Empty("rect", {{"x", Coordinate(x)},
                         {"y", Coordinate(y)},
                         {"width", Coordinate(kCell)},
                         {"height", Coordinate(kCell)}});
      // The group's stroke would be inherited and outline the digits, hence "none". The 3 added to
      // y lowers the baseline so that the number looks centred.
      svg.Text("text",
               {{"x", Coordinate(x + kCell / 2)},
                {"y", Coordinate(y + kCell / 2 + 3)},
                {"font-size", "8"},
                {"text-anchor", "middle"},
                {"fill", "#616161"},
                {"stroke", "none"}},
               "R" + std::to_string(row) + "C" + std::to_string(col));
    }
  }
  svg.End();

  // The decoder lines, labelled T1..T4, R1..R4, B1..B4, L1..L4.
  svg.Open(
      "g",
      {{"class", "decoder-lines"}, {"stroke", "#424242"}, {"font-size", "10"}});
  // All four lines of every edge are drawn, tapped or not; |lines| only supplies the tooltips.
  for (const xc4000::Edge edge_of_line : xc4000::kEdges) {
    for (int line = 1; line <= 4; ++line) {
      // A y for a line that runs across, an x for one that runs down.
      const double at = g.LineAt(edge_of_line, line);
      const std::string label = LineName(edge_of_line, line);
      // The index 1 is a mere filler: the connection is built only to ask which way the line runs.
      const bool across = xc4000::Connection{edge_of_line, line, 1}.by_column();
      // Its term as its tooltip.
      std::string term = label + ": no tap that the table names";
      // DecoderLines gives at most one entry for an edge and line, so the loop needs no break.
      // Without a match the text set above stays.
      for (const DecoderLine& l : lines) {
        if (l.edge == edge_of_line && l.line == line) {
          term = label + " = " + Name(TermText(l));
        }
      }
      // Opened rather than written empty, because the tooltip is a title element inside it. It
      // must be ended before the label, which would otherwise be nested in the line.
      svg.Open("line", {{"x1", Coordinate(across ? g.ax : at)},
                        {"y1", Coordinate(across ? at : g.ay)},
                        {"x2", Coordinate(across ? g.ax + g.size : at)},
                        {"y2", Coordinate(across ? at : g.ay + g.size)},
                        {"class", "decoder-line"},
                        {"data-line", label}});
      svg.Text("title", {}, term);
      svg.End();
      // The top and bottom lines' labels left of everything at their
      // left ends; those of the right and left lines one beneath the
      // other below their ends, as the lines stand closer than a label is
      // wide.
      svg.Text("text",
               {{"x", Coordinate(across ? g.ax + map.line_label_x : at)},
                {"y", Coordinate(across ? at + 3
                                        : g.ay + g.size + kBand + 14 +
                                              (line - 1) * 11)},
                {"text-anchor", across ? "end" : "middle"},
                {"stroke", "none"},
                {"fill", "#424242"},
                {"class", "line-label"}},
               label);
    }
  }
  svg.End();

  svg.Open("g", {{"class", "connections"}, {"font-size", "9"}});
  for (const Placed& p : map.placed) {
    const ShownConnection& c = *p.c;
    // Dereferenced unchecked: whatever stands in map.placed must have a connection.
    const xc4000::Connection& k = *c.connection;
    // Placed positions are relative to the array's top left corner.
    const double x = g.ax + p.mx;
    const double y = g.ay + p.my;
    const bool across = k.by_column();
    const std::string place = std::string(xc4000::EdgeWord(k.edge)) +
                              " edge, decoder line " + std::to_string(k.line) +
                              ", " + (across ? "column " : "row ") +
                              std::to_string(k.index);
    // One group holds the mark, glyph, leader and name, so its title is the tooltip of them all.
    svg.Open("g", {{"class", "connection"}});
    // The name in |p| is written as it comes, while the label is still in the table's code page
    // and goes through Name here.
    svg.Text(
        "title", {},
        p.name + " (" + xc4000::DriverName(c.entry->driver) + ")" +
            (c.entry->label.empty() ? "" : " under " + Name(c.entry->label)) +
            ": " + place + ": " + SettingText(c));
    Mark(svg, c.entry->driver, x, y,
         {{"class", "mark"},
          {"fill", StyleOf(c).fill},
          {"stroke", "#212121"},
          {"data-signal", p.name},
          {"data-driver", xc4000::DriverName(c.entry->driver)},
          {"data-setting", SettingText(c)},
          {"data-edge", std::string(1, xc4000::EdgeLetter(k.edge))},
          {"data-line", std::to_string(k.line)},
          {"data-index", std::to_string(k.index)}});
    // After the mark, or the mark's fill would cover it.
    Glyph(svg, StyleOf(c), x, y);
    const double lx = g.ax + p.lx;
    const double ly = g.ay + p.ly;
    if (p.leader) {
      // From the mark's rim to where the name begins.
      double x1 = x, y1 = y, x2 = lx, y2 = ly;
      // The leader starts 6 from the mark's middle, just beyond the shapes' reach of about 5.5. At
      // top and bottom it runs straight up or down at the mark's x. With a top mark at y = 50 and
      // the name's baseline at 20, it goes from 44 to 22, ending just under the name.
      if (k.edge == xc4000::Edge::kTop) {
        y1 = y - 6;
        x2 = x;
        y2 = ly + 2;
      } else if (k.edge == xc4000::Edge::kBottom) {
        y1 = y + 6;
        x2 = x;
        // Up by the font size from the baseline, to about the top of the letters.
        y2 = ly - kNameSize;
      } else if (k.edge == xc4000::Edge::kRight) {
        // At the sides the leader may slant; it stops 2 short of the name, 3 above its baseline,
        // near the middle of the letters.
        x1 = x + 6;
        x2 = lx - 2;
        y2 = ly - 3;
      } else {
        x1 = x - 6;
        x2 = lx + 2;
        y2 = ly - 3;
      }
      svg.Empty("line", {{"class", "leader"},
                         {"x1", Coordinate(x1)},
                         {"y1", Coordinate(y1)},
                         {"x2", Coordinate(x2)},
                         {"y2", Coordinate(y2)},
                         {"stroke", "#9e9e9e"},
                         {"stroke-width", "0.6"}});
    }
    SvgWriter::Attributes text = {
        {"x", Coordinate(lx)}, {"y", Coordinate(ly)}, {"class", "signal"}};
    // On the left edge lx is where the name ends, so that it grows away from the array.
    if (k.edge == xc4000::Edge::kLeft) text.push_back({"text-anchor", "end"});
    svg.Text("text", text, p.name);
    svg.End();
  }
  svg.End();

  // The legend: shapes for the drivers, colours for the settings.
  const double ly = map.legend;
  svg.Open("g", {{"class", "legend"}, {"font-size", "11"}});
  double x = 20;
  for (const xc4000::Driver driver : xc4000::kDrivers) {
    // White and without the class "mark", so that picking elements by that class finds connections
    // only.
    Mark(svg, driver, x + 6, ly, {{"fill", "#ffffff"}, {"stroke", "#212121"}});
    svg.Text("text", {{"x", Coordinate(x + 16)}, {"y", Coordinate(ly + 4)}},
             std::string(xc4000::DriverName(driver)) +
                 (xc4000::IsIoDriver(driver) ? " driver" : " driver (CLB)"));
    x += 120;
  }
  // Each style named as the reports name its setting: "True", "LOG bits
  // 01".
  struct Legend {
    // Points at the constants above, which outlive the list.
    const SettingStyle* style;
    std::string text;
  };
  const std::string log_bits =
      std::string(xc4000::DriverName(xc4000::Driver::kLog)) + " " +
      SettingName(Setting::kLogBits) + " ";
  std::vector<Legend> legends = {
      {&kTrue, SettingName(Setting::kTrue)},
      {&kComplement, SettingName(Setting::kComplement)},
      {&kDontCare, SettingName(Setting::kDontCare)},
      {&kUndefined, SettingName(Setting::kUndefined)}};
  for (int bits = 0; bits < 4; ++bits) {
    // Splits the index back into its pair: 2 gives {1, 0}, the text "10", matching the row StyleOf
    // picks.
    legends.push_back(
        {&kLogBits[bits], log_bits + PairText({bits >> 1, bits & 1})});
  }
  x = 20;
  double y = ly + 26;
  int i = 0;
  for (const auto& [style, text] : legends) {
    svg.Empty("rect", {{"x", Coordinate(x)},
                       {"y", Coordinate(y - 9)},
                       {"width", "12"},
                       {"height", "12"},
                       {"fill", style->fill},
                       {"stroke", "#212121"}});
    // The middle of the swatch: it is 12 wide from x and 12 high from y - 9, so its centre is (x +
    // 6, y - 3).
    Glyph(svg, *style, x + 6, y - 3);
    svg.Text("text", {{"x", Coordinate(x + 18)}, {"y", Coordinate(y + 1)}},
             text);
    x += 120;
    // Eight entries in two rows of four, at x = 20, 140, 260 and 380. The step after the last one
    // does no harm, as y is set anew for the terms.
    if (++i == 4) {
      x = 20;
      y += 22;
    }
  }
  svg.End();

  // Beneath the legend, what each decoder line the table taps decodes.
  svg.Open("g", {{"class", "terms"}, {"font-size", "11"}});
  // Counted from the legend's top, not from its last row, so a further row of swatches needs a
  // larger kLegend.
  y = ly + kLegend;
  svg.Text("text", {{"x", "20"}, {"y", Coordinate(y)}, {"font-weight", "bold"}},
           "The terms of the decoder lines (of the taps the table names):");
  for (const std::string& line : map.terms) {
    y += 16;
    svg.Text("text", {{"x", "20"}, {"y", Coordinate(y)}, {"class", "term"}},
             line);
  }
  // Here y is still the heading's, since no terms went into the layout; the sentence takes the
  // place of the first term.
  if (lines.empty()) {
    svg.Text("text", {{"x", "20"}, {"y", Coordinate(y + 16)}},
             "none: the table taps no decoder line");
  }
  svg.End();
  // Comes last, once every group opened above has been ended.
  svg.Finish();
}

}  // namespace decset
