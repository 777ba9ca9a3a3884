#ifndef TESTS_SUPPORT_BITSTREAM_H_
#define TESTS_SUPPORT_BITSTREAM_H_

// The one maker of rawbits files for the tests, the examples and the
// benchmark, on the chip library's geometry.

#include <cstdint>
#include <string>

#include "xc4000/device.h"

namespace testing_support {

/// |value| as |width| bit characters, the highest first.
inline std::string BitString(uint64_t value, int width) {
  std::string bits;
  for (int i = width - 1; i >= 0; --i) bits += (value >> i) & 1 ? '1' : '0';
  return bits;
}

/// The header up to its last four bits: the dummy bits, the preamble 0010
/// and the length count |count|.
inline std::string HeaderStart(uint32_t count) {
  return "11111111"
         "0010" +
         BitString(count, xc4000::kLengthCountBits);
}

/// The whole header of a bitstream whose length count is |count|.
inline std::string HeaderBits(uint32_t count) {
  return HeaderStart(count) + "1111";
}

/// |head|, then |stream| in lines of |per_line| bit characters, each line
/// ended by |line_end|.
inline std::string RawbitsText(const std::string& head,
                               const std::string& stream, size_t per_line,
                               const std::string& line_end) {
  std::string text = head;
  text.reserve(text.size() + stream.size() +
               (stream.size() / per_line + 1) * line_end.size());
  for (size_t i = 0; i < stream.size(); i += per_line) {
    text.append(stream, i, per_line);
    text += line_end;
  }
  return text;
}

/// What a bitstream holds, and the faults it may carry.
struct BitstreamShape {
  const xc4000::Device* device = &xc4000::kXC4003;
  int bad_start_frame = -1;  ///< this frame's start bit is 1
  int crc_frames = 0;        ///< this many frames carry other check bits
  bool bad_postamble = false;
  int fill = 0;  ///< '1' bits after the postamble
  bool zero_in_fill = false;
  uint64_t cut_at = ~uint64_t{0};  ///< the bits end before this position
  const char* line_end = "\r\n";
  /// The text lines before the bits, each with its line end; empty: two
  /// lines, "Xilinx ASCII Bitstream" and the number of bits.
  std::string head;
  /// 0: the frame data is a fixed pattern of the position; else it comes
  /// from a generator seeded with it, one '0' in five.
  uint32_t seed = 0;
};

inline BitstreamShape XC4005Shape() {
  BitstreamShape shape;
  shape.device = &xc4000::kXC4005;
  return shape;
}

/// A rawbits file of that shape: the text head, the 40 header bits on a
/// line, one frame a line (start bit 0, data, check field 0110), the
/// postamble, the fill.
inline std::string Bitstream(const BitstreamShape& shape) {
  const xc4000::Device& device = *shape.device;
  const uint64_t total = device.total();
  const int bpf = device.BITS_PER_FRAME;
  uint32_t state = shape.seed;
  auto data_bit = [&](uint64_t position) {
    if (shape.seed == 0) return (position * 2654435761u) % 7 < 2 ? '0' : '1';
    state = state * 1103515245u + 12345u;
    return (state >> 16) % 5 == 0 ? '0' : '1';
  };
  std::string text = shape.head.empty()
                         ? "Xilinx ASCII Bitstream\r\nBits:\t" +
                               std::to_string(total) + shape.line_end
                         : shape.head;
  text += HeaderBits(static_cast<uint32_t>(total)) + shape.line_end;
  uint64_t position = xc4000::kHeaderBits;
  auto put = [&](const std::string& line) {
    for (char c : line) {
      if (position++ >= shape.cut_at) return;
      text += c;
    }
    text += shape.line_end;
  };
  const uint64_t frame_start = position;
  for (int frame = 0; frame < device.frames; ++frame) {
    const uint64_t start = frame_start + static_cast<uint64_t>(frame) * bpf;
    std::string line = frame == shape.bad_start_frame ? "1" : "0";
    for (int i = 1; i < bpf - xc4000::kErrorCheckBits; ++i) {
      line += data_bit(start + static_cast<uint64_t>(i));
    }
    line += frame < shape.crc_frames ? "1001" : "0110";
    put(line);
  }
  put(shape.bad_postamble
          ? "01111110"
          : BitString(xc4000::kPostamblePattern, xc4000::kPostambleBits));
  if (shape.fill > 0) {
    std::string fill(static_cast<size_t>(shape.fill), '1');
    if (shape.zero_in_fill) fill[static_cast<size_t>(shape.fill / 2)] = '0';
    put(fill);
  }
  return text;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_BITSTREAM_H_
