#ifndef DECSET_INPUT_LIMITS_H_
#define DECSET_INPUT_LIMITS_H_

// What decset holds of its inputs at most, so that a command stays within
// 64 MiB whatever it is given: an input past a limit is refused as soon as
// it passes it, before anything is written.

#include <cstddef>
#include <string>

#include "decset/problem.h"

namespace decset {

/// The most bytes of an image file (any format but rawbits), which is read
/// whole. No XC4000 PROM image comes near: the 24-bit length count caps a
/// stream at 2 MiB, some 6 MiB as PROM records of 16 bytes.
constexpr size_t kImageFileLimit = size_t{8} << 20;
/// The most lines of a PROM file: one for every 8 bytes of the largest
/// stream. The reader keeps where each line's record and digits stand.
constexpr size_t kPromLineLimit = size_t{1} << 18;
/// The most bytes of a rawbits file that set holds while its copy cannot
/// be taken back (standard output, a FIFO, a device): the rawbits of the
/// largest stream, even with a line end behind every fourth bit.
constexpr size_t kHeldCopyLimit = size_t{32} << 20;
/// The most bits in which diff's two files may differ: more than an
/// XC4005 stream holds.
constexpr size_t kDifferenceLimit = size_t{1} << 17;

/// The most record blocks of an .ebp table, which is held whole: a real
/// XC4005 table has at most 672 connections, a few names (aliases) each.
constexpr size_t kRecordBlockLimit = size_t{1} << 14;
/// The most bytes of names in a table's record blocks, each block's signal
/// and label counted: each name may be long, not all of them.
constexpr size_t kTableNameLimit = size_t{1} << 20;

/// Which of the limits above an input passes.
enum class Limit {
  kImageFile,
  kPromLines,
  kHeldCopy,
  kDifferences,
  kDummyBitsSearch,  ///< formats::kDummyBitsSearchLimit: how far a rawbits
                     ///< file is read in search of its dummy bits
  kRecordBlocks,
  kTableNames
};

/// The one line that refuses |file| for passing |limit|: "decset: big.bin:
/// more than 8 MiB: larger than any XC4000 PROM image".
Problem PastLimit(const std::string& file, Limit limit);

}  // namespace decset

#endif  // DECSET_INPUT_LIMITS_H_
