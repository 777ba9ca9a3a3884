/*
 * Gathers a table's taps into decoder lines and works out what each line decodes. DecoderLines
 * groups the taps by edge and line and sorts them; MakeTerm then turns their settings into a form
 * to compare, in decodes, and one to print, in term. TermText adds the signals at fault when a
 * line is undefined.
 */
#include "decset/decoder_lines.h"

#include <algorithm>
#include <map>
#include <utility>

namespace decset {

std::string LineName(xc4000::Edge edge, int line) {
  return std::string(1, xc4000::EdgeLetter(edge)) + std::to_string(line);
}

std::string TermText(const DecoderLine& line) {
  if (line.undefined.empty()) return line.term;
  std::string text = line.term + " (";
  for (size_t i = 0; i < line.undefined.size(); ++i) {
    text += (i > 0 ? ", " : "") + line.undefined[i];
  }
  return text + (line.undefined.size() > 1 ? " are" : " is") +
         " set to a pair its driver does not define)";
}

// Signals are compared by name, not by record block, so inputs from different entries can be
// equal. The pair counts only for LOG bits.
bool operator==(const TermInput& a, const TermInput& b) {
  return a.entry->signal == b.entry->signal && a.setting == b.setting &&
         (a.setting != Setting::kLogBits || a.pair == b.pair);
}

namespace {

void MakeTerm(DecoderLine* line) {
  std::string term;
  for (const LineTap& tap : line->taps) {
    const std::string& name = tap.entry->signal;
    std::string part;
    const Setting setting = xc4000::SettingOf(tap.entry->driver, tap.pair);
    switch (setting) {
      case Setting::kTrue:
        part = name;
        break;
      case Setting::kComplement:
        part = "!" + name;
        break;
      case Setting::kDontCare:
        break;
      case Setting::kUndefined:
        line->undefined.push_back(name);
        break;
      case Setting::kLogBits:
        part = name + "[" + PairText(tap.pair) + "]";
        break;
    }
    // A Don't care or undefined tap leaves no part, and so no input.
    if (part.empty()) continue;
    term += (term.empty() ? "" : " & ") + part;
    line->decodes.inputs.push_back({tap.entry, setting, tap.pair});
  }
  // One undefined tap voids the whole line: the inputs gathered so far are dropped, so two
  // undefined lines compare equal whatever their taps.
  if (!line->undefined.empty()) {
    line->decodes = {true, {}};
    line->term = "undefined";
  } else {
    // An AND of no inputs is true, hence "1".
    line->term = term.empty() ? "1" : term;
  }
}

}  // namespace

std::vector<DecoderLine> DecoderLines(const std::vector<LineTap>& taps) {
  std::map<std::pair<xc4000::Edge, int>, DecoderLine> lines;
  for (const LineTap& tap : taps) {
    DecoderLine& line = lines[{tap.connection.edge, tap.connection.line}];
    line.edge = tap.connection.edge;
    line.line = tap.connection.line;
    line.taps.push_back(tap);
  }
  std::vector<DecoderLine> result;
  for (auto& [key, line] : lines) {
    // Sorted before MakeTerm runs, because the term lists its inputs in tap order; taps at one
    // index go by driver.
    std::stable_sort(line.taps.begin(), line.taps.end(),
                     [](const LineTap& a, const LineTap& b) {
                       if (a.connection.index != b.connection.index) {
                         return a.connection.index < b.connection.index;
                       }
                       return a.entry->driver < b.entry->driver;
                     });
    MakeTerm(&line);
    result.push_back(std::move(line));
  }
  return result;
}

}  // namespace decset
