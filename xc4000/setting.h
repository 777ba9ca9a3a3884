#ifndef XC4000_SETTING_H_
#define XC4000_SETTING_H_

#include <optional>

#include "xc4000/decoder_bits.h"

namespace xc4000 {

/// The two programming bits of a connection, bit1 first as the .ebp
/// header's table gives them.
struct Pair {
  int bit1;
  int bit0;
  bool operator==(const Pair& other) const {
    return bit1 == other.bit1 && bit0 == other.bit0;
  }
  bool operator!=(const Pair& other) const { return !(*this == other); }
};

/// What a pair does on its decoder line. An I/O driver's pairs mean True
/// (the input as it is), Complement (inverted) or Don't care (no part in
/// the line's AND); its fourth pair is undefined. A LOG driver's pairs
/// have no such meanings: the connection keeps its two bits.
enum class Setting { kTrue, kComplement, kDontCare, kUndefined, kLogBits };

/// The settings that name a pair of an I/O driver, in the order of the
/// .ebp header's table.
constexpr Setting kNamedSettings[3] = {Setting::kTrue, Setting::kComplement,
                                       Setting::kDontCare};

/// The setting of |pair| for |driver|: kLogBits for a LOG driver.
Setting SettingOf(Driver driver, const Pair& pair);

/// The pair that gives |setting| for an I/O driver; nullopt for a LOG
/// driver and for kUndefined and kLogBits, which name no one pair.
std::optional<Pair> PairOf(Driver driver, Setting setting);

}  // namespace xc4000

#endif  // XC4000_SETTING_H_
