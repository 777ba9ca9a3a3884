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
constexpr double kLegend = 90;
constexpr double kSlot = 13;  // between marks at one place

// A name from the .ebp, whose bytes are code page 437.
std::string Name(const std::string& name) { return common::Cp437ToUtf8(name); }

std::string SettingText(const ShownConnection& c) {
  if (c.setting == Setting::kLogBits) return "bits " + PairText(c.pair());
  return SettingName(c.setting);
}

struct Geometry {
  double ax, ay, size;  // the array's top left corner and width
  // Where decoder line |line| (1-4) of edge |edge| runs: a y for top and
  // bottom, an x for right and left.
  double LineAt(xc4000::Edge edge, int line) const {
    const double out = 12 + (line - 1) * kLineGap;
    switch (edge) {
      case xc4000::Edge::kTop:
        return ay - out;
      case xc4000::Edge::kRight:
        return ax + size + out;
      case xc4000::Edge::kBottom:
        return ay + size + out;
      case xc4000::Edge::kLeft:
        break;
    }
    return ax - out;
  }
};

void Mark(SvgWriter& svg, xc4000::Driver driver, double x, double y,
          const SvgWriter::Attributes& data) {
  SvgWriter::Attributes a = data;
  if (driver == xc4000::Driver::kIo1) {
    a.insert(a.begin(),
             {{"cx", Coordinate(x)}, {"cy", Coordinate(y)}, {"r", "5"}});
    svg.Empty("circle", a);
  } else if (driver == xc4000::Driver::kIo2) {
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
  switch (c.setting) {
    case Setting::kTrue:
      return kTrue;
    case Setting::kComplement:
      return kComplement;
    case Setting::kDontCare:
      return kDontCare;
    case Setting::kUndefined:
      break;
    case Setting::kLogBits:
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

namespace {

// A character's width in font sizes, taken on the wide side of what the
// common sans-serif fonts give it, so that a name's room holds it.
double CharWidth(unsigned char c) {
  if (c == 'W' || c == 'M' || c == 'm' || c == 'w' || c == '@' || c == '%') {
    return 1.0;
  }
  if (c >= 'A' && c <= 'Z') return 0.8;
  if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' ||
      c == '|' || c == ' ') {
    return 0.34;
  }
  if (c >= 0x80) return 1.0;  // a character of another script, or a symbol
  return 0.66;
}
constexpr double kNameSize = 9;
constexpr double kRow = 12;  // between rows of names
constexpr double kPad = 20;  // around the drawing

double TextWidth(const std::string& utf8, double size) {
  double width = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xc0) != 0x80) width += CharWidth(c);
  }
  return width * size;
}

// |text| in lines of at most |width| at font size |size|, broken at blanks
// (a word longer than a line is broken where it must).
std::vector<std::string> Wrapped(const std::string& text, double width,
                                 double size) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    // A word wider than a line goes in pieces, each cut at a character.
    while (TextWidth(word, size) > width) {
      size_t cut = 0;
      for (size_t next = 1; next <= word.size(); ++next) {
        if (next < word.size() &&
            (static_cast<unsigned char>(word[next]) & 0xc0) == 0x80) {
          continue;
        }
        if (TextWidth(word.substr(0, next), size) > width) break;
        cut = next;
      }
      if (cut == 0) cut = 1;
      if (!line.empty()) lines.push_back(line);
      lines.push_back(word.substr(0, cut));
      line.clear();
      word = word.substr(cut);
    }
    if (line.empty()) {
      line = word;
    } else if (TextWidth(line + " " + word, size) <= width) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// A connection's mark and its name, in the array's own coordinates (its
// top left corner at 0, 0): the mark's middle, and where the name starts
// (its baseline; to the left of it for the left edge, whose names end
// there).
struct Placed {
  const ShownConnection* c;
  std::string name;
  double width;
  double mx, my;
  double lx, ly;
  bool leader;  // the name stands apart from its mark, joined by a line
};

}  // namespace

void DecoderMap(const xc4000::Device& layout,
                const std::vector<ShownConnection>& shown,
                const std::vector<DecoderLine>& lines,
                const MapCaption& caption,
                const std::function<void(const std::string&)>& write) {
  const int n = layout.grid;
  const double size = n * kCell;
  // The array's own coordinates: its top left corner at 0, 0.
  const Geometry array{0, 0, size};

  // The marks: the connections at one place along an edge share it in
  // slots.
  std::map<std::pair<xc4000::Edge, int>, int> at_place;
  for (const ShownConnection& c : shown) {
    if (c.connection) ++at_place[{c.connection->edge, c.connection->index}];
  }
  std::map<std::pair<xc4000::Edge, int>, int> used;
  std::vector<Placed> placed;
  for (const ShownConnection& c : shown) {
    if (!c.connection) continue;
    const xc4000::Connection& k = *c.connection;
    const int count = at_place[{k.edge, k.index}];
    const int slot = used[{k.edge, k.index}]++;
    const double along =
        (k.index - 0.5) * kCell + (slot - (count - 1) / 2.0) * kSlot;
    const bool across = k.by_column();
    Placed p;
    p.c = &c;
    p.name = Name(c.entry->signal);
    p.width = TextWidth(p.name, kNameSize);
    p.mx = across ? along : array.LineAt(k.edge, k.line);
    p.my = across ? array.LineAt(k.edge, k.line) : along;
    p.lx = p.ly = 0;
    p.leader = false;
    placed.push_back(p);
  }

  // The names: each edge's in a band of its own beyond its outer line.
  // Top and bottom: one row a name, the rightmost nearest the lines, each
  // joined to its mark by a line that passes only the rows of names that
  // start further right. Right and left: beside their marks, moved apart
  // along the edge where they would touch.
  std::vector<Placed*> edge[4];  // by edge code
  for (Placed& p : placed) {
    edge[xc4000::CodeOf(p.c->connection->edge)].push_back(&p);
  }
  const int kTop = xc4000::CodeOf(xc4000::Edge::kTop);
  const int kRight = xc4000::CodeOf(xc4000::Edge::kRight);
  const int kBottom = xc4000::CodeOf(xc4000::Edge::kBottom);
  const int kLeft = xc4000::CodeOf(xc4000::Edge::kLeft);
  for (int e : {kTop, kBottom}) {
    std::stable_sort(
        edge[e].begin(), edge[e].end(),
        [](const Placed* a, const Placed* b) { return a->mx > b->mx; });
  }
  for (int e : {kRight, kLeft}) {
    std::stable_sort(
        edge[e].begin(), edge[e].end(),
        [](const Placed* a, const Placed* b) { return a->my < b->my; });
  }
  const double side_right = size + kBand + 10;  // where right names start
  const double side_left = -kBand - 10;         // where left names end
  double sides_bottom = size;                   // the lowest side name
  for (int e : {kRight, kLeft}) {
    double last = -1e9;
    for (Placed* p : edge[e]) {
      const double wanted = p->my + 3;
      p->ly = std::max(wanted, last + kRow);
      p->lx = e == kRight ? side_right : side_left;
      p->leader = p->ly - wanted > 0.5;
      last = p->ly;
      sides_bottom = std::max(sides_bottom, p->ly);
    }
  }
  // The labels of the right and left lines stand one beneath the other
  // below the lines' ends; the bottom names below those and the side names.
  const double line_labels_bottom = size + kBand + 14 + 3 * 11;
  const double bottom_start =
      std::max(line_labels_bottom, sides_bottom) + kRow + 4;
  for (size_t r = 0; r < edge[kTop].size(); ++r) {
    Placed* p = edge[kTop][r];
    p->lx = p->mx + 3;
    p->ly = -kBand - 14 - static_cast<double>(r) * kRow;
    p->leader = true;
  }
  for (size_t r = 0; r < edge[kBottom].size(); ++r) {
    Placed* p = edge[kBottom][r];
    p->lx = p->mx + 3;
    p->ly = bottom_start + static_cast<double>(r) * kRow;
    p->leader = true;
  }

  // The drawing's extent in the array's coordinates.
  double max_left = 0;  // the widest left name
  for (const Placed* p : edge[kLeft]) max_left = std::max(max_left, p->width);
  const double left_end = side_left - max_left;
  const double line_label_x = std::min(-kBand - 8, left_end - 8);
  double min_x = line_label_x - TextWidth("T4", 10);
  double max_x = size + kBand + 10;
  for (const Placed& p : placed) {
    if (p.c->connection->edge != xc4000::Edge::kLeft) {
      max_x = std::max(max_x, p.lx + p.width);
    }
  }
  const double min_y =
      edge[kTop].empty() ? -kBand - 10 : edge[kTop].back()->ly - kNameSize;
  const double max_y =
      edge[kBottom].empty() ? bottom_start : edge[kBottom].back()->ly + 4;
  double width = std::max(max_x - min_x + 2 * kPad, 4 * 120.0 + 2 * kPad);
  std::vector<std::string> term_lines;
  for (const DecoderLine& line : lines) {
    term_lines.push_back(LineName(line.edge, line.line) + " = " +
                         Name(line.term));
  }
  // Terms are long where a line has many taps: they take the width of the
  // array part, wrapped.
  std::vector<std::string> terms_wrapped;
  for (const std::string& term : term_lines) {
    for (const std::string& part : Wrapped(term, width - 2 * kPad, 11)) {
      terms_wrapped.push_back(part);
    }
  }
  int none = 0;
  for (const ShownConnection& c : shown) none += !c.connection;
  std::string subtitle = common::ToUtf8(caption.ebp) + " in " +
                         common::ToUtf8(caption.rbt) + ", " + layout.name +
                         ", " + caption.date;
  if (none > 0) {
    subtitle += "; " + std::to_string(none) +
                " entries are no decoder bit pair and are not drawn";
  }
  const std::vector<std::string> title =
      Wrapped(common::ToUtf8(caption.title), width - 2 * kPad, 18);
  const std::vector<std::string> sub = Wrapped(subtitle, width - 2 * kPad, 12);
  const double title_height = kPad + 22.0 * static_cast<double>(title.size()) +
                              16.0 * static_cast<double>(sub.size());
  const double ox = kPad - min_x;  // the array's corner
  const double oy = title_height + kPad - min_y;
  const double legend = oy + max_y + 30;
  const double height = legend + kLegend +
                        16 * (1 + std::max<size_t>(terms_wrapped.size(), 1)) +
                        kPad;
  Geometry g{ox, oy, size};
  SvgWriter svg(width, height, write);

  double ty = kPad;
  for (const std::string& line : title) {
    ty += 18;
    svg.Text("text",
             {{"x", Coordinate(kPad)},
              {"y", Coordinate(ty)},
              {"font-size", "18"},
              {"class", "title"}},
             line);
    ty += 4;
  }
  for (const std::string& line : sub) {
    ty += 14;
    svg.Text("text",
             {{"x", Coordinate(kPad)},
              {"y", Coordinate(ty)},
              {"font-size", "12"},
              {"class", "subtitle"}},
             line);
    ty += 2;
  }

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
  for (const xc4000::Edge edge_of_line : xc4000::kEdges) {
    for (int line = 1; line <= 4; ++line) {
      const double at = g.LineAt(edge_of_line, line);
      const std::string label = LineName(edge_of_line, line);
      const bool across = xc4000::Connection{edge_of_line, line, 1}.by_column();
      // Its term as its tooltip.
      std::string term = label + ": no tap that the table names";
      for (const DecoderLine& l : lines) {
        if (l.edge == edge_of_line && l.line == line) {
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
      // The top and bottom lines' labels left of everything at their
      // left ends; those of the right and left lines one beneath the
      // other below their ends, as the lines stand closer than a label is
      // wide.
      svg.Text("text",
               {{"x", Coordinate(across ? g.ax + line_label_x : at)},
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
  for (const Placed& p : placed) {
    const ShownConnection& c = *p.c;
    const xc4000::Connection& k = *c.connection;
    const double x = g.ax + p.mx;
    const double y = g.ay + p.my;
    const bool across = k.by_column();
    const std::string place = std::string(xc4000::EdgeWord(k.edge)) +
                              " edge, decoder line " + std::to_string(k.line) +
                              ", " + (across ? "column " : "row ") +
                              std::to_string(k.index);
    svg.Open("g", {{"class", "connection"}});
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
    Glyph(svg, StyleOf(c), x, y);
    const double lx = g.ax + p.lx;
    const double ly = g.ay + p.ly;
    if (p.leader) {
      // From the mark's rim to where the name begins.
      double x1 = x, y1 = y, x2 = lx, y2 = ly;
      if (k.edge == xc4000::Edge::kTop) {
        y1 = y - 6;
        x2 = x;
        y2 = ly + 2;
      } else if (k.edge == xc4000::Edge::kBottom) {
        y1 = y + 6;
        x2 = x;
        y2 = ly - kNameSize;
      } else if (k.edge == xc4000::Edge::kRight) {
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
    if (k.edge == xc4000::Edge::kLeft) text.push_back({"text-anchor", "end"});
    svg.Text("text", text, p.name);
    svg.End();
  }
  svg.End();

  // The legend: shapes for the drivers, colours for the settings.
  const double ly = legend;
  svg.Open("g", {{"class", "legend"}, {"font-size", "11"}});
  double x = 20;
  for (const xc4000::Driver driver : xc4000::kDrivers) {
    Mark(svg, driver, x + 6, ly, {{"fill", "#ffffff"}, {"stroke", "#212121"}});
    svg.Text("text", {{"x", Coordinate(x + 16)}, {"y", Coordinate(ly + 4)}},
             std::string(xc4000::DriverName(driver)) +
                 (xc4000::IsIoDriver(driver) ? " driver" : " driver (CLB)"));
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
  for (const std::string& line : terms_wrapped) {
    y += 16;
    svg.Text("text", {{"x", "20"}, {"y", Coordinate(y)}, {"class", "term"}},
             line);
  }
  if (lines.empty()) {
    svg.Text("text", {{"x", "20"}, {"y", Coordinate(y + 16)}},
             "none: the table taps no decoder line");
  }
  svg.End();
  svg.Finish();
}

}  // namespace decset
