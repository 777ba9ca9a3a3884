#ifndef TESTS_SUPPORT_LISTING_H_
#define TESTS_SUPPORT_LISTING_H_

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

/// The values of a quendar listing's data lines (directive DB), the
/// byte-count line left out.
inline std::vector<int> ListingValues(const std::string& listing) {
  std::vector<int> values;
  std::istringstream lines(listing);
  bool counted = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 10, "        DB") != 0) continue;
    if (!counted) {  // the byte count comes first
      counted = true;
      continue;
    }
    std::istringstream words(line.substr(10, line.find(';') - 10));
    for (std::string word; std::getline(words, word, ',');) {
      values.push_back(std::stoi(word, nullptr, 16));  // stops at the H
    }
  }
  return values;
}

/// The byte count of a quendar listing: its first data line's three values,
/// the highest first; -1 without one.
inline long ListingByteCount(const std::string& listing) {
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 10, "        DB") != 0) continue;
    std::istringstream words(line.substr(10, line.find(';') - 10));
    long count = 0;
    for (std::string word; std::getline(words, word, ',');) {
      count = count * 256 + std::stol(word, nullptr, 16);  // stops at the H
    }
    return count;
  }
  return -1;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_LISTING_H_
