// Assembles what the programs write with NASM and checks the bytes: the EBP
// entries against the bit positions, the listing against the bitstream, and
// that both programs number the bitstream alike.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "quendar/run.h"
#include "talven/run.h"
#include "tests/support/bitstream.h"
#include "tests/support/fake_console.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tools.h"
#include "xc4000/decoder_bits.h"

namespace {

// "label" is TALVEN's way of naming a byte label; to NASM the name before
// it is the label already, so the word itself must vanish.
const char kPrelude[] = "%macro label 1\n%endmacro\n";

// Assembles |source|, a name inside |dir|, to a flat binary and returns its bytes. A failed
// assembly is reported with NASM's log but does not stop the test. Later calls in the same
// directory reuse the same file names.
std::string Assemble(const testing_support::ScratchDir& dir,
                     const std::string& source,
                     const std::string& prelude = "") {
  // A wrapper includes the program's file, so the prelude can come first without changing what the
  // program wrote.
  dir.Write("source.nasm", prelude + "%include \"" + dir.Path(source) + "\"\n");
  std::string command = "nasm -f bin -o '" + dir.Path("out.bin") + "' '" +
                        dir.Path("source.nasm") + "' 2>'" +
                        dir.Path("nasm.log") + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << dir.Read("nasm.log");
  return dir.Read("out.bin");
}

std::tm SomeTime() {
  return testing_support::LocalTime(2026, 1, 1, 4, 0, 0, 0);
}

// Row and column count from 1, as in the control file. The fourth letter of |net| gives the
// decoder line, A to D for 1 to 4.
struct Record {
  int row, col;
  const char* io;
  const char* edge;
  const char* net;
};

const char kLca[] =
    "LCA\n"
    "Design BOARD 4005PC84\n"
    "Addnet A/SELA_N x DEC.T1.O1 y\n"
    "Addnet SELB x DEC.T1.O2 y\n"
    "Addnet SELC x DEC.T1.O3 y\n"
    "Addnet SELD x DEC.T1.O4 y\n";

// Every edge, driver and decoder line, over the whole XC4005 grid.
std::vector<Record> AllKinds() {
  const char* ios[] = {"IO1", "IO2", "LOG"};
  const char* edges[] = {"T", "R", "B", "L"};
  const char* nets[] = {"SELA", "SELB", "SELC", "SELD"};
  std::vector<Record> records;
  int n = 0;
  for (int line = 0; line < 4; ++line) {
    for (int edge = 0; edge < 4; ++edge) {
      for (int io = 0; io < 3; ++io, ++n) {
        // 4 lines, 4 edges and 3 drivers make 48 records. As 5 and 14 share no factor, 14 records
        // in a row use each row and each column once; then the cells repeat with other kinds.
        // Records 0 and 14 both sit at R1C1, as IO1 T SELA and LOG T SELB.
        records.push_back(
            {n % 14 + 1, (n * 5) % 14 + 1, ios[io], edges[edge], nets[line]});
      }
    }
  }
  return records;
}

std::string ControlFile(const std::vector<Record>& records) {
  std::string text = "# every kind of record\n: TABLE\n";
  int n = 0;
  for (const Record& r : records) {
    // Record 1, for example, becomes "S1 R2C6 IO2 T SELA".
    text += "S" + std::to_string(n++) + " R" + std::to_string(r.row) + "C" +
            std::to_string(r.col) + " " + r.io + " " + r.edge + " " + r.net +
            "\n";
  }
  return text;
}

// Returns the output's name relative to |dir|, as Assemble() takes it. The directory must not hold
// a c.ebp yet, since the run has neither an overwrite option nor a key to answer with.
std::string RunTalvenOn(const testing_support::ScratchDir& dir,
                        const std::vector<Record>& records) {
  dir.Write("c.ctl", ControlFile(records));
  dir.Write("board.lca", kLca);
  testing_support::FakeConsole console;
  testing_support::FixedClock clock(SomeTime());
  EXPECT_EQ(talven::RunTalven({dir.Path("c.ctl"), dir.Path("board.lca")},
                              console, clock),
            0)
      << console.out();
  return "c.ebp";
}

TEST(AssemblyTest, EbpEntriesAssembleToTheBitPositions) {
  REQUIRE_TOOL("nasm");
  testing_support::ScratchDir dir;
  std::vector<Record> records = AllKinds();
  std::string bytes = Assemble(dir, RunTalvenOn(dir, records), kPrelude);

  std::string expected;
  for (const Record& r : records) {
    // The position in "TRBL" is the edge code, 0 to 3, the same as GetEdge() gives.
    int nedge = std::string("TRBL").find(r.edge);
    int nio = std::string(r.io) == "IO1"   ? 0
              : std::string(r.io) == "IO2" ? 1
                                           : 2;
    int line = r.net[3] - 'A' + 1;
    // ComputeRecordBits() is given row and column from 0, but the decoder line from 1.
    xc4000::RecordBits bits = xc4000::ComputeRecordBits(
        xc4000::kXC4005, r.row - 1, r.col - 1, nedge, nio, line);
    // Each record gives six bytes, bit0 before bit1, in the order the DB lines have them; 48
    // records make 288.
    for (const xc4000::BitBytes& b : {bits.bit0, bits.bit1}) {
      expected += static_cast<char>(b.byteoffseth);
      expected += static_cast<char>(b.byteoffsetl);
      expected += static_cast<char>(b.bitoffset);
    }
  }
  EXPECT_EQ(bytes.size(), records.size() * 6);
  EXPECT_EQ(bytes, expected);
}

// The bitstream packed as the rawbits reader packs it: eight bits a value,
// the first into bit 0, a partial last value filled with ones.
std::string Pack(const std::string& stream) {
  std::string values;
  for (size_t i = 0; i < stream.size(); i += 8) {
    // Starting from all ones and clearing only the zeros fills a partial value by itself: "0100"
    // clears bits 0, 2 and 3 and gives 0xf2.
    int value = 0xff;
    for (size_t j = 0; j < 8 && i + j < stream.size(); ++j) {
      if (stream[i + j] == '0') value &= ~(1 << j);
    }
    values += static_cast<char>(value);
  }
  return values;
}

std::string Rawbits(const std::string& stream) {
  // The Bits line carries no number, so the byte count the listing test expects cannot have been
  // copied from it.
  return testing_support::RawbitsText(
      "Xilinx ASCII Bitstream\r\nBits: many\r\n", stream, 166, "\r\n");
}

std::string RunQuendarOn(const testing_support::ScratchDir& dir,
                         const std::string& stream) {
  dir.Write("board.rbt", Rawbits(stream));
  testing_support::FakeConsole console;
  testing_support::FixedClock clock(SomeTime());
  EXPECT_EQ(quendar::RunQuendar({dir.Path("board.rbt")}, console, clock), 0)
      << console.out();
  return "board.asm";
}

TEST(AssemblyTest, ListingAssemblesToByteCountAndBitstream) {
  REQUIRE_TOOL("nasm");
  // 221 bits end in a partial byte and 224 fill theirs, yet both make 28 bytes; 95008 makes 11876,
  // which needs two of the three count bytes.
  for (uint32_t length : {221u, 224u, 95008u}) {
    testing_support::ScratchDir dir;
    std::string stream = testing_support::HeaderStart(length);
    for (uint32_t i = stream.size(); i < length; ++i) {
      // The top bit of the wrapped 32-bit product gives an irregular pattern that is the same on
      // every run.
      stream += (i * 2654435761u) >> 31 ? '1' : '0';
    }
    std::string bytes = Assemble(dir, RunQuendarOn(dir, stream));
    uint32_t count = (length + 7) / 8;
    std::string expected;
    // The count goes first, high byte first: 11876 is 00H, 2eH, 64H.
    expected += static_cast<char>(count >> 16);
    expected += static_cast<char>(count >> 8);
    expected += static_cast<char>(count);
    expected += Pack(stream);
    EXPECT_EQ(bytes, expected) << length;
  }
}

TEST(AssemblyTest, BothProgramsNumberTheBitstreamAlike) {
  REQUIRE_TOOL("nasm");
  testing_support::ScratchDir dir;
  std::vector<Record> records = AllKinds();
  std::string entries = Assemble(dir, RunTalvenOn(dir, records), kPrelude);
  ASSERT_EQ(entries.size(), records.size() * 6);

  // Every bit the EBP names is 0, every other bit after the header is 1.
  const uint32_t length = 95008;
  std::string stream = testing_support::HeaderBits(length);
  stream.resize(length, '1');
  std::set<uint32_t> named;
  for (size_t i = 0; i < entries.size(); i += 3) {
    // The casts matter where char is signed: a byte of 80H or more would otherwise turn negative.
    // Bytes 1, 2, 3 give index 258 and bit 3, so position 2067.
    uint32_t index = static_cast<unsigned char>(entries[i]) * 256 +
                     static_cast<unsigned char>(entries[i + 1]);
    uint32_t bit = static_cast<unsigned char>(entries[i + 2]) & 7;
    uint32_t position = index * 8 + bit;
    // A lower position would overwrite header bits, and the last loop, which starts at 40, would
    // not see it.
    ASSERT_GE(position, 40u);
    ASSERT_LT(position, length);
    stream[position] = '0';
    named.insert(position);
  }

  std::string listing = Assemble(dir, RunQuendarOn(dir, stream));
  // Drops the three count bytes, so values[0] holds the first eight bits of the stream.
  std::string values = listing.substr(3);
  ASSERT_EQ(values.size(), length / 8);
  // Checks the named bits first, so a failure tells which entry is off: entry 7 is the bit1 of
  // record 3, both counted from 0.
  for (size_t i = 0; i < entries.size(); i += 3) {
    uint32_t index = static_cast<unsigned char>(entries[i]) * 256 +
                     static_cast<unsigned char>(entries[i + 1]);
    uint32_t bit = static_cast<unsigned char>(entries[i + 2]) & 7;
    EXPECT_EQ((static_cast<unsigned char>(values[index]) >> bit) & 1, 0u)
        << "entry " << i / 3;
  }
  // Then the other direction: a zero at a position no entry names fails as well. ASSERT stops at
  // the first mismatch, as a shift by one bit would otherwise report a great many.
  for (uint32_t position = 40; position < length; ++position) {
    int value = static_cast<unsigned char>(values[position / 8]);
    bool zero = ((value >> (position % 8)) & 1) == 0;
    ASSERT_EQ(zero, named.count(position) == 1) << position;
  }
}

}  // namespace
