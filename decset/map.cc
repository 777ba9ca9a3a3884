#include "decset/map.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/code_page.h"
#include "decset/decoder_lines.h"
#include "decset/settings.h"
#include "decset/svg_writer.h"
#include "formats/ebp_reader.h"

namespace decset {

namespace {

constexpr double kCell = 40;                 // one CLB
constexpr double kLineGap = 14;              // between decoder lines
constexpr double kBand = 12 + 3 * kLineGap;  // array edge to the outer line
constexpr double kNames = 120;               // room for the signal names
constexpr double kMargin = kBand + kNames + 30;
constexpr double kTitle = 60;
constexpr double kLegend = 90;
constexpr double kSlot = 10;  // between marks at one place

// A name from the .ebp, whose bytes are code page 437.
std::string Name(const std::string& name) { return common::Cp437ToUtf8(name); }

std::string SettingText(const ShownConnection& c) {
  return c.setting.value_or("bits " + PairText({c.bit1.value, c.bit0.value}));
}

struct Geometry {
  double ax, ay, size;  // the array's top left corner and width
  // Where decoder line |line| (1-4) of edge |nedge| runs: a y for top and
  // bottom, an x for right and left.
  double LineAt(int nedge, int line) const {
    const double out = 12 + (line - 1) * kLineGap;
    switch (nedge) {
      case 0:
        return ay - out;
      case 1:
        return ax + size + out;
      case 2:
        return ay + size + out;
      default:
        return ax - out;
    }
  }
  // The middle of column or row |index| (from 1) along its edge.
  double Along(int nedge, int index) const {
    return (nedge == 0 || nedge == 2 ? ax : ay) + (index - 0.5) * kCell;
  }
};

void Mark(SvgWriter& svg, int nio, double x, double y,
          const SvgWriter::Attributes& data) {
  SvgWriter::Attributes a = data;
  if (nio == 0) {
    a.insert(a.begin(),
             {{"cx", Coordinate(x)}, {"cy", Coordinate(y)}, {"r", "5"}});
    svg.Empty("circle", a);
  } else if (nio == 1) {
    a.insert(a.begin(), {{"x", Coordinate(x - 4.5)},
                         {"y", Coordinate(y - 4.5)},
                         {"width", "9"},
                         {"height", "9"}});
    svg.Empty("rect", a);
  } else {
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
  const char* glyph_fill;
  const char* legend;
};

const SettingStyle kTrue = {"#009E73", "+", "#000000", "True"};
const SettingStyle kComplement = {"#D55E00", "\u2212", "#000000", "Complement"};
const SettingStyle kDontCare = {"#FFFFFF", "\u00b7", "#000000", "Don't care"};
const SettingStyle kUndefined = {"#000000", "?", "#FFFFFF", "undefined"};
const SettingStyle kLogBits[4] = {{"#0072B2", "00", "#FFFFFF", "LOG bits 00"},
                                  {"#56B4E9", "01", "#000000", "LOG bits 01"},
                                  {"#CC79A7", "10", "#000000", "LOG bits 10"},
                                  {"#E69F00", "11", "#000000", "LOG bits 11"}};

// The style of a connection's mark: by its setting for an I/O driver, by
// its two bits for a LOG driver.
const SettingStyle& StyleOf(const ShownConnection& c) {
  if (c.entry->nio == 2) return kLogBits[c.bit1.value * 2 + c.bit0.value];
  const std::string& setting = *c.setting;
  if (setting == "True") return kTrue;
  if (setting == "Complement") return kComplement;
  if (setting == "Don't care") return kDontCare;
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
  const int n = layout.grid;
  Geometry g{kMargin, kMargin + kTitle, n * kCell};
  const double width = 2 * kMargin + g.size;
  const double legend = g.ay + g.size + kBand + kNames;
  const double height =
      legend + kLegend + 16 * (1 + std::max<size_t>(lines.size(), 1)) + 10;
  SvgWriter svg(width, height, write);

  svg.Text("text", {{"x", "20"}, {"y", "28"}, {"font-size", "18"}},
           common::ToUtf8(caption.title));
  int none = 0;
  for (const ShownConnection& c : shown) none += !c.connection;
  std::string subtitle = common::ToUtf8(caption.ebp) + " in " +
                         common::ToUtf8(caption.rbt) + ", " + layout.name +
                         ", " + caption.date;
  if (none > 0) {
    subtitle += "; " + std::to_string(none) +
                " entries are no decoder bit pair and are not drawn";
  }
  svg.Text("text", {{"x", "20"}, {"y", "48"}, {"font-size", "12"}}, subtitle);

  // The CLB array, numbered as in the control file: R1C1 top left.
  svg.Open("g",
           {{"class", "array"}, {"fill", "#f5f5f5"}, {"stroke", "#bdbdbd"}});
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      const double x = g.ax + (col - 1) * kCell;
      const double y = g.ay + (row - 1) * kCell;
      svg.Empty("rect", {{"x", Coordinate(x)},
                         {"y", Coordinate(y)},
                         {"width", Coordinate(kCell)},
                         {"height", Coordinate(kCell)}});
      svg.Text("text",
               {{"x", Coordinate(x + kCell / 2)},
                {"y", Coordinate(y + kCell / 2 + 3)},
                {"font-size", "8"},
                {"text-anchor", "middle"},
                {"fill", "#9e9e9e"},
                {"stroke", "none"}},
               "R" + std::to_string(row) + "C" + std::to_string(col));
    }
  }
  svg.End();

  // The decoder lines, labelled T1..T4, R1..R4, B1..B4, L1..L4.
  svg.Open(
      "g",
      {{"class", "decoder-lines"}, {"stroke", "#424242"}, {"font-size", "10"}});
  for (int nedge = 0; nedge < 4; ++nedge) {
    for (int line = 1; line <= 4; ++line) {
      const double at = g.LineAt(nedge, line);
      const std::string label =
          std::string(1, xc4000::EdgeLetter(nedge)) + std::to_string(line);
      const bool across = nedge == 0 || nedge == 2;
      // Its term as its tooltip.
      std::string term = label + ": no tap that the table names";
      for (const DecoderLine& l : lines) {
        if (l.nedge == nedge && l.line == line) {
          term = label + " = " + Name(l.term);
        }
      }
      svg.Open("line", {{"x1", Coordinate(across ? g.ax : at)},
                        {"y1", Coordinate(across ? at : g.ay)},
                        {"x2", Coordinate(across ? g.ax + g.size : at)},
                        {"y2", Coordinate(across ? at : g.ay + g.size)},
                        {"class", "decoder-line"},
                        {"data-line", label}});
      svg.Text("title", {}, term);
      svg.End();
      // Labels at the ends, outside the other edges' lines; those of the
      // right and left lines one beneath the other, as the lines stand
      // closer than a label is wide.
      svg.Text("text",
               {{"x", Coordinate(across ? g.ax - kBand - 8 : at)},
                {"y", Coordinate(across ? at + 3
                                        : g.ay + g.size + kBand + 14 +
                                              (line - 1) * 11)},
                {"text-anchor", across ? "end" : "middle"},
                {"stroke", "none"},
                {"fill", "#424242"}},
               label);
    }
  }
  svg.End();

  // Marks: the connections at one place along an edge share it in slots,
  // so that each mark and each name stays readable.
  std::map<std::pair<int, int>, int> at_place;
  for (const ShownConnection& c : shown) {
    if (c.connection) ++at_place[{c.connection->nedge, c.connection->index}];
  }
  std::map<std::pair<int, int>, int> used;
  svg.Open("g", {{"class", "connections"}, {"font-size", "9"}});
  for (const ShownConnection& c : shown) {
    if (!c.connection) continue;
    const xc4000::Connection& k = *c.connection;
    const int count = at_place[{k.nedge, k.index}];
    const int slot = used[{k.nedge, k.index}]++;
    const double along =
        g.Along(k.nedge, k.index) + (slot - (count - 1) / 2.0) * kSlot;
    const double at = g.LineAt(k.nedge, k.line);
    const bool across = k.nedge == 0 || k.nedge == 2;
    const double x = across ? along : at;
    const double y = across ? at : along;
    const std::string place = std::string(xc4000::EdgeWord(k.nedge)) +
                              " edge, decoder line " + std::to_string(k.line) +
                              ", " + (across ? "column " : "row ") +
                              std::to_string(k.index);
    svg.Open("g", {{"class", "connection"}});
    svg.Text(
        "title", {},
        Name(c.entry->signal) + " (" + xc4000::DriverName(c.entry->nio) + ")" +
            (c.entry->label.empty() ? "" : " under " + Name(c.entry->label)) +
            ": " + place + ": " + SettingText(c));
    Mark(svg, c.entry->nio, x, y,
         {{"class", "mark"},
          {"fill", StyleOf(c).fill},
          {"stroke", "#212121"},
          {"data-signal", Name(c.entry->signal)},
          {"data-driver", xc4000::DriverName(c.entry->nio)},
          {"data-setting", SettingText(c)},
          {"data-edge", std::string(1, xc4000::EdgeLetter(k.nedge))},
          {"data-line", std::to_string(k.line)},
          {"data-index", std::to_string(k.index)}});
    Glyph(svg, StyleOf(c), x, y);
    // The name, beyond the outer decoder line, turned away from the array.
    const double outer = g.LineAt(k.nedge, 4);
    SvgWriter::Attributes text;
    if (k.nedge == 0) {
      text = {{"x", Coordinate(x)},
              {"y", Coordinate(outer - 10)},
              {"transform", "rotate(-60 " + Coordinate(x) + " " +
                                Coordinate(outer - 10) + ")"}};
    } else if (k.nedge == 2) {
      text = {{"x", Coordinate(x)},
              {"y", Coordinate(outer + 10)},
              {"transform", "rotate(60 " + Coordinate(x) + " " +
                                Coordinate(outer + 10) + ")"}};
    } else if (k.nedge == 1) {
      text = {{"x", Coordinate(outer + 10)}, {"y", Coordinate(y + 3)}};
    } else {
      text = {{"x", Coordinate(outer - 10)},
              {"y", Coordinate(y + 3)},
              {"text-anchor", "end"}};
    }
    text.push_back({"class", "signal"});
    svg.Text("text", text, Name(c.entry->signal));
    svg.End();
  }
  svg.End();

  // The legend: shapes for the drivers, colours for the settings.
  const double ly = legend;
  svg.Open("g", {{"class", "legend"}, {"font-size", "11"}});
  double x = 20;
  for (int nio = 0; nio < 3; ++nio) {
    Mark(svg, nio, x + 6, ly, {{"fill", "#ffffff"}, {"stroke", "#212121"}});
    svg.Text("text", {{"x", Coordinate(x + 16)}, {"y", Coordinate(ly + 4)}},
             std::string(xc4000::DriverName(nio)) +
                 (nio == 2 ? " driver (CLB)" : " driver"));
    x += 120;
  }
  const SettingStyle* styles[] = {&kTrue,       &kComplement, &kDontCare,
                                  &kUndefined,  &kLogBits[0], &kLogBits[1],
                                  &kLogBits[2], &kLogBits[3]};
  x = 20;
  double y = ly + 26;
  int i = 0;
  for (const SettingStyle* style : styles) {
    svg.Empty("rect", {{"x", Coordinate(x)},
                       {"y", Coordinate(y - 9)},
                       {"width", "12"},
                       {"height", "12"},
                       {"fill", style->fill},
                       {"stroke", "#212121"}});
    Glyph(svg, *style, x + 6, y - 3);
    svg.Text("text", {{"x", Coordinate(x + 18)}, {"y", Coordinate(y + 1)}},
             style->legend);
    x += 120;
    if (++i == 4) {
      x = 20;
      y += 22;
    }
  }
  svg.End();

  // Beneath the legend, what each decoder line the table taps decodes.
  svg.Open("g", {{"class", "terms"}, {"font-size", "11"}});
  y = ly + kLegend;
  svg.Text("text", {{"x", "20"}, {"y", Coordinate(y)}, {"font-weight", "bold"}},
           "The terms of the decoder lines (of the taps the table names):");
  for (const DecoderLine& line : lines) {
    y += 16;
    svg.Text("text", {{"x", "20"}, {"y", Coordinate(y)}, {"class", "term"}},
             LineName(line.nedge, line.line) + " = " + Name(line.term));
  }
  if (lines.empty()) {
    svg.Text("text", {{"x", "20"}, {"y", Coordinate(y + 16)}},
             "none: the table taps no decoder line");
  }
  svg.End();
  svg.Finish();
}

}  // namespace decset
