/*
 * Checks the writer's exact text in two ways. A table of call sequences is compared with literal
 * output, then a whole document is replayed through the writer and compared with the library's own
 * indented dump. Each case writes to a fresh stream, so no nesting carries over.
 */
#include "decset/json_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace decset {
namespace {

using Json = JsonWriter::Json;

struct Case {
  const char* name;
  std::function<void(JsonWriter&)> write;
  std::string text;  // worked out by hand
};

// The layout of decset's reports: fields one a line, list items one a line
// as compact values, an empty list on its field's line.
TEST(JsonWriterTest, KeepsCommasAndNestingOneMemberALine) {
  const std::vector<Case> cases = {
      {"an empty document",
       [](JsonWriter& j) {
         // Nothing is written between the two calls, so End() adds no line start and the braces
         // touch.
         j.Object();
         j.End();
       },
       "{}\n"},
      {"a lone value",
       [](JsonWriter& j) {
         // With no level open, Value() adds the final line end itself.
         j.Value(Json::array({1, 2}));
       },
       "[1,2]\n"},
      {"fields",
       [](JsonWriter& j) {
         j.Object();
         j.Field("a", 1);
         j.Field("b", nullptr);
         j.Field("c", "x");
         j.End();
       },
       "{\n  \"a\": 1,\n  \"b\": null,\n  \"c\": \"x\"\n}\n"},
      {"a list of compact items and an empty list",
       [](JsonWriter& j) {
         j.Object();
         j.Key("items");
         j.Array();
         // A braced list whose elements are all pairs led by a string becomes an object; {true,
         // false} has no such pairs and stays an array.
         j.Value({{"p", 1}, {"q", {true, false}}});
         j.Value({{"p", 2}, {"q", Json::array()}});
         j.End();
         // The outer level was marked non-empty by "items", so this key gets its comma although a
         // nested array closed in between.
         j.Field("rest", nullptr);
         j.Key("none");
         j.Array();
         j.End();
         j.End();
       },
       "{\n"
       "  \"items\": [\n"
       "    {\"p\":1,\"q\":[true,false]},\n"
       "    {\"p\":2,\"q\":[]}\n"
       "  ],\n"
       "  \"rest\": null,\n"
       "  \"none\": []\n"
       "}\n"},
      {"nesting three deep, an empty object among them",
       [](JsonWriter& j) {
         j.Array();
         j.Object();
         j.Key("in");
         j.Object();
         j.End();
         j.Key("list");
         j.Array();
         j.Value("z");
         j.End();
         j.End();
         // A scalar behind a closed object: the comma follows the brace, and the 3 starts its own
         // line.
         j.Value(3);
         j.End();
       },
       "[\n"
       "  {\n"
       "    \"in\": {},\n"
       "    \"list\": [\n"
       "      \"z\"\n"
       "    ]\n"
       "  },\n"
       "  3\n"
       "]\n"},
      {"keys and strings escaped as JSON has them",
       [](JsonWriter& j) {
         j.Object();
         // The tab, quote and backslash are escaped, while the two UTF-8 bytes of the accented
         // letter pass through unchanged.
         j.Field("a\"b", "tab\there \xc3\xa9\\");
         j.End();
       },
       "{\n  \"a\\\"b\": \"tab\\there \xc3\xa9\\\\\"\n}\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    JsonWriter json(out);
    c.write(json);
    // EXPECT rather than ASSERT, so one failing case does not hide the later ones.
    EXPECT_EQ(out.str(), c.text) << c.name;
  }
}

// A document opened whole through the writer reads as nlohmann's own
// indented dump of it, which check's report once was.
TEST(JsonWriterTest, AnOpenDocumentIsTheIndentedDumpOfIt) {
  // Json is the ordered variant, so members come back in the order written here.
  const Json document = {{"name", "x.rbt"},
                         {"header", {{"design", "d"}, {"part", "p"}}},
                         {"devices", {"XC4003", "XC4003H"}},
                         {"empty", Json::array()},
                         {"count", 53976}};
  std::ostringstream out;
  JsonWriter json(out);
  // Every object and array of it opened through the writer.
  std::function<void(const Json&)> write = [&](const Json& value) {
    if (value.is_object() || value.is_array()) {
      value.is_object() ? json.Object() : json.Array();
      for (auto it = value.begin(); it != value.end(); ++it) {
        // Only object iterators have a key; key() on an array's iterator throws.
        if (value.is_object()) json.Key(it.key());
        write(*it);
      }
      json.End();
    } else {
      json.Value(value);
    }
  };
  write(document);
  // dump(2) ends without a line end, which the writer adds when the outermost object closes.
  EXPECT_EQ(out.str(), document.dump(2) + "\n");
}

}  // namespace
}  // namespace decset
