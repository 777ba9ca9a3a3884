#include "decset/map_layout.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/code_page.h"
#include "decset/words.h"

namespace decset {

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

double TextWidth(const std::string& utf8, double size) {
  double width = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xc0) != 0x80) width += CharWidth(c);
  }
  return width * size;
}

std::vector<std::string> Wrapped(const std::string& text, double width,
                                 double size) {
  return Wrapped(text, width, [size](const std::string& line) {
    return TextWidth(line, size);
  });
}

double Geometry::LineAt(xc4000::Edge edge, int line) const {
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

MapLayout LayOutMap(const xc4000::Device& layout,
                    const std::vector<ShownConnection>& shown,
                    const std::string& title, const std::string& subtitle,
                    const std::vector<std::string>& terms) {
  MapLayout map;
  const double size = layout.grid * kCell;
  // The array's own coordinates: its top left corner at 0, 0.
  const Geometry array{0, 0, size};

  // The marks: the connections at one place along an edge share it in
  // slots.
  std::map<std::pair<xc4000::Edge, int>, int> at_place;
  for (const ShownConnection& c : shown) {
    if (c.connection) ++at_place[{c.connection->edge, c.connection->index}];
  }
  std::map<std::pair<xc4000::Edge, int>, int> used;
  std::vector<Placed>& placed = map.placed;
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
    p.name = common::Cp437ToUtf8(c.entry->signal);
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
  // At least as wide as the legend's four columns.
  const double width = std::max(max_x - min_x + 2 * kPad, 4 * 120.0 + 2 * kPad);
  // Terms are long where a line has many taps: they take the width of the
  // array part, wrapped.
  for (const std::string& term : terms) {
    for (const std::string& part : Wrapped(term, width - 2 * kPad, 11)) {
      map.terms.push_back(part);
    }
  }
  map.title = Wrapped(title, width - 2 * kPad, 18);
  map.subtitle = Wrapped(subtitle, width - 2 * kPad, 12);
  const double title_height = kPad +
                              22.0 * static_cast<double>(map.title.size()) +
                              16.0 * static_cast<double>(map.subtitle.size());
  map.array = {kPad - min_x, title_height + kPad - min_y, size};
  map.line_label_x = line_label_x;
  map.width = width;
  map.legend = map.array.ay + max_y + 30;
  map.height = map.legend + kLegend +
               16 * (1 + std::max<size_t>(map.terms.size(), 1)) + kPad;
  return map;
}

}  // namespace decset
