#ifndef DECSET_CSV_TABLE_H_
#define DECSET_CSV_TABLE_H_

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace decset {

/// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

/// The fields as one line of CSV, each quoted where it must be.
std::string CsvLine(const std::vector<std::string>& fields);

/// The columns of a CSV report, each named once with the function that
/// gives its field in a row, so that the header and every row come from
/// the one list.
template <typename Row>
class CsvTable {
 public:
  using Field = std::function<std::string(const Row&)>;

  void Add(std::string name, Field field) {
    columns_.push_back({std::move(name), std::move(field)});
  }

  std::string Header() const {
    std::vector<std::string> names;
    for (const Column& column : columns_) names.push_back(column.name);
    return CsvLine(names);
  }
  std::string Line(const Row& row) const {
    std::vector<std::string> fields;
    for (const Column& column : columns_) fields.push_back(column.field(row));
    return CsvLine(fields);
  }
  /// The header, then a line for each row.
  template <typename Rows>
  void Write(const Rows& rows, std::ostream& out) const {
    out << Header();
    for (const Row& row : rows) out << Line(row);
  }

 private:
  struct Column {
    std::string name;
    Field field;
  };
  std::vector<Column> columns_;
};

}  // namespace decset

#endif  // DECSET_CSV_TABLE_H_
