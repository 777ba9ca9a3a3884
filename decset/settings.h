#ifndef DECSET_SETTINGS_H_
#define DECSET_SETTINGS_H_

#include <optional>
#include <string>

namespace decset {

/// Two programming bits, bit1 first as the .ebp header's table gives them.
struct Pair {
  int bit1;
  int bit0;
  bool operator==(const Pair& other) const {
    return bit1 == other.bit1 && bit0 == other.bit0;
  }
};

/// "True", "Complement", "Don't care" or "undefined" for the pair of an
/// I/O driver (|nio| 0 IO1, 1 IO2); nullopt for a LOG driver, whose pairs
/// have no names.
std::optional<std::string> SettingName(int nio, const Pair& pair);

/// The setting as every report shows it: its name for an I/O driver, its
/// two bits (such as "01", bit1 first) for a LOG driver.
std::string SettingText(int nio, const Pair& pair);

/// "11", bit1 first.
std::string PairText(const Pair& pair);

/// The pair a SETTING of the command line means for driver |nio|: "true",
/// "complement", "dontcare" (any case; I/O drivers only) or two bits such
/// as "10". Throws a Problem naming the setting otherwise.
Pair ParseSetting(const std::string& setting, int nio);

}  // namespace decset

#endif  // DECSET_SETTINGS_H_
