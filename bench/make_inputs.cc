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
//   limit.ctl  the same records, as many as decset takes record blocks of
//              a table (decset/input_limits.h)
//   board.F    board.rbt's stream, its fill too, in each image format F (bit,
//              bin, mcs, exo, tek, hex), the PROM files bit-swapped
//   limit.F    the same with fill up to decset's limits: the most bytes of
//              an image file and the most lines of a PROM file; limit.rbt
//              as much as set holds of a rawbits file for standard output
//   lines.hex  bare hex at both limits at once: as many lines as a PROM
//              file may have, as long as they fit in its bytes
//
//   make_inputs DIR [RECORDS [LENGTH_COUNT]]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "decset/input_limits.h"
#include "formats/bitstream_file.h"
#include "formats/image_bits.h"
#include "formats/image_file.h"
#include "tests/support/bitstream.h"
#include "tests/support/stream_bytes.h"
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

// The XC4005 bitstream with |fill| 1s behind it, on a line of their own.
std::string FilledBoard(uint64_t fill) {
  testing_support::BitstreamShape shape = testing_support::XC4005Shape();
  shape.head = Head(xc4000::kXC4005.total());
  shape.seed = 4005;
  shape.fill = static_cast<int>(fill);
  return testing_support::Bitstream(shape);
}

std::string Board(uint32_t length) {
  const uint64_t total = xc4000::kXC4005.total();
  return FilledBoard(length > total + 8 ? length - total : 8);
}

// |stream| (the first bit in the most significant bit of byte 0) as a
// file of |format|, in the bit order the format is written in.
std::string ImageFile(formats::FileFormat format, std::vector<uint8_t> stream) {
  if (formats::WrittenOrder(format) == formats::BitOrder::kLsbFirst) {
    for (uint8_t& byte : stream) byte = formats::SwapBits(byte);
  }
  formats::ImageNames names;
  names.bit_header = {"board", "4005pc84", "2026/12/24", "08:00:00"};
  names.s0_header = "board";
  return formats::ImageFileBytes(format, stream, names);
}

size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// |stream| with as much fill (1s) as a file of |format| may hold within
// decset's limits.
std::string AtTheLimit(formats::FileFormat format,
                       const std::vector<uint8_t>& stream) {
  const bool prom = !formats::IsBinaryFormat(format);
  const std::string sample = ImageFile(format, stream);
  // The bytes and lines a stream byte takes, at the limits.
  const double per_byte =
      static_cast<double>(sample.size()) / static_cast<double>(stream.size());
  const double lines_per_byte =
      static_cast<double>(Lines(sample)) / static_cast<double>(stream.size());
  double bytes = decset::kImageFileLimit / per_byte;
  if (prom) bytes = std::min(bytes, decset::kPromLineLimit / lines_per_byte);
  for (;; bytes *= 0.998) {
    std::vector<uint8_t> filled = stream;
    filled.resize(static_cast<size_t>(bytes), 0xff);
    std::string file = ImageFile(format, filled);
    if (file.size() <= decset::kImageFileLimit &&
        (!prom || Lines(file) <= decset::kPromLineLimit)) {
      return file;
    }
  }
}

// Bare hex of |stream| and fill, the most lines a PROM file may have, each
// as long as the most bytes of one allow: where a reader holds the most.
std::string LinesAtTheLimit(const std::vector<uint8_t>& stream) {
  const size_t line = decset::kImageFileLimit / decset::kPromLineLimit;
  const size_t per_line = (line - 2) / 2;  // bytes, a CR LF behind them
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(decset::kImageFileLimit);
  for (size_t i = 0; i < decset::kPromLineLimit * per_line; ++i) {
    const uint8_t byte =
        formats::SwapBits(i < stream.size() ? stream[i] : uint8_t{0xff});
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
    if (i % per_line == per_line - 1) text += "\r\n";
  }
  return text;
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
  // The board's stream, its fill too, in each image format.
  const std::string board = Board(length);
  const std::string board_bytes = testing_support::StreamBytes(board);
  const std::vector<uint8_t> board_stream(board_bytes.begin(),
                                          board_bytes.end());
  const formats::FileFormat images[] = {
      formats::FileFormat::kBit, formats::FileFormat::kBin,
      formats::FileFormat::kMcs, formats::FileFormat::kExo,
      formats::FileFormat::kTek, formats::FileFormat::kHex};
  const char* const extensions[] = {"bit", "bin", "mcs", "exo", "tek", "hex"};
  for (size_t i = 0; ok && i < std::size(images); ++i) {
    ok = WriteFile(dir + "board." + extensions[i],
                   ImageFile(images[i], board_stream)) &&
         WriteFile(dir + "limit." + extensions[i],
                   AtTheLimit(images[i], board_stream));
  }
  // limit.rbt: the board with as much fill as set holds of it.
  const size_t unfilled = FilledBoard(0).size() + 2;  // the fill's CR LF
  ok = ok &&
       WriteFile(dir + "limit.rbt",
                 FilledBoard(decset::kHeldCopyLimit - unfilled)) &&
       WriteFile(dir + "lines.hex", LinesAtTheLimit(board_stream)) &&
       WriteFile(dir + "limit.ctl",
                 Control(static_cast<long>(decset::kRecordBlockLimit)));
  if (!ok) std::fprintf(stderr, "make_inputs: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
