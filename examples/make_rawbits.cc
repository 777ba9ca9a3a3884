// Writes the device-sized example rawbits files: the layout of an XC4003 or
// XC4005 bitstream made without a CRC (header, frames with their start bit
// and a constant error-check field, postamble), with frame data from a
// seeded generator, so that the files come out the same on every run.
//
//   make_rawbits XC4003|XC4005 SEED DESIGN OUTPUT

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Layout {
  const char* part;
  int bits_per_frame;
  int frames;
};

uint32_t state;
uint32_t Next() {
  state = state * 1103515245u + 12345u;
  return state >> 16;
}

std::string Bits(uint32_t value, int width) {
  std::string bits;
  for (int i = width - 1; i >= 0; --i) bits += (value >> i) & 1 ? '1' : '0';
  return bits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_rawbits XC4003|XC4005 SEED DESIGN OUT\n");
    return 2;
  }
  const std::string device = argv[1];
  const Layout layout = device == "XC4003" ? Layout{"4003PC84", 126, 428}
                                           : Layout{"4005PC84", 166, 572};
  state = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  // The length count announces every bit from the dummy bits to the end of
  // the postamble, which is what the converter's byte count expects.
  const uint32_t total = 40 + layout.frames * layout.bits_per_frame + 8;

  std::string text =
      "Xilinx ASCII Bitstream\r\n"
      "Created by the TALVEN/QUENDAR examples\r\n"
      "Design name:\t" +
      std::string(argv[3]) +
      "\r\n"
      "Architecture:\t4000\r\n"
      "Part:\t" +
      layout.part +
      "\r\n"
      "Bits:\t" +
      std::to_string(total) + "\r\n";
  text +=
      "11111111"
      "0010" +
      Bits(total, 24) + "1111\r\n";
  for (int frame = 0; frame < layout.frames; ++frame) {
    std::string line = "0";  // the start bit
    for (int i = 1; i < layout.bits_per_frame - 4; ++i) {
      line += Next() % 5 == 0 ? '0' : '1';
    }
    text += line + "0110\r\n";  // the error-check field of a bitstream
                                // made without a CRC
  }
  text += "01111111\r\n";

  std::FILE* out = std::fopen(argv[4], "wb");
  if (out == nullptr ||
      std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "make_rawbits: cannot write %s\n", argv[4]);
    return 1;
  }
  return 0;
}
