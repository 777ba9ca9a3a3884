#include "decset/decoder_lines.h"

#include <algorithm>
#include <map>
#include <utility>

namespace decset {

std::string LineName(int nedge, int line) {
  return std::string(1, xc4000::EdgeLetter(nedge)) + std::to_string(line);
}

namespace {

void MakeTerm(DecoderLine* line) {
  std::string term;
  for (const LineTap& tap : line->taps) {
    const std::string& name = tap.entry->signal;
    std::string part;
    if (tap.entry->nio == 2) {
      part = name + "[" + PairText(tap.pair) + "]";
    } else {
      const std::string setting = SettingText(tap.entry->nio, tap.pair);
      if (setting == "True") {
        part = name;
      } else if (setting == "Complement") {
        part = "!" + name;
      } else if (setting != "Don't care") {
        line->undefined.push_back(name);
      }
    }
    if (part.empty()) continue;
    term += (term.empty() ? "" : " & ") + part;
  }
  if (!line->undefined.empty()) {
    line->term = "undefined";
  } else {
    line->term = term.empty() ? "1" : term;
  }
}

}  // namespace

std::vector<DecoderLine> DecoderLines(const std::vector<LineTap>& taps) {
  std::map<std::pair<int, int>, DecoderLine> lines;
  for (const LineTap& tap : taps) {
    DecoderLine& line = lines[{tap.connection.nedge, tap.connection.line}];
    line.nedge = tap.connection.nedge;
    line.line = tap.connection.line;
    line.taps.push_back(tap);
  }
  std::vector<DecoderLine> result;
  for (auto& [key, line] : lines) {
    std::stable_sort(line.taps.begin(), line.taps.end(),
                     [](const LineTap& a, const LineTap& b) {
                       if (a.connection.index != b.connection.index) {
                         return a.connection.index < b.connection.index;
                       }
                       return a.entry->nio < b.entry->nio;
                     });
    MakeTerm(&line);
    result.push_back(std::move(line));
  }
  return result;
}

}  // namespace decset
