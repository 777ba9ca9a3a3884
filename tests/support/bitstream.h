#ifndef TESTS_SUPPORT_BITSTREAM_H_
#define TESTS_SUPPORT_BITSTREAM_H_

#include <cstdint>
#include <string>

namespace testing_support {

/// What a test bitstream holds, and the faults it may carry.
struct BitstreamShape {
  int bits_per_frame = 126;  ///< 126 XC4003, 166 XC4005
  int frames = 428;
  int bad_start_frame = -1;  ///< this frame's start bit is 1
  int crc_frames = 0;        ///< this many frames carry other check bits
  bool bad_postamble = false;
  int fill = 0;  ///< '1' bits after the postamble
  bool zero_in_fill = false;
  uint64_t cut_at = ~uint64_t{0};  ///< the bits end before this position
  const char* line_end = "\r\n";
};

inline BitstreamShape XC4005Shape() {
  BitstreamShape shape;
  shape.bits_per_frame = 166;
  shape.frames = 572;
  return shape;
}

/// A rawbits file of that layout: a text header, the 40 header bits on a
/// line, one frame a line (start bit 0, data, check field 0110), the
/// postamble. Frame data is a fixed pattern of the position.
inline std::string Bitstream(const BitstreamShape& shape) {
  const uint64_t total =
      40 + static_cast<uint64_t>(shape.frames) * shape.bits_per_frame + 8;
  std::string bits =
      "11111111"
      "0010";
  for (int i = 23; i >= 0; --i) bits += (total >> i) & 1 ? '1' : '0';
  bits += "1111";
  std::string text = "Xilinx ASCII Bitstream\r\nBits:\t" +
                     std::to_string(total) + shape.line_end + bits +
                     shape.line_end;
  uint64_t position = 40;
  auto put = [&](const std::string& line) {
    for (char c : line) {
      if (position++ >= shape.cut_at) return;
      text += c;
    }
    text += shape.line_end;
  };
  for (int frame = 0; frame < shape.frames; ++frame) {
    std::string line = frame == shape.bad_start_frame ? "1" : "0";
    for (int i = 1; i < shape.bits_per_frame - 4; ++i) {
      line += (position + i) * 2654435761u % 7 < 2 ? '0' : '1';
    }
    line += frame < shape.crc_frames ? "1001" : "0110";
    put(line);
  }
  put(shape.bad_postamble ? "01111110" : "01111111");
  if (shape.fill > 0) {
    std::string fill(shape.fill, '1');
    if (shape.zero_in_fill) fill[shape.fill / 2] = '0';
    put(fill);
  }
  return text;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_BITSTREAM_H_
