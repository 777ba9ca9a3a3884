#ifndef TESTS_SUPPORT_MARKDOWN_H_
#define TESTS_SUPPORT_MARKDOWN_H_

// The parts of the project's Markdown documents that the document tests
// read: code blocks, the example sessions in them, links, headings and
// tables; for tests only.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

/// The documents a reader is given: README.md and every guide in docs/.
inline std::vector<std::filesystem::path> Documents(
    const std::filesystem::path& root) {
  std::vector<std::filesystem::path> documents = {root / "README.md"};
  std::vector<std::filesystem::path> guides;
  for (const auto& entry : std::filesystem::directory_iterator(root / "docs")) {
    if (entry.path().extension() == ".md") guides.push_back(entry.path());
  }
  std::sort(guides.begin(), guides.end());
  documents.insert(documents.end(), guides.begin(), guides.end());
  return documents;
}

/// A document's name as a test's name: "settings_files" of
/// docs/settings_files.md.
inline std::string DocumentTestName(const std::filesystem::path& document) {
  std::string name = document.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  return TextLines(text);
}

inline bool Blank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

/// A code block: fenced (``` or ~~~, its info string kept) or indented by
/// four blanks after a blank line.
struct CodeBlock {
  size_t first = 0;  ///< the line number (from 1) of its first line of code
  std::string info;
  std::vector<std::string> lines;
};

/// The code blocks of a document, and (through |outside|, where given) a
/// mark for each line that stands in none.
inline std::vector<CodeBlock> CodeBlocks(const std::vector<std::string>& lines,
                                         std::vector<bool>* outside = nullptr) {
  static const std::regex fence(R"(^ {0,3}(`{3,}|~{3,})\s*([^`]*)$)");
  std::vector<CodeBlock> blocks;
  if (outside != nullptr) outside->assign(lines.size(), true);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch open;
    if (std::regex_match(lines[i], open, fence)) {
      const std::string marks = open[1];
      CodeBlock block{i + 2, open[2], {}};
      if (outside != nullptr) (*outside)[i] = false;
      for (++i; i < lines.size(); ++i) {
        if (outside != nullptr) (*outside)[i] = false;
        const std::string& line = lines[i];
        const size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && at <= 3 &&
            line.compare(at, marks.size(), marks) == 0 &&
            Blank(line.substr(at + marks.size()))) {
          break;
        }
        block.lines.push_back(line);
      }
      blocks.push_back(block);
    } else if (lines[i].rfind("    ", 0) == 0 && !Blank(lines[i]) &&
               (i == 0 || Blank(lines[i - 1]))) {
      CodeBlock block{i + 1, "", {}};
      size_t end = i;
      for (size_t j = i; j < lines.size(); ++j) {
        if (lines[j].rfind("    ", 0) == 0 && !Blank(lines[j])) {
          end = j;
        } else if (!Blank(lines[j])) {
          break;
        }
      }
      for (; i <= end; ++i) {
        block.lines.push_back(lines[i].size() > 4 ? lines[i].substr(4) : "");
        if (outside != nullptr) (*outside)[i] = false;
      }
      --i;
      blocks.push_back(block);
    }
  }
  return blocks;
}

/// An example session: a command as typed after "$ " and what it prints,
/// the lines under it up to the next "$ " or the end of its block.
struct Session {
  size_t line = 0;  ///< of the command in its document, from 1
  std::string command;
  std::string output;  ///< its lines, each ended by a newline
};

/// The sessions of a code block that begins with a "$ " line, fenced as
/// "console" or with no language named. A block of another language (such
/// as "text") shows a file, whose lines may begin with "$". A command whose
/// line ends in a backslash goes on in the next line.
inline std::vector<Session> Sessions(const CodeBlock& block) {
  std::vector<Session> sessions;
  if (!block.info.empty() && block.info != "console") return sessions;
  size_t i = 0;
  while (i < block.lines.size() && Blank(block.lines[i])) ++i;
  if (i == block.lines.size() || block.lines[i].rfind("$ ", 0) != 0) {
    return sessions;
  }
  for (; i < block.lines.size(); ++i) {
    const std::string& line = block.lines[i];
    if (line.rfind("$ ", 0) == 0) {
      Session session{block.first + i, line.substr(2), ""};
      while (!session.command.empty() && session.command.back() == '\\' &&
             i + 1 < block.lines.size()) {
        session.command += "\n" + block.lines[++i];
      }
      sessions.push_back(session);
    } else {
      sessions.back().output += line + "\n";
    }
  }
  return sessions;
}

/// The text of a line without its inline code spans, which are no links.
inline std::string WithoutCodeSpans(const std::string& line) {
  static const std::regex span("(`+)[^`]*?\\1");
  return std::regex_replace(line, span, "");
}

/// The inline code spans of a line, each without its backticks.
inline std::vector<std::string> CodeSpans(const std::string& line) {
  static const std::regex span("(`+) ?([^`]+?) ?\\1");
  std::vector<std::string> spans;
  for (std::sregex_iterator it(line.begin(), line.end(), span), end; it != end;
       ++it) {
    spans.push_back((*it)[2]);
  }
  return spans;
}

/// The anchor GitHub gives a heading: lower case, blanks as hyphens, and
/// every character but letters, digits, hyphens and underscores left out.
inline std::string HeadingAnchor(const std::string& heading) {
  std::string anchor;
  for (unsigned char c : heading) {
    if (c == ' ') {
      anchor += '-';
    } else if (std::isalnum(c) || c == '-' || c == '_' || c >= 0x80) {
      anchor += static_cast<char>(std::tolower(c));
    }
  }
  return anchor;
}

/// The anchors of a document's headings (outside code blocks), a repeated
/// one numbered as GitHub numbers it.
inline std::vector<std::string> Anchors(const std::vector<std::string>& lines) {
  std::vector<bool> outside;
  CodeBlocks(lines, &outside);
  static const std::regex heading(R"(^#{1,6}\s+(.*?)\s*#*\s*$)");
  std::vector<std::string> anchors;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch found;
    if (!outside[i] || !std::regex_match(lines[i], found, heading)) continue;
    const std::string anchor = HeadingAnchor(found[1]);
    std::string numbered = anchor;
    for (int n = 1;
         std::find(anchors.begin(), anchors.end(), numbered) != anchors.end();
         ++n) {
      numbered = anchor + "-" + std::to_string(n);
    }
    anchors.push_back(numbered);
  }
  return anchors;
}

/// A link or picture of a document: where it stands and what it names.
struct Link {
  size_t line = 0;
  std::string target;
};

inline std::vector<Link> Links(const std::vector<std::string>& lines) {
  std::vector<bool> outside;
  CodeBlocks(lines, &outside);
  static const std::regex link(R"(\]\(\s*<?([^)\s>]*)>?(\s+"[^"]*")?\s*\))");
  std::vector<Link> links;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!outside[i]) continue;
    const std::string text = WithoutCodeSpans(lines[i]);
    for (std::sregex_iterator it(text.begin(), text.end(), link), end;
         it != end; ++it) {
      links.push_back({i + 1, (*it)[1]});
    }
  }
  return links;
}

/// The cells of a table row, split at the bars that stand outside code
/// spans and are not escaped.
inline std::vector<std::string> TableCells(const std::string& row) {
  std::vector<std::string> cells(1);
  bool in_code = false;
  for (size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (c == '\\' && i + 1 < row.size()) {
      cells.back() += row.substr(i++, 2);
    } else if (c == '`') {
      in_code = !in_code;
      cells.back() += c;
    } else if (c == '|' && !in_code) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  // The bars at either end enclose the row, they part no cells.
  if (!cells.empty() && Blank(cells.front())) cells.erase(cells.begin());
  if (!cells.empty() && Blank(cells.back()) &&
      row.find_last_not_of(" ") != std::string::npos &&
      row[row.find_last_not_of(" ")] == '|') {
    cells.pop_back();
  }
  return cells;
}

/// The faults of the tables of a document, each "LINE: text": a row whose
/// cells are more or fewer than its header's, a table without its line of
/// dashes, and a line that runs on from a table without a bar.
inline std::vector<std::string> TableFaults(
    const std::vector<std::string>& lines) {
  std::vector<bool> outside;
  CodeBlocks(lines, &outside);
  std::vector<std::string> faults;
  static const std::regex dashes(R"(^\|?(\s*:?-+:?\s*\|)*\s*:?-+:?\s*\|?\s*$)");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!outside[i] || lines[i].rfind("|", 0) != 0) continue;
    const size_t header = TableCells(lines[i]).size();
    const size_t first = i + 1;
    if (i + 1 >= lines.size() || !std::regex_match(lines[i + 1], dashes)) {
      faults.push_back(std::to_string(first) +
                       ": a table's header is not followed by its dashes");
    }
    for (++i; i < lines.size() && !Blank(lines[i]); ++i) {
      if (lines[i].rfind("|", 0) != 0) {
        faults.push_back(std::to_string(i + 1) +
                         ": a line runs on from the table above it without a "
                         "blank line between them");
        break;
      }
      const size_t cells = TableCells(lines[i]).size();
      if (cells != header) {
        faults.push_back(std::to_string(i + 1) + ": a row of " +
                         std::to_string(cells) + " cells in a table of " +
                         std::to_string(header) + " columns");
      }
    }
  }
  return faults;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_MARKDOWN_H_
