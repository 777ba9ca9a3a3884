#include "xc4000/setting.h"

namespace xc4000 {

namespace {

// The table of the .ebp header: the pair (bit1, bit0) of each setting for
// IO1 and for IO2.
struct NamedPairs {
  Setting setting;
  Pair io1;
  Pair io2;
};
const NamedPairs kPairs[] = {
    {Setting::kTrue, {0, 0}, {1, 1}},
    {Setting::kComplement, {1, 1}, {0, 0}},
    {Setting::kDontCare, {1, 0}, {0, 1}},
};

}  // namespace

Setting SettingOf(Driver driver, const Pair& pair) {
  if (!IsIoDriver(driver)) return Setting::kLogBits;
  for (const NamedPairs& named : kPairs) {
    if ((driver == Driver::kIo1 ? named.io1 : named.io2) == pair) {
      return named.setting;
    }
  }
  return Setting::kUndefined;
}

std::optional<Pair> PairOf(Driver driver, Setting setting) {
  if (!IsIoDriver(driver)) return std::nullopt;
  for (const NamedPairs& named : kPairs) {
    if (named.setting == setting) {
      return driver == Driver::kIo1 ? named.io1 : named.io2;
    }
  }
  return std::nullopt;
}

}  // namespace xc4000
