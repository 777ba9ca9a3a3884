/*
 * Runs the set, map and show commands end to end on small generated tables and bitstreams and
 * checks the SVG, JSON and CSV they give. The SVG is read back with libxml2: the walkers below
 * copy marks, legend swatches, line tooltips and terms into standard containers, so the document
 * can be freed before the checks. Escaping is checked on the raw text instead. Colours and glyphs
 * are measured against the legend, so no colour value is written down here.
 */
#include "decset/map.h"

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
#include "decset/decset_test_fixture.h"
#include "tests/support/bitstream.h"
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

// xmlNodeGetContent hands over a string that the caller must release with xmlFree, so it is copied
// first.
std::string Content(xmlNode* node) {
  xmlChar* text = xmlNodeGetContent(node);
  std::string content(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return content;
}

// A missing attribute and an empty one both come back as "", so the walkers can compare classes
// without a null check.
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
  // Siblings are taken by the loop and children by the recursion at its end, so the names come in
  // document order and a mark is found however deeply it is grouped.
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (Attribute(node, "class") == "mark") {
      const std::string shape = reinterpret_cast<const char*>(node->name);
      // std::stod stops at the first character that is not part of the number, so a polygon gives
      // the x of its first point. A rect's x is its left edge; 4.5 is half its width of 9.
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
      // The multimap keeps a second mark of the same signal, so that the count of 1 asserted later
      // can fail on a duplicate.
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
// Descends until it meets the legend group, then reads that group's direct children in order: a
// square opens a swatch, a glyph is added to it, and the next other text names it and files it.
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
        // An empty fill means that no square is waiting for its text, so a further text without
        // one is not filed as a setting.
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
  // The settings go through set into y.rbt, which map then reads, so the marks show what that
  // bitstream holds. The bits 10 are given twice: on LOGC, a LOG driver, they show as bits 10, on
  // LEFT, an IO driver, as undefined.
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
  // xmlReadMemory gives null for text that is not well-formed, which makes the parse itself a
  // check of the escaping. XML_PARSE_NONET keeps the parser off the network.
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
  // This frees every node, |root| included; the containers hold copies, so only they may be used
  // from here on.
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
    // Needed before operator[], which would add an empty swatch for an unknown text and compare
    // against that.
    ASSERT_EQ(swatches.count(e.swatch), 1u) << e.swatch;
    EXPECT_EQ(seen.fill, swatches[e.swatch].fill) << e.signal;
    EXPECT_EQ(seen.glyph, swatches[e.swatch].glyph) << e.signal;
  }
  // Each decoder line carries its term; the terms are listed beneath.
  EXPECT_EQ(line_titles.size(), 16u);
  EXPECT_EQ(line_titles["T3"], "T3 = IOA & !IOB & LOGC[10]");
  EXPECT_EQ(line_titles["T1"], "T1: no tap that the table names");
  EXPECT_EQ(line_titles["L4"], "L4 = undefined");
  // Only lines with a connection are listed, going round top, right, bottom and left. R2's single
  // tap is set to don't care and drops out, which leaves the empty product, 1.
  EXPECT_EQ(terms,
            (std::vector<std::string>{"T3 = IOA & !IOB & LOGC[10]", "R2 = 1",
                                      "B1 = BOT[00]", "L4 = undefined"}));
  // Three connections at one place stand side by side, apart.
  const double a = marks.find("IOA")->second.x;
  const double b = marks.find("IOB")->second.x;
  const double l = marks.find("LOGC")->second.x;
  // All three pairs are compared, since the order of the marks is not assumed. 9 is the width of a
  // rect as Walk takes it; the layout's step between marks at one place is 13.
  EXPECT_GE(std::min({std::abs(a - b), std::abs(b - l), std::abs(a - l)}), 9.0);
  EXPECT_NE(std::find(names.begin(), names.end(), odd), names.end());
  // Escaped in the file, whole when read back.
  EXPECT_NE(svg.find("A&lt;&amp;&gt;&quot;B"), std::string::npos);
  EXPECT_EQ(svg.find(odd), std::string::npos);
  EXPECT_NE(svg.find("Board &lt;7&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(svg.find("href"), std::string::npos);
}

// Two failures in turn: no -o at all, then a table for another device than the bitstream's. The
// same default bitstream goes with an XC4003 table in the test above, so the XC4005 named here
// cannot fit.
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
  // The control character's literals are split before the B, a hex digit, because \x01B would be
  // read as a single escape.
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
  // The parser throws on text that is not valid UTF-8, so a raw byte such as 0xE9 passed through
  // would fail the test here.
  const auto json = nlohmann::json::parse(out_);
  ASSERT_EQ(json["connections"].size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(json["connections"][i]["signal"], cases[i].json);
    EXPECT_EQ(json["connections"][i]["label"], "TOP\u00e9TAB");
  }
  // Looked for in the raw output, since the parser has already turned the escape back into the
  // character.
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
  // A name with a quote in it is put in quotes and its own quote doubled: A<&>"B becomes
  // "A<&>""B".
  EXPECT_NE(out_.find("\n\"A<&>\"\"B\",TOP\x82TAB,"), std::string::npos);
}

}  // namespace
}  // namespace decset
