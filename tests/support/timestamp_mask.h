#ifndef TESTS_SUPPORT_TIMESTAMP_MASK_H_
#define TESTS_SUPPORT_TIMESTAMP_MASK_H_

#include <regex>
#include <string>

namespace testing_support {

/// |text| with the time of each date/time line of a table or listing
/// replaced by "<timestamp>": two runs then compare whole.
inline std::string MaskTimestamp(const std::string& text) {
  static const std::regex stamp(
      "(date/time[ :]*)[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} "
      "[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
  return std::regex_replace(text, stamp, "$1<timestamp>");
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TIMESTAMP_MASK_H_
