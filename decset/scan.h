#ifndef DECSET_SCAN_H_
#define DECSET_SCAN_H_

#include <cstdint>
#include <string>
#include <vector>

#include "decset/rawbits_positions.h"
#include "decset/structure.h"

namespace decset {

/// One pass over a rawbits file: its structure, and the bit characters at
/// the |wanted| positions (sorted, each once); |found| gets one entry per
/// wanted position, with position UINT64_MAX where the data ended first.
/// Throws a Problem when the file cannot be opened or holds no dummy bits.
Structure ScanRawbits(const std::string& rbt, const Layout* device,
                      const std::vector<uint64_t>& wanted,
                      std::vector<BitChar>* found);

/// |found| position of a wanted position that the data never reached.
constexpr uint64_t kNotFound = ~uint64_t{0};

/// Opens |rbt| for reading; throws a Problem when it cannot.
std::unique_ptr<common::TextReader> OpenInput(const std::string& file);

}  // namespace decset

#endif  // DECSET_SCAN_H_
