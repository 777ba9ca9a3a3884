#include "decset/report_columns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace decset {
namespace {

struct Part {
  int index;
};
struct Row {
  std::string name;
  int number;
  const Part* part;
};

// One list of columns gives the CSV header, every CSV row and every JSON
// object: a group is prefixed columns in CSV and an object (or null) in
// JSON; a name is code page 437, kept as bytes in CSV and made UTF-8 in
// JSON; a column that JSON gives only where it has a value is left out
// there and empty in CSV.
TEST(ReportColumnsTest, CsvAndJsonFromOneList) {
  ReportColumns<Part> parts;
  parts.Add("index", [](const Part& p) { return Cell(p.index); });
  parts.Add("odd", [](const Part& p) {
    return p.index % 2 ? Cell::Word("yes") : Cell();
  });
  ReportColumns<Row> columns;
  columns.Add("name", [](const Row& r) { return Cell::Name(r.name); });
  columns.Add(
      "number", [](const Row& r) { return r.number ? Cell(r.number) : Cell(); },
      InJson::kWhereValued);
  columns.Group<Part>("part", "part_", parts,
                      [](const Row& r) { return r.part; });
  columns.Include<Part>("also_", parts, [](const Row& r) { return r.part; });

  const Part three{3};
  const std::vector<Row> rows = {{"A\x8e", 7, &three}, {"B,C", 0, nullptr}};
  std::ostringstream csv;
  columns.Csv().Write(rows, csv);
  EXPECT_EQ(csv.str(),
            "name,number,part_index,part_odd,also_index,also_odd\n"
            "A\x8e,7,3,yes,3,yes\n"
            "\"B,C\",,,,,\n");
  EXPECT_EQ(columns.Json(rows[0]).dump(),
            R"({"name":"AÄ","number":7,"part":{"index":3,"odd":"yes"},)"
            R"("also_index":3,"also_odd":"yes"})");
  EXPECT_EQ(columns.Json(rows[1]).dump(),
            R"({"name":"B,C","part":null,"also_index":null,"also_odd":null})");
}

}  // namespace
}  // namespace decset
