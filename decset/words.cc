/*
 * Builds the pieces of text that messages and help are made of: counted nouns, joined lists and
 * wrapped columns. Columned turns its width and column into a room and hands the text to Wrapped,
 * which measures lines only through the function it is given; Columned then adds the indents and
 * line ends. Nothing here keeps state between calls.
 */
#include "decset/words.h"

namespace decset {

std::string Counted(uint64_t n, const std::string& one,
                    const std::string& more) {
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

std::string HeadingName(const std::string& file) {
  return file == "-" ? "standard input" : file;
}

std::string Listed(const std::vector<std::string>& items,
                   const std::string& conjunction) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " " + conjunction + " " : ", ";
    text += items[i];
  }
  return text;
}

std::vector<std::string> Wrapped(
    const std::string& text, double room,
    const std::function<double(const std::string&)>& width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  // Runs up to and including text.size(), so an empty text still yields one empty word, as does a
  // blank at the end.
  while (at <= text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    // A word wider than a line goes in pieces, each cut at a character.
    while (width(word) > room) {
      size_t cut = 0;
      for (size_t next = 1; next <= word.size(); ++next) {
        if (next < word.size() &&
            (static_cast<unsigned char>(word[next]) & 0xc0) == 0x80) {
          continue;
        }
        if (width(word.substr(0, next)) > room) break;
        cut = next;
      }
      // At least one byte goes, so the loop moves on even when the first character alone is too
      // wide.
      if (cut == 0) cut = 1;
      if (!line.empty()) lines.push_back(line);
      lines.push_back(word.substr(0, cut));
      line.clear();
      word = word.substr(cut);
    }
    if (line.empty()) {
      line = word;
    } else if (width(line + " " + word) <= room) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

std::string Columned(const std::string& head, const std::string& text,
                     size_t column, size_t width) {
  std::string out = head;
  if (head.size() < column) {
    out.append(column - head.size(), ' ');
  } else if (!head.empty()) {
    out += ' ';
  }
  // The comparison keeps the unsigned subtraction from wrapping. Column 8 and width 21 leave 13,
  // just enough for "the copy that".
  const size_t room = width > column ? width - column : 1;
  bool first = true;
  const auto characters = [](const std::string& line) {
    return static_cast<double>(line.size());
  };
  for (const std::string& line :
       Wrapped(text, static_cast<double>(room), characters)) {
    if (!first) out.append(column, ' ');
    out += line + "\n";
    first = false;
  }
  return out;
}

}  // namespace decset
