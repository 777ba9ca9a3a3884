#include "decset/map_layout.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "formats/ebp_reader.h"
#include "xc4000/device.h"

namespace decset {
namespace {

using xc4000::Edge;

TEST(MapLayoutTest, TextWidthsCountCharactersNotBytes) {
  const struct {
    std::string text;
    double width;  // at font size 10
  } cases[] = {
      {"", 0},      {"ab", 13.2},     {"AB", 16},
      {"Wi", 13.4}, {"\xc3\xa9", 10},  // one character of two bytes
      {"T4", 14.6},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(TextWidth(c.text, 10), c.width) << c.text;
  }
}

TEST(MapLayoutTest, WrapsAtBlanksAndBreaksWordsTooLongForALine) {
  // At font size 10: "ab" is 13.2 wide, a blank 3.4, "abcd" 26.4.
  const std::string e = "\xc3\xa9";  // é
  const struct {
    std::string text;
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 100, {""}},
      {"ab cd ef", 50, {"ab cd ef"}},
      {"ab cd ef", 30, {"ab cd", "ef"}},
      {"ab cd ef", 29, {"ab", "cd", "ef"}},
      {"abcd", 30, {"abcd"}},
      {"abcde", 30, {"abcd", "e"}},
      {"x abcde", 30, {"x", "abcd", "e"}},
      {"\xc3\xa9\xc3\xa9", 15, {"\xc3\xa9", "\xc3\xa9"}},  // never inside é
      {"a", 1, {"a"}},  // a character wider than the line stands alone
      // A long word in many pieces, each as long as fits; é is 10 wide.
      {std::string(50, 'a') + " b",
       30,
       {"aaaa", "aaaa", "aaaa", "aaaa", "aaaa", "aaaa", "aaaa", "aaaa", "aaaa",
        "aaaa", "aaaa", "aaaa", "aa b"}},
      {"a" + e + "a" + e + "a" + e + "a",
       30,
       {"a" + e + "a", e + "a" + e, "a"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Wrapped(c.text, c.width, 10), c.lines)
        << c.text << " in " << c.width;
  }
}

// A connection of |entry| at |index| along decoder line |line| of |edge|.
ShownConnection At(const formats::EbpEntry& entry, Edge edge, int line,
                   int index) {
  return {&entry, xc4000::Connection{edge, line, index}, {}, {}};
}

// On the XC4003's array of 10 by 10 CLBs, 400 wide: decoder line 1 runs
// 12 beyond the array's edge, each further one 14 more; the outer one at
// 54. Names are 9 high, a capital 7.2 wide.
TEST(MapLayoutTest, PlacesMarksNamesAndTheExtent) {
  const std::vector<formats::EbpEntry> entries = {
      {"A", "", xc4000::Driver::kIo1, {}, {}},
      {"B", "", xc4000::Driver::kIo2, {}, {}},
      {"C", "", xc4000::Driver::kLog, {}, {}},
      {"D", "", xc4000::Driver::kIo1, {}, {}},
      {"E", "", xc4000::Driver::kIo1, {}, {}},
      {"F", "", xc4000::Driver::kIo1, {}, {}}};
  std::vector<ShownConnection> shown = {
      At(entries[0], Edge::kTop, 1, 2), At(entries[1], Edge::kTop, 3, 2),
      At(entries[2], Edge::kRight, 2, 3), At(entries[3], Edge::kLeft, 4, 3),
      At(entries[4], Edge::kBottom, 1, 10)};
  shown.push_back({&entries[5], std::nullopt, {}, {}});  // not drawn
  const MapLayout map = LayOutMap(xc4000::kXC4003, shown, "T", "s",
                                  {"T1 = x", std::string(60, 'W')});
  const struct {
    const char* name;
    double mx, my, lx, ly;
    bool leader;
  } expected[] = {
      // A and B share column 2's place (its middle at 60), 13 apart; the
      // top names one a row from the rightmost up, the first 14 beyond
      // the outer line.
      {"A", 53.5, -12, 56.5, -80, true},
      {"B", 66.5, -40, 69.5, -68, true},
      // Side names beside their marks, 10 beyond the outer line.
      {"C", 426, 100, 464, 103, false},
      {"D", -54, 100, -64, 103, false},
      // Bottom names beneath the right and left lines' four labels
      // (400 + 54 + 14 + 3 * 11 = 501), a row and 4 further.
      {"E", 380, 412, 383, 517, true},
  };
  ASSERT_EQ(map.placed.size(), std::size(expected));
  for (size_t i = 0; i < map.placed.size(); ++i) {
    const Placed& p = map.placed[i];
    EXPECT_EQ(p.name, expected[i].name);
    EXPECT_EQ(p.c, &shown[i]);
    EXPECT_DOUBLE_EQ(p.width, 7.2);
    EXPECT_DOUBLE_EQ(p.mx, expected[i].mx) << p.name;
    EXPECT_DOUBLE_EQ(p.my, expected[i].my) << p.name;
    EXPECT_DOUBLE_EQ(p.lx, expected[i].lx) << p.name;
    EXPECT_DOUBLE_EQ(p.ly, expected[i].ly) << p.name;
    EXPECT_EQ(p.leader, expected[i].leader) << p.name;
  }
  // Left: D's name ends at -64 and starts at -71.2, the labels end 8
  // further left and take "T4" (14.6); right: C's name ends at 471.2.
  EXPECT_DOUBLE_EQ(map.line_label_x, -79.2);
  EXPECT_DOUBLE_EQ(map.width, 471.2 + 93.8 + 2 * 20);
  // The title and the subtitle take a line each (20 + 22 + 16), A's name
  // reaches up to -89, and the padding is 20.
  EXPECT_DOUBLE_EQ(map.array.ax, 20 + 93.8);
  EXPECT_DOUBLE_EQ(map.array.ay, 58 + 20 + 89);
  EXPECT_DOUBLE_EQ(map.array.size, 400);
  // E's name ends 4 below its baseline; the legend starts 30 further.
  EXPECT_DOUBLE_EQ(map.legend, 167 + 521 + 30);
  EXPECT_EQ(map.title, std::vector<std::string>{"T"});
  EXPECT_EQ(map.subtitle, std::vector<std::string>{"s"});
  // The terms in the width less the padding, 565: 51 W of 11 in a line.
  EXPECT_EQ(map.terms, (std::vector<std::string>{"T1 = x", std::string(51, 'W'),
                                                 std::string(9, 'W')}));
  // The legend, the heading and a line a term, each 16, and the padding.
  EXPECT_DOUBLE_EQ(map.height, 718 + 90 + 16 * 4 + 20);
}

// Side names move apart along the edge where they would come closer than
// a row (12); those moved are joined to their marks by leader lines.
TEST(MapLayoutTest, MovesSideNamesApart) {
  const formats::EbpEntry entry = {"N", "", xc4000::Driver::kIo1, {}, {}};
  std::vector<ShownConnection> shown;
  // Four marks at row 3 (its middle at 100) and four at row 4 (at 140),
  // each 13 apart: 80.5 ... 119.5 and 120.5 ... 159.5.
  for (int row : {3, 3, 3, 3, 4, 4, 4, 4}) {
    shown.push_back(At(entry, Edge::kRight, 1, row));
  }
  const MapLayout map = LayOutMap(xc4000::kXC4003, shown, "", "", {});
  const double marks[] = {80.5, 93.5, 106.5, 119.5, 120.5, 133.5, 146.5, 159.5};
  const double names[] = {83.5, 96.5, 109.5, 122.5, 134.5, 146.5, 158.5, 170.5};
  ASSERT_EQ(map.placed.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(map.placed[i].my, marks[i]) << i;
    EXPECT_DOUBLE_EQ(map.placed[i].ly, names[i]) << i;
    EXPECT_EQ(map.placed[i].leader, i >= 4) << i;
  }
}

}  // namespace
}  // namespace decset
