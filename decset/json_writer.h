#ifndef DECSET_JSON_WRITER_H_
#define DECSET_JSON_WRITER_H_

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace decset {

/// Writes a JSON document as it goes, keeping its nesting and its commas.
/// An object or array opened here is written open, one member or item a
/// line, indented two blanks a level; an empty one stays on its line as
/// {} or []. A value given whole is written compactly where it stands.
/// The document ends with a line end when its outermost value closes.
class JsonWriter {
 public:
  using Json = nlohmann::ordered_json;

  explicit JsonWriter(std::ostream& out) : out_(out) {}

  /// In an object, each value or Object() / Array() follows its Key().
  void Key(const std::string& key);
  void Object();
  void Array();
  /// Closes the innermost object or array.
  void End();
  void Value(const Json& value);
  /// Key() and Value() at once.
  void Field(const std::string& key, const Json& value) {
    Key(key);
    Value(value);
  }

 private:
  // Starts a value: a line of its own in an array, behind its key in an
  // object.
  void Item();
  void Open(char bracket);

  struct Level {
    char closer;
    bool empty;
  };
  std::ostream& out_;
  std::vector<Level> levels_;
};

}  // namespace decset

#endif  // DECSET_JSON_WRITER_H_
