#include "decset/settings_file.h"

#include <map>
#include <string_view>

#include "decset/bitstream_input.h"
#include "decset/settings.h"
#include "decset/words.h"
#include "formats/byte_order_mark.h"
#include "formats/format_descriptor.h"

namespace decset {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// |text| without the characters of |blanks| before and behind it.
std::string Trimmed(std::string_view text, std::string_view blanks = " \t") {
  const size_t from = text.find_first_not_of(blanks);
  if (from == std::string_view::npos) return "";
  return std::string(
      text.substr(from, text.find_last_not_of(blanks) + 1 - from));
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
    const std::string_view whole = text;
    assignment.signal = Trimmed(whole.substr(0, equals));
    assignment.setting = Trimmed(whole.substr(equals + 1));
  }
  if (assignment.signal.empty() || assignment.setting.empty()) {
    throw Problem(place, "'" + text + "' is no SIGNAL=SETTING");
  }
  return assignment;
}

uint64_t ReadSettingsFile(common::TextReader& reader, const std::string& file,
                          const std::function<void(const Assignment&)>& take) {
  RefuseUtf16(file, reader);
  common::TextReader::TextLine line;
  uint64_t assignments = 0;
  uint64_t end_line = 0;  // where the Ctrl-Z stands that ends the data
  for (bool first = true; reader.ReadTextLine(&line, kLongestLine + 1);
       first = false) {
    const Place place{file, line.number};
    if (line.cut) throw Problem(place, common::TextReader::LongLineText());
    std::string_view text = line.text;
    // An editor on Windows may have put a byte-order mark before it.
    if (first) text = formats::PastUtf8Bom(text);
    if (line.behind_end && end_line == 0) end_line = line.number;
    // Behind the Ctrl-Z, more of them are blanks: DOS tools filled up a
    // file's last record with them.
    const std::string trimmed =
        Trimmed(text, line.behind_end ? " \t\x1a" : " \t");
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (line.behind_end) {
      throw Problem(place,
                    "'" + trimmed + "' stands behind the Ctrl-Z of line " +
                        std::to_string(end_line) + ", which ends the text");
    }
    take(ParseAssignment(trimmed, place));
    ++assignments;
  }
  return assignments;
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
