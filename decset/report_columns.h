#ifndef DECSET_REPORT_COLUMNS_H_
#define DECSET_REPORT_COLUMNS_H_

// The columns of a report, each named once with how its value is taken
// from a row, so that the CSV header, every CSV row and every JSON object
// come from the one list.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/code_page.h"
#include "decset/csv_table.h"
#include "decset/json_writer.h"

namespace decset {

/// A value of a column: none (an empty CSV field, null in JSON), a
/// number, a word of decset's own, or a name of the table, read as code
/// page 437 and made UTF-8 in JSON.
class Cell {
 public:
  Cell() = default;
  template <typename N, typename = std::enable_if_t<std::is_integral_v<N> &&
                                                    !std::is_same_v<N, bool>>>
  Cell(N number)  // NOLINT: a number is a cell as it stands
      : kind_(Kind::kNumber), number_(static_cast<int64_t>(number)) {}
  static Cell Word(std::string text) { return {Kind::kWord, std::move(text)}; }
  static Cell Name(std::string text) { return {Kind::kName, std::move(text)}; }

  bool none() const { return kind_ == Kind::kNone; }
  std::string Csv() const {
    return kind_ == Kind::kNumber ? std::to_string(number_) : text_;
  }
  JsonWriter::Json Json() const {
    switch (kind_) {
      case Kind::kNone:
        return nullptr;
      case Kind::kNumber:
        return number_;
      case Kind::kWord:
        return text_;
      case Kind::kName:
        return common::Cp437ToUtf8(text_);
    }
    return nullptr;
  }

 private:
  enum class Kind { kNone, kNumber, kWord, kName };
  Cell(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
  Kind kind_ = Kind::kNone;
  int64_t number_ = 0;
  std::string text_;
};

/// Where a column's JSON member stands: always, or only where it has a
/// value.
enum class InJson { kAlways, kWhereValued };

/// The columns of a report over rows of type Row.
template <typename Row>
class ReportColumns {
 public:
  using Value = std::function<Cell(const Row&)>;

  void Add(std::string name, Value value, InJson in_json = InJson::kAlways) {
    columns_.push_back(Plain(std::move(name), std::move(value), in_json));
  }

  /// |part|'s columns as this report's own, their names behind |prefix|,
  /// taken from the part that |of| gives (none where it gives nullptr).
  template <typename Part>
  void Include(const std::string& prefix, const ReportColumns<Part>& part,
               std::function<const Part*(const Row&)> of) {
    for (const auto& column : part.columns_) {
      columns_.push_back(Plain(prefix + column.name, Lifted(column.value, of),
                               column.in_json));
    }
  }

  /// |part|'s columns as a group: in CSV each named |prefix| and its own
  /// name, in JSON an object under |key|, null where |of| gives nullptr.
  template <typename Part>
  void Group(const std::string& key, const std::string& prefix,
             const ReportColumns<Part>& part,
             std::function<const Part*(const Row&)> of) {
    Column group = Plain(key, nullptr, InJson::kAlways);
    group.present = [of](const Row& row) { return of(row) != nullptr; };
    for (const auto& column : part.columns_) {
      group.members.push_back(Plain(prefix + column.name,
                                    Lifted(column.value, of), column.in_json));
      group.member_keys.push_back(column.name);
    }
    columns_.push_back(std::move(group));
  }

  /// The CSV report: a column for each column and for each member of a
  /// group.
  CsvTable<Row> Csv() const {
    CsvTable<Row> table;
    for (const Column& column : columns_) {
      if (column.value) {
        AddCsv(table, column);
      } else {
        for (const Column& member : column.members) AddCsv(table, member);
      }
    }
    return table;
  }

  /// The row as a JSON object.
  JsonWriter::Json Json(const Row& row) const {
    JsonWriter::Json object = JsonWriter::Json::object();
    for (const Column& column : columns_) {
      if (column.value) {
        const Cell cell = column.value(row);
        if (!cell.none() || column.in_json == InJson::kAlways) {
          object[column.name] = cell.Json();
        }
      } else if (!column.present(row)) {
        object[column.name] = nullptr;
      } else {
        JsonWriter::Json group = JsonWriter::Json::object();
        for (size_t i = 0; i < column.members.size(); ++i) {
          group[column.member_keys[i]] = column.members[i].value(row).Json();
        }
        object[column.name] = group;
      }
    }
    return object;
  }

 private:
  template <typename>
  friend class ReportColumns;

  struct Column {
    std::string name;
    Value value;  // nullptr for a group
    InJson in_json = InJson::kAlways;
    // A group's members, their CSV names and their JSON keys.
    std::vector<Column> members;
    std::vector<std::string> member_keys;
    std::function<bool(const Row&)> present;
  };

  static Column Plain(std::string name, Value value, InJson in_json) {
    Column column;
    column.name = std::move(name);
    column.value = std::move(value);
    column.in_json = in_json;
    return column;
  }
  template <typename Part>
  static Value Lifted(const std::function<Cell(const Part&)>& value,
                      const std::function<const Part*(const Row&)>& of) {
    return [value, of](const Row& row) {
      const Part* part = of(row);
      return part ? value(*part) : Cell();
    };
  }
  static void AddCsv(CsvTable<Row>& table, const Column& column) {
    table.Add(column.name, [value = column.value](const Row& row) {
      return value(row).Csv();
    });
  }

  std::vector<Column> columns_;
};

}  // namespace decset

#endif  // DECSET_REPORT_COLUMNS_H_
