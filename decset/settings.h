#ifndef DECSET_SETTINGS_H_
#define DECSET_SETTINGS_H_

#include <string>
#include <vector>

#include "xc4000/decoder_bits.h"
#include "xc4000/setting.h"

namespace decset {

using xc4000::Pair;
using xc4000::Setting;

/// "True", "Complement", "Don't care" or "undefined": a setting as the
/// reports name it; "bits" for a LOG connection's, which its two bits
/// tell.
const char* SettingName(Setting setting);

/// The setting as every report shows it: its name for an I/O driver, its
/// two bits (such as "01", bit1 first) for a LOG driver.
std::string SettingText(xc4000::Driver driver, const Pair& pair);

/// "true", "complement" or "dontcare": a named setting as the command
/// line gives it; nullptr for kUndefined and kLogBits, which have none.
const char* SettingWord(Setting setting);

/// The words of the named settings, in the order of kNamedSettings:
/// "true", "complement", "dontcare".
std::vector<std::string> SettingWords();

/// The setting as set takes it and a settings file holds it: "true",
/// "complement" or "dontcare" for a pair an I/O driver defines, its two
/// bits (such as "01", bit1 first) for any other.
std::string SettingWord(xc4000::Driver driver, const Pair& pair);

/// "11", bit1 first.
std::string PairText(const Pair& pair);

/// The pair a SETTING of the command line means for |driver|: "true",
/// "complement", "dontcare" (I/O drivers only) or two bits such as "10",
/// in every spelling the reports print ("Don't care", "bits 10"): any
/// case, blanks, apostrophes and hyphens left out. Throws a Problem naming
/// the setting, and the |signal| it was given for, otherwise.
Pair ParseSetting(const std::string& setting, xc4000::Driver driver,
                  const std::string& signal = "");

}  // namespace decset

#endif  // DECSET_SETTINGS_H_
