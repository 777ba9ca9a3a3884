#include "decset/words.h"

#include <algorithm>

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
  while (at <= text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    // A word wider than a line goes in pieces, each cut at a character.
    // Each piece is found by measuring starts of what is left that double
    // in length, then halving between the last that fits and the first
    // that does not: a long name costs about its length, whatever the
    // room.
    for (size_t from = 0;;) {
      const size_t left = word.size() - from;
      // |n| bytes, fewer where they would end inside a character.
      const auto at_character = [&](size_t n) {
        while (n > 0 && n < left &&
               (static_cast<unsigned char>(word[from + n]) & 0xc0) == 0x80) {
          --n;
        }
        return n;
      };
      const auto fits = [&](size_t n) {
        return width(word.substr(from, at_character(n))) <= room;
      };
      size_t good = 0;  // fits
      size_t bad = 0;   // does not fit, where good is not all that is left
      for (size_t n = 1;; n *= 2) {
        n = std::min(n, left);
        if (!fits(n)) {
          bad = n;
          break;
        }
        good = n;
        if (n == left) break;
      }
      if (good == left) {
        word.erase(0, from);
        break;
      }
      while (bad - good > 1) {
        const size_t middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
      }
      size_t cut = at_character(good);
      if (cut == 0) cut = 1;
      if (!line.empty()) lines.push_back(line);
      lines.push_back(word.substr(from, cut));
      line.clear();
      from += cut;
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

namespace {

// The edits that turn |a| into |b|: a character added, left out, changed,
// or two neighbours swapped.
size_t Edits(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1,
                                     std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string Nearest(const std::string& typed,
                    const std::vector<std::string>& names) {
  // A slip is at most two edits, and fewer than the word has letters.
  const size_t most = std::min<size_t>(2, (typed.size() + 1) / 2);
  std::string nearest;
  size_t best = most + 1;
  for (const std::string& name : names) {
    const size_t edits = Edits(typed, name);
    if (edits < best) {
      best = edits;
      nearest = name;
    }
  }
  return nearest;
}

}  // namespace decset
