#include "decset/settings.h"

#include <cctype>

#include "decset/problem.h"

namespace decset {

namespace {

struct Named {
  const char* name;  // as shown
  const char* word;  // as typed, lower case
  Pair io1;
  Pair io2;
};

// The table of the .ebp header (bit1, bit0).
const Named kSettings[] = {
    {"True", "true", {0, 0}, {1, 1}},
    {"Complement", "complement", {1, 1}, {0, 0}},
    {"Don't care", "dontcare", {1, 0}, {0, 1}},
};

}  // namespace

std::optional<std::string> SettingName(int nio, const Pair& pair) {
  if (nio == 2) return std::nullopt;
  for (const Named& named : kSettings) {
    if ((nio == 0 ? named.io1 : named.io2) == pair) return named.name;
  }
  return "undefined";
}

std::string SettingText(int nio, const Pair& pair) {
  return SettingName(nio, pair).value_or(PairText(pair));
}

std::string PairText(const Pair& pair) {
  return std::string(1, static_cast<char>('0' + pair.bit1)) +
         static_cast<char>('0' + pair.bit0);
}

Pair ParseSetting(const std::string& setting, int nio) {
  if (setting.size() == 2 && (setting[0] == '0' || setting[0] == '1') &&
      (setting[1] == '0' || setting[1] == '1')) {
    return {setting[0] - '0', setting[1] - '0'};
  }
  std::string word;
  for (char c : setting)
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Named& named : kSettings) {
    if (word != named.word) continue;
    if (nio == 2) {
      throw Problem("the setting '" + setting +
                    "' has no meaning for a LOG driver; give its two bits, "
                    "bit1 first, such as 10");
    }
    return nio == 0 ? named.io1 : named.io2;
  }
  throw Problem("unknown setting '" + setting +
                "' (true, complement, dontcare or two bits such as 10)");
}

}  // namespace decset
