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

#include "tests/support/bitstream.h"
#include "xc4000/device.h"

int main(int argc, char** argv) {
  const xc4000::Device* device =
      argc == 5 ? xc4000::FindDevice(argv[1]) : nullptr;
  if (device == nullptr) {
    std::fprintf(stderr, "usage: make_rawbits XC4003|XC4005 SEED DESIGN OUT\n");
    return 2;
  }
  testing_support::BitstreamShape shape;
  shape.device = device;
  shape.seed = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  // The length count announces every bit from the dummy bits to the end of
  // the postamble, which is what the converter's byte count expects.
  const std::string part = std::string(device->name).substr(2) + "PC84";
  shape.head =
      "Xilinx ASCII Bitstream\r\n"
      "Created by the TALVEN/QUENDAR examples\r\n"
      "Design name:\t" +
      std::string(argv[3]) +
      "\r\n"
      "Architecture:\t4000\r\n"
      "Part:\t" +
      part +
      "\r\n"
      "Bits:\t" +
      std::to_string(device->total()) + "\r\n";
  const std::string text = testing_support::Bitstream(shape);

  std::FILE* out = std::fopen(argv[4], "wb");
  if (out == nullptr ||
      std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "make_rawbits: cannot write %s\n", argv[4]);
    return 1;
  }
  return 0;
}
