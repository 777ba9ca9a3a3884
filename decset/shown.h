#ifndef DECSET_SHOWN_H_
#define DECSET_SHOWN_H_

// What show, diff and map report: the connections of a table as a
// bitstream holds them, and the bits where two bitstreams differ.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/ebp_reader.h"
#include "xc4000/bitstream_layout.h"
#include "xc4000/decoder_bits.h"
#include "xc4000/device.h"
#include "xc4000/setting.h"

namespace decset {

/// One of the two bits of a connection, as it stands in a bitstream.
struct ShownBit {
  uint64_t position = 0;
  std::optional<xc4000::FramePlace> frame;
  /// Where it stands: the line and column of its character or hex digit;
  /// in a binary file, its byte and the bit in it.
  uint64_t rbt_line = 0;
  uint64_t rbt_column = 0;
  int value = 0;
  bool binary = false;
};

/// A record block of the .ebp with what it programs and how it is set.
struct ShownConnection {
  const formats::EbpEntry* entry;
  std::optional<xc4000::Connection> connection;
  ShownBit bit0;
  ShownBit bit1;
  xc4000::Setting setting = xc4000::Setting::kUndefined;
  xc4000::Pair pair() const { return {bit1.value, bit0.value}; }
};

/// One bit where two bitstreams differ, both having it.
struct Difference {
  uint64_t position = 0;
  int a = 0;
  int b = 0;
  /// Where it stands in A and in B: line and column, or in a binary file
  /// byte and bit.
  uint64_t a_line = 0, a_column = 0, b_line = 0, b_column = 0;
  bool a_binary = false, b_binary = false;
  const formats::EbpEntry* entry =
      nullptr;    ///< the record block the bit belongs to
  int which = 0;  ///< 0 bit0, 1 bit1
  /// The record block's pair in each file; nullopt when one of its bits
  /// is missing from that file.
  std::optional<xc4000::Pair> a_pair, b_pair;
};

/// The positions that only the longer of two bitstreams has.
struct DiffRest {
  bool in_a = false;  ///< A is the longer one
  uint64_t from = 0;  ///< the first position the shorter one lacks
  uint64_t positions = 0;
};

/// A decoder line whose term differs between the two bitstreams.
struct TermChange {
  xc4000::Edge edge;
  int line;
  std::string a_term;
  std::string b_term;
};

/// What diff found, in the order of the positions.
struct DiffReport {
  std::string a;
  std::string b;
  const xc4000::Device* layout = nullptr;  ///< numbers the frames
  std::vector<Difference> differences;
  std::optional<DiffRest> rest;
  /// With a table: the decoder lines whose terms changed.
  std::vector<TermChange> terms;
};

}  // namespace decset

#endif  // DECSET_SHOWN_H_
