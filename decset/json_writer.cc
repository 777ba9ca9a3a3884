/*
 * Streams JSON straight to the output, with a stack of open levels as its only state. Item() and
 * Key() place commas and line starts; End() pops a level.
 */
#include "decset/json_writer.h"

namespace decset {

namespace {

// Where a member or an item of the |depth|th open level starts.
void NewLine(std::ostream& out, size_t depth) {
  out << "\n" << std::string(2 * depth, ' ');
}

}  // namespace

void JsonWriter::Item() {
  // Behind a key the value stays on the key's line, as Key() has already written the comma.
  if (levels_.empty() || levels_.back().closer == '}') return;
  if (!levels_.back().empty) out_ << ",";
  levels_.back().empty = false;
  NewLine(out_, levels_.size());
}

void JsonWriter::Key(const std::string& key) {
  // Needs an open level: back() on an empty stack is undefined.
  if (!levels_.back().empty) out_ << ",";
  levels_.back().empty = false;
  NewLine(out_, levels_.size());
  out_ << Json(key).dump() << ": ";
}

void JsonWriter::Open(char bracket) {
  Item();
  out_ << bracket;
  levels_.push_back({bracket == '{' ? '}' : ']', true});
}

void JsonWriter::Object() { Open('{'); }

void JsonWriter::Array() { Open('['); }

void JsonWriter::End() {
  const Level level = levels_.back();
  levels_.pop_back();
  // Indented by the depth left after the pop, so the closer aligns with the line that opened it.
  if (!level.empty) NewLine(out_, levels_.size());
  out_ << level.closer;
  if (levels_.empty()) out_ << "\n";
}

void JsonWriter::Value(const Json& value) {
  Item();
  out_ << value.dump();
  if (levels_.empty()) out_ << "\n";
}

}  // namespace decset
