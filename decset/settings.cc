/*
 * Converts between a decoder's bit pair, the driver-dependent setting it stands for, and the text
 * that shows or enters it. One table supplies both the printed names and the typed words, so
 * output and parsing share their spellings. Parsing first reduces the input to a bare lower-case
 * word, then tries it as two bits and last as a named setting.
 */
#include "decset/settings.h"

#include <cctype>

#include "decset/problem.h"
#include "decset/words.h"

namespace decset {

namespace {

// How each setting is shown and typed.
struct Words {
  Setting setting;
  const char* name;  // as shown
  const char* word;  // as typed, lower case; nullptr where none is
};
const Words kWords[] = {
    {Setting::kTrue, "True", "true"},
    {Setting::kComplement, "Complement", "complement"},
    {Setting::kDontCare, "Don't care", "dontcare"},
    {Setting::kUndefined, "undefined", nullptr},
    {Setting::kLogBits, "bits", nullptr},
};

const Words& WordsOf(Setting setting) {
  for (const Words& words : kWords) {
    if (words.setting == setting) return words;
  }
  // Falls back to the kUndefined row by its index, so a row put before it would change what a
  // setting without a row gets.
  return kWords[3];
}

}  // namespace

const char* SettingName(Setting setting) { return WordsOf(setting).name; }

const char* SettingWord(Setting setting) { return WordsOf(setting).word; }

std::vector<std::string> SettingWords() {
  std::vector<std::string> words;
  for (const Setting named : xc4000::kNamedSettings) {
    // Builds a std::string from the word, which must not be null: kNamedSettings may hold only
    // settings that have one.
    words.push_back(SettingWord(named));
  }
  return words;
}

std::string SettingText(xc4000::Driver driver, const Pair& pair) {
  const Setting setting = xc4000::SettingOf(driver, pair);
  return setting == Setting::kLogBits ? PairText(pair) : SettingName(setting);
}

std::string SettingWord(xc4000::Driver driver, const Pair& pair) {
  const char* word = SettingWord(xc4000::SettingOf(driver, pair));
  // An I/O pair that is kUndefined comes out as its bits here, such as "01", where SettingText
  // gives "undefined"; ParseSetting can read the bits back.
  return word != nullptr ? word : PairText(pair);
}

std::string PairText(const Pair& pair) {
  return std::string(1, static_cast<char>('0' + pair.bit1)) +
         static_cast<char>('0' + pair.bit0);
}

Pair ParseSetting(const std::string& setting, xc4000::Driver driver,
                  const std::string& signal) {
  // Every spelling the reports print is taken: any case, with or without
  // the blank, the apostrophe or a hyphen ("Don't care", "dont-care"), and
  // a pair as the map names it ("bits 01").
  std::string word;
  for (char c : setting) {
    if (c == ' ' || c == '\'' || c == '-') continue;
    // The cast keeps bytes above 0x7f from reaching tolower as negative values, which it does not
    // accept.
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "bits 01" is "bits01" by now and becomes "01"; at any other length the prefix stays and the
  // word ends up refused.
  if (word.compare(0, 4, "bits") == 0 && word.size() == 6) word.erase(0, 4);
  if (word.size() == 2 && (word[0] == '0' || word[0] == '1') &&
      (word[1] == '0' || word[1] == '1')) {
    return {word[0] - '0', word[1] - '0'};
  }
  for (const Setting named : xc4000::kNamedSettings) {
    if (word != WordsOf(named).word) continue;
    // The word is known, so no pair here means that this driver has no such setting, which gets
    // its own message.
    if (const auto pair = xc4000::PairOf(driver, named)) return *pair;
    throw Problem("the setting '" + setting +
                  "' has no meaning for a LOG driver; give its two bits, "
                  "bit1 first, such as 10");
  }
  std::vector<std::string> taken = SettingWords();
  taken.push_back("two bits such as 10");
  throw Problem("unknown setting '" + setting + "'" +
                (signal.empty() ? "" : " for " + signal) + " (" +
                Listed(taken, "or") + ")");
}

}  // namespace decset
