/*
 * Turns a passed limit into the Problem that reports it. The figure in each message is taken from
 * the constant itself, so changing a limit changes its message too; the reason given after the
 * figure is fixed text.
 */
#include "decset/input_limits.h"

#include "formats/rawbits.h"

namespace decset {

namespace {

// The shift drops any part of a MiB, so a limit shown this way has to be a whole number of them: 8
// << 20 gives "8 MiB", but a MiB and a half would give "1 MiB".
std::string MiB(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace

Problem PastLimit(const std::string& file, Limit limit) {
  std::string text;
  // Each case begins with its figure, because "more than " is put in front at the end. There is no
  // default: a new Limit needs a case here, or its message stops after those words.
  switch (limit) {
    case Limit::kImageFile:
      text = MiB(kImageFileLimit) + ": larger than any XC4000 PROM image";
      break;
    case Limit::kPromLines:
      text = std::to_string(kPromLineLimit) +
             " lines: larger than any XC4000 PROM image";
      break;
    case Limit::kHeldCopy:
      text = MiB(kHeldCopyLimit) +
             " to hold until the copy is known whole (standard output, a "
             "FIFO or a device); write it to a file";
      break;
    case Limit::kDummyBitsSearch:
      text = MiB(static_cast<size_t>(formats::kDummyBitsSearchLimit)) +
             " without the dummy bits (eight 1 characters in a row): no "
             "bitstream's header is that long, so the search ends there";
      break;
    case Limit::kDifferences:
      text = std::to_string(kDifferenceLimit) +
             " bits differ: more than an XC4005 stream holds";
      break;
    case Limit::kRecordBlocks:
      text = std::to_string(kRecordBlockLimit) +
             " record blocks: larger than any XC4000 table";
      break;
    case Limit::kTableNames:
      text = MiB(kTableNameLimit) +
             " of names in its record blocks: larger than any XC4000 table";
      break;
  }
  return Problem(Place{file}, "more than " + text);
}

}  // namespace decset
