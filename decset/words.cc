#include "decset/words.h"

namespace decset {

std::string Listed(const std::vector<std::string>& items,
                   const std::string& conjunction) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " " + conjunction + " " : ", ";
    text += items[i];
  }
  return text;
}

namespace {

// The words of |text|, broken at blanks, into lines of at most |room|.
std::vector<std::string> Lines(const std::string& text, size_t room) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= room) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::string Columned(const std::string& head, const std::string& text,
                     size_t column, size_t width) {
  std::string out = head;
  if (head.size() < column) {
    out.append(column - head.size(), ' ');
  } else if (!head.empty()) {
    out += ' ';
  }
  const size_t room = width > column ? width - column : 1;
  bool first = true;
  for (const std::string& line : Lines(text, room)) {
    if (!first) out.append(column, ' ');
    out += line + "\n";
    first = false;
  }
  return out;
}

}  // namespace decset
