#include "decset/csv_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace decset {
namespace {

// A field is quoted only where a comma, a quote or a line end would break
// the row; a quote in it is doubled.
TEST(CsvTableTest, QuotesAFieldOnlyWhereItMust) {
  const struct {
    std::string text;
    std::string field;
  } cases[] = {
      {"", ""},
      {"RAMSEL_T", "RAMSEL_T"},
      {"Don't care", "Don't care"},
      {"A,B", "\"A,B\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"\x8e\xe9", "\x8e\xe9"},  // bytes beyond ASCII stay as they are
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

struct Part {
  std::string name;
  int count;
};

// The header and every row come from the one list of columns, in its
// order, each field quoted where it must be.
TEST(CsvTableTest, HeaderAndRowsFromTheSameColumns) {
  CsvTable<Part> table;
  table.Add("name", [](const Part& p) { return p.name; });
  table.Add("count", [](const Part& p) { return std::to_string(p.count); });
  table.Add("even", [](const Part& p) { return p.count % 2 ? "" : "yes"; });
  table.Add("a,b", [](const Part&) { return "x"; });
  const struct {
    std::vector<Part> rows;
    std::string text;
  } cases[] = {
      {{}, "name,count,even,\"a,b\"\n"},
      {{{"IOSEL", 3}}, "name,count,even,\"a,b\"\nIOSEL,3,,x\n"},
      {{{"ROM, high", 2}, {"", 0}},
       "name,count,even,\"a,b\"\n\"ROM, high\",2,yes,x\n,0,yes,x\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    table.Write(c.rows, out);
    EXPECT_EQ(out.str(), c.text);
  }
}

}  // namespace
}  // namespace decset
