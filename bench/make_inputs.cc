// Writes the benchmark inputs into a folder, the same bytes on every run:
//   big.rbt    a rawbits file with the largest length count, 64 bits a line
//   board.rbt  an XC4005 bitstream that holds together, for decset, as long
//              as big.rbt (or a little longer) by its fill
//   big.bin    2 MiB of bytes, for the xxd reference
//   stream.bin a binary image of a stream of the length count: its header
//              (length count and 1111 included), then random bits, the last
//              byte filled with 1s
//   big.ctl    a control file of RECORDS records over the whole XC4005 grid,
//              every edge and driver, a comment line every 50 records
//   board.lca  a small XC4005 LCA file with the four nets the records use
//
//   make_inputs DIR [RECORDS [LENGTH_COUNT]]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/bitstream.h"
#include "xc4000/device.h"

namespace {

uint32_t state = 4005;
uint32_t Next() {
  state = state * 1103515245u + 12345u;
  return state >> 8;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

std::string Head(uint64_t bits) {
  return "Xilinx ASCII Bitstream\r\nCreated by the TALVEN/QUENDAR benchmark\r\n"
         "Design name:\tboard.lca\r\nArchitecture:\t4000\r\nPart:\t4005PC84\r\n"
         "Bits:\t" +
         std::to_string(bits) + "\r\n";
}

std::string Rawbits(uint32_t length) {
  std::string stream = testing_support::HeaderStart(length);
  stream.reserve(length);
  while (stream.size() < length) stream += Next() % 7 == 0 ? '0' : '1';
  return testing_support::RawbitsText(Head(length), stream, 64, "\r\n");
}

std::string Board(uint32_t length) {
  testing_support::BitstreamShape shape = testing_support::XC4005Shape();
  const uint64_t total = xc4000::kXC4005.total();
  shape.head = Head(total);
  shape.seed = 4005;
  shape.fill = static_cast<int>(length > total + 8 ? length - total : 8);
  return testing_support::Bitstream(shape);
}

std::string Control(long records) {
  const char* ios[] = {"IO1", "IO2", "LOG"};
  const char* edges[] = {"T", "R", "B", "L"};
  const char* nets[] = {"SELA", "SELB", "SELC", "SELD"};
  std::string text;
  text.reserve(records * 28);
  for (long n = 0; n < records; ++n) {
    if (n % 50 == 0) text += "# block " + std::to_string(n / 50) + "\r\n";
    text += "S" + std::to_string(n) + " R" + std::to_string(Next() % 14 + 1) +
            "C" + std::to_string(Next() % 14 + 1) + " " + ios[n % 3] + " " +
            edges[(n / 3) % 4] + " " + nets[Next() % 4] + "\r\n";
  }
  return text;
}

const char kLca[] =
    "LCA design file of the benchmark board\r\n"
    "Version 2\r\n"
    "Design BOARD 4005PC84 -5\r\n"
    "Addnet CORE/SELA_N CLB_AA.X DEC.T1.O1 PAD1.O\r\n"
    "Addnet SELB CLB_AB.X DEC.T1.O2 PAD2.O\r\n"
    "Addnet SELC CLB_AC.X DEC.R1.O3 PAD3.O\r\n"
    "Addnet SELD CLB_AD.X DEC.B1.O4 PAD4.O\r\n"
    "EndDesign\r\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_inputs DIR [RECORDS [LENGTH_COUNT]]\n");
    return 2;
  }
  std::string dir = std::string(argv[1]) + "/";
  long records = argc > 2 ? std::atol(argv[2]) : 1000000;
  uint32_t length = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 16777215u;
  std::string bin(2 << 20, '\0');
  for (char& c : bin) c = static_cast<char>(Next());
  std::string stream((length + 7) / 8, '\xff');
  for (size_t i = 5; i < stream.size(); ++i) {
    stream[i] = static_cast<char>(Next());
  }
  // Dummy bits, preamble 0010, the 24-bit count, 1111.
  stream[1] = static_cast<char>(0x20 | (length >> 20 & 0xf));
  stream[2] = static_cast<char>(length >> 12 & 0xff);
  stream[3] = static_cast<char>(length >> 4 & 0xff);
  stream[4] = static_cast<char>((length & 0xf) << 4 | 0xf);
  if (length % 8 != 0) stream.back() |= static_cast<char>(0xff >> (length % 8));
  bool ok = WriteFile(dir + "big.rbt", Rawbits(length)) &&
            WriteFile(dir + "stream.bin", stream) &&
            WriteFile(dir + "board.rbt", Board(length)) &&
            WriteFile(dir + "big.bin", bin) &&
            WriteFile(dir + "big.ctl", Control(records)) &&
            WriteFile(dir + "board.lca", kLca);
  if (!ok) std::fprintf(stderr, "make_inputs: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
