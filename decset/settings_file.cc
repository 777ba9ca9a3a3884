#include "decset/settings_file.h"

#include <map>

#include "decset/settings.h"
#include "decset/words.h"
#include "formats/byte_order_mark.h"

namespace decset {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text, size_t from, size_t to) {
  while (from < to && IsBlank(text[from])) ++from;
  while (to > from && IsBlank(text[to - 1])) --to;
  return text.substr(from, to - from);
}

// A line of a settings file, of a table's names, is no longer than a line
// of the table.
constexpr size_t kLongestLine = common::TextReader::kLongestLine;

// Whether |signal| reads back from a line as it is written.
bool ReadsBack(const std::string& signal) {
  if (signal.empty() || signal[0] == '#' || IsBlank(signal.front()) ||
      IsBlank(signal.back())) {
    return false;
  }
  for (char c : signal) {
    if (!common::TextReader::KeptInLine(c)) return false;
  }
  return true;
}

}  // namespace

std::string Origin(const Assignment& assignment) {
  if (assignment.place.file.empty()) return "on the command line";
  return "at " + HeadingName(assignment.place.file) + ":" +
         std::to_string(assignment.place.line);
}

Assignment ParseAssignment(const std::string& text, const Place& place) {
  const size_t equals = text.rfind('=');
  Assignment assignment;
  assignment.place = place;
  if (equals != std::string::npos) {
    assignment.signal = Trimmed(text, 0, equals);
    assignment.setting = Trimmed(text, equals + 1, text.size());
  }
  if (assignment.signal.empty() || assignment.setting.empty()) {
    throw Problem(place, "'" + text + "' is no SIGNAL=SETTING");
  }
  return assignment;
}

void ReadSettingsFile(common::TextReader& reader, const std::string& file,
                      const std::function<void(const Assignment&)>& take) {
  std::string text;
  uint64_t number = 0;
  while (reader.ReadLine(&text, kLongestLine + 2)) {
    ++number;
    const Place place{file, number};
    if (text.size() > kLongestLine && text.back() != '\n') {
      throw Problem(place, common::TextReader::LongLineText());
    }
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // An editor on Windows may have put a byte-order mark before it.
    if (number == 1) text = std::string(formats::PastUtf8Bom(text));
    const std::string line = Trimmed(text, 0, text.size());
    if (line.empty() || line[0] == '#') continue;
    take(ParseAssignment(line, place));
  }
}

void WriteSettingsFile(const std::string& ebp,
                       const std::vector<std::string>& heading,
                       const std::vector<SettingLine>& lines,
                       std::ostream& out) {
  // The first record block of each name, whose pair the name's line gives.
  std::map<std::string, const SettingLine*> first;
  for (const SettingLine& line : lines) {
    const formats::EbpEntry& entry = *line.entry;
    if (!line.decoder_pair) continue;
    if (!ReadsBack(entry.signal)) {
      throw Problem(Place{ebp, entry.bit0.line},
                    "the signal '" + entry.signal +
                        "' cannot stand in a settings file: a name there "
                        "neither begins with '#' nor begins or ends with a "
                        "blank");
    }
    const auto [named, is_first] = first.emplace(entry.signal, &line);
    const SettingLine& earlier = *named->second;
    if (!is_first && earlier.pair != line.pair) {
      throw Problem(
          Place{ebp, entry.bit0.line},
          "the table names " + entry.signal + " again (first at line " +
              std::to_string(earlier.entry->bit0.line) + "), " +
              PairText(line.pair) + " here and " + PairText(earlier.pair) +
              " there: one line of a settings file cannot set them apart");
    }
  }
  for (const std::string& line : heading) out << "# " << line << "\n";
  for (const SettingLine& line : lines) {
    const formats::EbpEntry& entry = *line.entry;
    if (!line.decoder_pair) {
      out << "# " << SettingsHeadingName(entry.signal)
          << ": its bits are no decoder bit pair\n";
    } else if (first.at(entry.signal) == &line) {
      out << entry.signal << "=" << SettingWord(entry.driver, line.pair)
          << "\n";
    }
  }
}

std::string SettingsHeadingName(const std::string& file) {
  std::string name = HeadingName(file);
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') c = '?';
  }
  return name;
}

}  // namespace decset
