#include "decset/decoder_map.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "decset/command_line.h"
#include "tests/support/bitstream.h"
#include "tests/support/decset_fixture.h"
#include "tests/support/ebp_text.h"
#include "tests/support/scratch_dir.h"
#include "xc4000/decoder_bits.h"

namespace decset {
namespace {

using fixture::DecsetTest;

std::string Block(const std::string& signal, int nrow, int ncol, int nedge,
                  int nio, int line) {
  return testing_support::EbpBlock(
      signal,
      xc4000::ComputeRecordBits(xc4000::kXC4003, nrow, ncol, nedge, nio, line));
}

struct MarkSeen {
  std::string shape;
  std::string fill;
  std::string setting;
  std::string driver;
  double x;  // of the mark's middle
  std::string glyph;
};

std::string Content(xmlNode* node) {
  xmlChar* text = xmlNodeGetContent(node);
  std::string content(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return content;
}

std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// Every mark of the map by its signal, and the texts of the signal names.
void Walk(xmlNode* node, std::multimap<std::string, MarkSeen>* marks,
          std::vector<std::string>* names) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (Attribute(node, "class") == "mark") {
      const std::string shape = reinterpret_cast<const char*>(node->name);
      const double x = shape == "circle" ? std::stod(Attribute(node, "cx"))
                       : shape == "rect" ? std::stod(Attribute(node, "x")) + 4.5
                                         : std::stod(Attribute(node, "points"));
      // The glyph of the setting stands next in the mark's group.
      std::string glyph;
      for (xmlNode* next = node->next; next != nullptr; next = next->next) {
        if (next->type == XML_ELEMENT_NODE &&
            Attribute(next, "class") == "glyph") {
          glyph = Content(next);
          break;
        }
      }
      marks->insert(
          {Attribute(node, "data-signal"),
           {shape, Attribute(node, "fill"), Attribute(node, "data-setting"),
            Attribute(node, "data-driver"), x, glyph}});
    }
    if (Attribute(node, "class") == "signal") {
      xmlChar* text = xmlNodeGetContent(node);
      names->push_back(reinterpret_cast<const char*>(text));
      xmlFree(text);
    }
    Walk(node->children, marks, names);
  }
}

// The legend's swatches: the text beside each, its fill and its glyph.
struct Swatch {
  std::string fill;
  std::string glyph;
};
void Legend(xmlNode* node, std::map<std::string, Swatch>* swatches) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (Attribute(node, "class") != "legend") {
      Legend(node->children, swatches);
      continue;
    }
    Swatch swatch;
    for (xmlNode* item = node->children; item != nullptr; item = item->next) {
      if (item->type != XML_ELEMENT_NODE) continue;
      const std::string name = reinterpret_cast<const char*>(item->name);
      // The swatches are squares of 12; the drivers' shapes stand first.
      if (name == "rect" && Attribute(item, "width") == "12") {
        swatch = {Attribute(item, "fill"), ""};
      } else if (name == "text" && Attribute(item, "class") == "glyph") {
        swatch.glyph = Content(item);
      } else if (name == "text" && !swatch.fill.empty()) {
        (*swatches)[Content(item)] = swatch;
        swatch = Swatch();
      }
    }
  }
}

// The tooltip of each decoder line, and the terms listed beneath.
void LinesAndTerms(xmlNode* node, std::map<std::string, std::string>* titles,
                   std::vector<std::string>* terms) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (Attribute(node, "class") == "decoder-line") {
      for (xmlNode* child = node->children; child != nullptr;
           child = child->next) {
        if (child->type == XML_ELEMENT_NODE &&
            std::string(reinterpret_cast<const char*>(child->name)) ==
                "title") {
          (*titles)[Attribute(node, "data-line")] = Content(child);
        }
      }
    }
    if (Attribute(node, "class") == "term") terms->push_back(Content(node));
    LinesAndTerms(node->children, titles, terms);
  }
}

TEST(MapTest, OneMarkPerConnectionWithItsShapeAndColour) {
  testing_support::ScratchDir dir;
  dir.Write("x.rbt",
            testing_support::Bitstream(testing_support::BitstreamShape()));
  const std::string odd = "A<&>\"B";
  dir.Write("x.ebp",
            ";    Device type    : XC4003 chip \r\n"
            "TOPTAB label  byte \r\n" +
                Block("IOA", 0, 0, 0, 0, 3) + Block("IOB", 0, 0, 0, 1, 3) +
                Block("LOGC", 0, 0, 0, 2, 3) +  // three at one place
                Block(odd, 3, 5, 1, 0, 2) + Block("LEFT", 7, 0, 3, 1, 4) +
                Block("BOT", 0, 9, 2, 2, 1));
  std::ostringstream out, err;
  ASSERT_EQ(decset::Run({"set", dir.Path("x.ebp"), dir.Path("x.rbt"), "-o",
                         dir.Path("y.rbt"), "IOA=true", "IOB=complement",
                         "LOGC=10", odd + "=dontcare", "LEFT=10", "BOT=00"},
                        out, err),
            0)
      << err.str();
  ASSERT_EQ(decset::Run({"map", dir.Path("x.ebp"), dir.Path("y.rbt"), "-o",
                         dir.Path("map.svg"), "--title", "Board <7>"},
                        out, err),
            0)
      << err.str();

  const std::string svg = dir.Read("map.svg");
  xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()),
                              "map.svg", nullptr, XML_PARSE_NONET);
  ASSERT_NE(doc, nullptr) << "not well-formed XML";
  std::multimap<std::string, MarkSeen> marks;
  std::vector<std::string> names;
  xmlNode* root = xmlDocGetRootElement(doc);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
  Walk(root, &marks, &names);
  std::map<std::string, Swatch> swatches;
  Legend(root, &swatches);
  std::map<std::string, std::string> line_titles;
  std::vector<std::string> terms;
  LinesAndTerms(root, &line_titles, &terms);
  xmlFreeDoc(doc);

  // Every setting has a swatch of its own colour.
  ASSERT_EQ(swatches.size(), 8u);
  std::set<std::string> colours;
  std::set<std::string> glyphs;
  for (const auto& [text, swatch] : swatches) {
    colours.insert(swatch.fill);
    glyphs.insert(swatch.glyph);
  }
  EXPECT_EQ(colours.size(), swatches.size());
  // The glyphs tell the settings apart without their colours.
  EXPECT_EQ(glyphs.size(), swatches.size());

  ASSERT_EQ(marks.size(), 6u);
  // Each mark is filled as the legend's swatch of its setting.
  struct Expected {
    std::string signal, shape, setting, swatch;
  } expected[] = {
      {"IOA", "circle", "True", "True"},
      {"IOB", "rect", "Complement", "Complement"},
      {"LOGC", "polygon", "bits 10", "LOG bits 10"},
      {odd, "circle", "Don't care", "Don't care"},
      {"LEFT", "rect", "undefined", "undefined"},
      {"BOT", "polygon", "bits 00", "LOG bits 00"},
  };
  for (const Expected& e : expected) {
    ASSERT_EQ(marks.count(e.signal), 1u) << e.signal;
    const MarkSeen& seen = marks.find(e.signal)->second;
    EXPECT_EQ(seen.shape, e.shape) << e.signal;
    EXPECT_EQ(seen.setting, e.setting) << e.signal;
    ASSERT_EQ(swatches.count(e.swatch), 1u) << e.swatch;
    EXPECT_EQ(seen.fill, swatches[e.swatch].fill) << e.signal;
    EXPECT_EQ(seen.glyph, swatches[e.swatch].glyph) << e.signal;
  }
  // Each decoder line carries its term; the terms are listed beneath.
  EXPECT_EQ(line_titles.size(), 16u);
  EXPECT_EQ(line_titles["T3"], "T3 = IOA & !IOB & LOGC[10]");
  EXPECT_EQ(line_titles["T1"], "T1: no tap that the table names");
  // An undefined line names the signals that make it so, as lines does.
  const std::string left =
      "L4 = undefined (LEFT is set to a pair its driver does not define)";
  EXPECT_EQ(line_titles["L4"], left);
  EXPECT_EQ(terms, (std::vector<std::string>{"T3 = IOA & !IOB & LOGC[10]",
                                             "R2 = 1", "B1 = BOT[00]", left}));
  // Three connections at one place stand side by side, apart.
  const double a = marks.find("IOA")->second.x;
  const double b = marks.find("IOB")->second.x;
  const double l = marks.find("LOGC")->second.x;
  EXPECT_GE(std::min({std::abs(a - b), std::abs(b - l), std::abs(a - l)}), 9.0);
  EXPECT_NE(std::find(names.begin(), names.end(), odd), names.end());
  // Escaped in the file, whole when read back.
  EXPECT_NE(svg.find("A&lt;&amp;&gt;&quot;B"), std::string::npos);
  EXPECT_EQ(svg.find(odd), std::string::npos);
  EXPECT_NE(svg.find("Board &lt;7&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(svg.find("href"), std::string::npos);
}

// A box that a text or a mark takes, and the group it belongs to.
struct Box {
  double x0, y0, x1, y1;
  const xmlNode* group;
  std::string what;
  bool Overlaps(const Box& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
};

double Number(xmlNode* node, const char* name, double otherwise = 0) {
  const std::string value = Attribute(node, name);
  return value.empty() ? otherwise : std::stod(value);
}

// A character's width in font sizes, about as DejaVu Sans (the common
// sans-serif font of Debian's renderers) draws it: W 0.99, M 0.86,
// capitals about 0.7, small letters about 0.6, i and l 0.28.
double Width(const std::string& text) {
  double width = 0;
  for (unsigned char c : text) {
    if ((c & 0xc0) == 0x80) continue;
    if (c == 'W' || c == 'm') {
      width += 0.99;
    } else if (c == 'M' || c == 'w') {
      width += 0.86;
    } else if (c >= 'A' && c <= 'Z') {
      width += 0.72;
    } else if (c == 'i' || c == 'l' || c == ' ' || c == '.') {
      width += 0.3;
    } else {
      width += 0.62;
    }
  }
  return width;
}

// The boxes of every drawn text (as wide as its characters, from 0.8 of
// its font size above its baseline to 0.25 below) and every mark.
void Boxes(xmlNode* node, double font_size, const xmlNode* group,
           std::vector<Box>* texts, std::vector<Box>* marks,
           std::vector<Box>* lines_inside) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name = reinterpret_cast<const char*>(node->name);
    if (name == "title") continue;  // a tooltip is not drawn
    const double size = Number(node, "font-size", font_size);
    const xmlNode* in = Attribute(node, "class") == "connection" ? node : group;
    if (name == "text") {
      const std::string content = Content(node);
      const double width = Width(content) * size;
      double x = Number(node, "x");
      const std::string anchor = Attribute(node, "text-anchor");
      if (anchor == "end") x -= width;
      if (anchor == "middle") x -= width / 2;
      const double y = Number(node, "y");
      texts->push_back(
          {x, y - 0.8 * size, x + width, y + 0.25 * size, in, content});
    } else if (name == "line") {
      // A line takes no room, but must stand inside.
      const double x1 = Number(node, "x1"), y1 = Number(node, "y1");
      const double x2 = Number(node, "x2"), y2 = Number(node, "y2");
      lines_inside->push_back({std::min(x1, x2), std::min(y1, y2),
                               std::max(x1, x2), std::max(y1, y2), in,
                               Attribute(node, "class")});
    } else if (Attribute(node, "class") == "mark") {
      double cx = 0, cy = 0;
      if (name == "circle") {
        cx = Number(node, "cx");
        cy = Number(node, "cy");
      } else if (name == "rect") {
        cx = Number(node, "x") + 4.5;
        cy = Number(node, "y") + 4.5;
      } else {
        std::istringstream points(Attribute(node, "points"));
        char comma;
        points >> cx >> comma >> cy;
        cy += 5.5;  // the apex stands above the middle
      }
      marks->push_back(
          {cx - 6, cy - 6, cx + 6, cy + 6, in, Attribute(node, "data-signal")});
    }
    Boxes(node->children, size, in, texts, marks, lines_inside);
  }
}

// A crowded board: every driver at every column of a top line and every
// row of a right and a left line, names of forty characters, a long title.
TEST(MapTest, NoTextOverlapsAnotherOrAMarkAndAllStandsInside) {
  testing_support::ScratchDir dir;
  dir.Write("x.rbt",
            testing_support::Bitstream(testing_support::BitstreamShape()));
  std::string table =
      ";    Device type    : XC4003 chip \r\n"
      "TAB label  byte \r\n";
  int n = 0;
  auto name = [&](int i) {
    std::string base = "S" + std::to_string(n++);
    return i % 4 == 0 ? base + std::string(38, 'W') : base;
  };
  for (int index = 0; index < 10; ++index) {
    for (int nio = 0; nio < 3; ++nio) {
      table += Block(name(index + nio), 0, index, 0, nio, 3);
      table += Block(name(index + nio + 1), index, 0, 1, nio, 2);
      table += Block(name(index + nio + 2), index, 0, 3, nio, 1);
      if (index % 3 == 0) {
        table += Block(name(index + nio + 3), 0, index, 2, nio, 4);
      }
    }
  }
  dir.Write("x.ebp", table);
  std::ostringstream out, err;
  const std::string title(200, 'W');
  ASSERT_EQ(decset::Run({"map", dir.Path("x.ebp"), dir.Path("x.rbt"), "-o",
                         dir.Path("map.svg"), "--title",
                         "A board with a title of many words " + title},
                        out, err),
            0)
      << err.str();
  const std::string svg = dir.Read("map.svg");
  xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()),
                              "map.svg", nullptr, XML_PARSE_NONET);
  ASSERT_NE(doc, nullptr);
  xmlNode* root = xmlDocGetRootElement(doc);
  const double width = Number(root, "width");
  const double height = Number(root, "height");
  std::vector<Box> texts, marks, drawn_lines;
  Boxes(root->children, 16, nullptr, &texts, &marks, &drawn_lines);
  EXPECT_GT(drawn_lines.size(), 16u);
  xmlFreeDoc(doc);
  ASSERT_EQ(marks.size(), 10u * 3 * 3 + 4 * 3);
  for (const std::vector<Box>* boxes : {&texts, &marks, &drawn_lines}) {
    for (const Box& b : *boxes) {
      EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= width && b.y1 <= height)
          << b.what << " stands outside the drawing";
    }
  }
  int overlaps = 0;
  for (size_t i = 0; i < marks.size(); ++i) {
    for (size_t j = i + 1; j < marks.size(); ++j) {
      if (marks[i].Overlaps(marks[j]) && overlaps++ < 5) {
        ADD_FAILURE() << "the marks of " << marks[i].what << " and "
                      << marks[j].what << " overlap";
      }
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].Overlaps(texts[j]) && overlaps++ < 5) {
        ADD_FAILURE() << "'" << texts[i].what << "' overlaps '" << texts[j].what
                      << "'";
      }
    }
    for (const Box& mark : marks) {
      const bool own = mark.group != nullptr && mark.group == texts[i].group;
      if (!own && texts[i].Overlaps(mark) && overlaps++ < 5) {
        ADD_FAILURE() << "'" << texts[i].what << "' overlaps the mark of "
                      << mark.what;
      }
    }
  }
  EXPECT_EQ(overlaps, 0);
}

TEST(MapTest, MapNeedsItsOutputAndWritesNothingOnFailure) {
  testing_support::ScratchDir dir;
  dir.Write("x.ebp", ";    Device type    : XC4005 chip \r\n");
  dir.Write("x.rbt",
            testing_support::Bitstream(testing_support::BitstreamShape()));
  std::ostringstream out, err;
  EXPECT_EQ(
      decset::Run({"map", dir.Path("x.ebp"), dir.Path("x.rbt")}, out, err), 1);
  EXPECT_EQ(err.str(), "decset: map needs -o MAP.svg\nTry 'decset --help'.\n");
  err.str("");
  EXPECT_EQ(decset::Run({"map", dir.Path("x.ebp"), dir.Path("x.rbt"), "-o",
                         dir.Path("m.svg")},
                        out, err),
            1);
  EXPECT_NE(err.str().find("the table is for the XC4005"), std::string::npos);
  EXPECT_FALSE(dir.Exists("m.svg"));
}

// Names from a control file written under DOS: read as code page 437 in
// JSON and SVG, passed through as bytes in text and CSV.
TEST_F(DecsetTest, NamesOfAnyByteReachJsonAndTheMap) {
  struct Case {
    std::string name;  // the bytes of the file
    std::string json;  // the string a JSON reader gets
    std::string svg;   // as the map's attribute holds it
  } cases[] = {
      {"CAF\xe9", "CAF\u0398", "CAF\u0398"},  // theta
      {"\x80X", "\u00c7X", "\u00c7X"},        // C cedilla
      {"Y\xff", "Y\u00a0", "Y\u00a0"},        // no-break space
      // A control character: escaped in JSON, U+FFFD in XML, which has
      // no place for it.
      {"A\x01"
       "B",
       "A\x01"
       "B",
       "A\ufffd"
       "B"},
      {"A<&>\"B", "A<&>\"B", "A&lt;&amp;&gt;&quot;B"},
  };
  std::string body = "TOP\x82TAB label  byte \r\n";  // e acute
  int column = 0;
  for (const Case& c : cases) {
    body += fixture::Block(c.name, xc4000::ComputeRecordBits(
                                       xc4000::kXC4003, 0, column++, 0, 0, 1));
  }
  dir_.Write("names.ebp", fixture::Ebp("XC4003", body));

  ASSERT_EQ(Run({"show", "names.ebp", "x.rbt", "--format=json"}), 0) << err_;
  const auto json = nlohmann::json::parse(out_);
  ASSERT_EQ(json["connections"].size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(json["connections"][i]["signal"], cases[i].json);
    EXPECT_EQ(json["connections"][i]["label"], "TOP\u00e9TAB");
  }
  EXPECT_NE(out_.find("\"A\\u0001B\""), std::string::npos);

  ASSERT_EQ(Run({"map", "names.ebp", "x.rbt", "-o", dir_.Path("names.svg")}), 0)
      << err_;
  const std::string svg = dir_.Read("names.svg");
  xmlDocPtr doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()),
                                "names.svg", nullptr, XML_PARSE_NONET);
  ASSERT_NE(doc, nullptr) << "not well-formed";
  xmlFreeDoc(doc);
  for (const Case& c : cases) {
    EXPECT_NE(svg.find("data-signal=\"" + c.svg + "\""), std::string::npos)
        << c.svg;
  }

  // Text and CSV keep the file's bytes.
  ASSERT_EQ(Run({"show", "names.ebp", "x.rbt", "--format=csv"}), 0);
  EXPECT_NE(out_.find("\nCAF\xe9,TOP\x82TAB,IO1,"), std::string::npos);
  EXPECT_NE(out_.find("\n\"A<&>\"\"B\",TOP\x82TAB,"), std::string::npos);
}

}  // namespace
}  // namespace decset
