// decset's file formats judged by independent tools: srec_cat (Debian
// srecord) writes and reads the PROM formats, xxd reads and writes bare
// hex and writes C arrays. What srec_cat makes of a binary image decset
// must read to the same bits, and what decset writes srec_cat must read
// back to the same image.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/stream_bytes.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::Quote;
using testing_support::RunProgram;

bool Have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1")
                         .c_str()) == 0;
}

#define REQUIRE_TOOL(tool)                                            \
  do {                                                                \
    if (!Have(tool)) {                                                \
      if (std::getenv("CI") != nullptr) FAIL() << tool " is missing"; \
      GTEST_SKIP() << tool " is not installed";                       \
    }                                                                 \
  } while (0)

class PromPeersTest : public ::testing::Test {
 protected:
  PromPeersTest() {
    fs::create_directories(Dir());
    for (const char* name : {"decdemo3.rbt", "decdemo5.rbt"}) {
      fs::copy_file(fs::path(PROJECT_DIR) / "examples" / name, Dir() / name);
    }
    // A stream past 64 KiB: the header of a length count of 2^20 bits,
    // then bytes that differ from their neighbours, so that one read at
    // another address is seen; addresses then need 04 (or 02) records, S2
    // and extended TEK.
    std::string big("\xff\x21\x00\x00\x0f", 5);
    for (size_t i = big.size(); i < (1 << 17); ++i) {
      big.push_back(static_cast<char>(i * 7 + i / 256));
    }
    scratch_.Write("run/big.bin", big);
  }
  fs::path Dir() const { return fs::path(scratch_.Path("run")); }
  std::string Read(const std::string& name) const {
    return scratch_.Read("run/" + name);
  }
  void Decset(const std::vector<std::string>& args) {
    const ProgramRun run = RunProgram(Dir(), "decset", args);
    EXPECT_EQ(run.status, 0) << run.errors;
  }
  // A shell command in the scratch folder, which must succeed.
  void Shell(const std::string& command) {
    const std::string line = "cd " + Quote(Dir().string()) + " && " + command +
                             " 2>" + Quote(scratch_.Path("tool.log"));
    EXPECT_EQ(std::system(line.c_str()), 0) << command << "\n"
                                            << scratch_.Read("tool.log");
  }

  testing_support::ScratchDir scratch_;
};

struct SrecFormat {
  const char* option;  // srec_cat's name of it
  const char* extension;
  // What srec_cat is told besides when it writes the file: the length of
  // its addresses, which it otherwise keeps as short as they fit.
  const char* written = "";
};

const SrecFormat kSrecFormats[] = {
    {"-Intel", "mcs"},
    // 02 records: the segment of the data behind, counting 16 bytes.
    {"-Intel", "mcs", " -address-length=3"},
    {"-Motorola", "exo"},
    // S2 and S3 records from the first address on.
    {"-Motorola", "exo", " -address-length=3"},
    {"-Motorola", "exo", " -address-length=4"},
    {"-Tektronix", "tek"},
    {"-Tektronix_Extended", "tek"}};

TEST_F(PromPeersTest, DecsetReadsWhatSrecCatWrites) {
  REQUIRE_TOOL("srec_cat");
  for (const char* input : {"decdemo3.rbt", "decdemo5.rbt", "big.bin"}) {
    const bool rbt = fs::path(input).extension() == ".rbt";
    Decset({"convert", input, "-o", "image.bin"});
    const std::string image = Read("image.bin");
    // The image itself, against the plain rule.
    EXPECT_EQ(image,
              rbt ? testing_support::StreamBytes(Read(input)) : Read(input));
    for (const SrecFormat& format : kSrecFormats) {
      // Standard Tektronix records hold 16-bit addresses only.
      if (std::string(format.option) == "-Tektronix" &&
          image.size() > 0x10000) {
        continue;
      }
      for (const char* swap : {"", " -bit_reverse"}) {
        SCOPED_TRACE(std::string(input) + " " + format.option + format.written +
                     swap);
        const std::string prom = std::string("peer.") + format.extension;
        Shell(std::string("srec_cat image.bin -binary") + swap + " -o " + prom +
              " " + format.option + format.written);
        // The big stream's frames are no bitstream's: it is only read.
        if (rbt) Decset({"check", prom});
        Decset({"convert", prom, "-o", "back.bin"});
        EXPECT_EQ(Read("back.bin"), image);
      }
    }
    // Bare hex: xxd's plain dump.
    Shell("xxd -p image.bin > peer.hex");
    Decset({"convert", "peer.hex", "-o", "back.bin"});
    EXPECT_EQ(Read("back.bin"), image);
  }
}

TEST_F(PromPeersTest, SrecCatReadsWhatDecsetWrites) {
  REQUIRE_TOOL("srec_cat");
  for (const char* input : {"decdemo5.rbt", "big.bin"}) {
    Decset({"convert", input, "-o", "image.bin"});
    for (const SrecFormat& format : kSrecFormats) {
      // What srec_cat reads needs no address length.
      if (*format.written != '\0') continue;
      SCOPED_TRACE(std::string(input) + " " + format.option);
      // Written bit-swapped, as PROM files are.
      const std::string prom = std::string("ours.") + format.extension;
      Decset({"convert", input, "-o", prom});
      const char* tek_kind = fs::file_size(Dir() / "image.bin") > 0x10000
                                 ? "-Tektronix_Extended"
                                 : "-Tektronix";
      if (std::string(format.extension) == "tek" &&
          std::string(format.option) != tek_kind) {
        continue;
      }
      Shell("srec_cat " + prom + " " + format.option +
            " -bit_reverse -o back.bin -binary");
      EXPECT_EQ(Read("back.bin"), Read("image.bin"));
      // Unswapped when asked.
      Decset({"convert", input, "-o", prom, "--bit-order=msb"});
      Shell("srec_cat " + prom + " " + format.option + " -o back.bin -binary");
      EXPECT_EQ(Read("back.bin"), Read("image.bin"));
    }
    Decset({"convert", input, "-o", "ours.hex"});
    Shell("xxd -r -p ours.hex back.bin");
    EXPECT_EQ(testing_support::BitSwapped(Read("back.bin")), Read("image.bin"));
  }
}

TEST_F(PromPeersTest, TheCArrayIsWhatXxdWrites) {
  REQUIRE_TOOL("xxd");
  Decset({"convert", "decdemo3.rbt", "-o", "image.bin"});
  Shell("xxd -i -n board image.bin > xxd.c");
  Decset({"convert", "decdemo3.rbt", "-o", "board.c", "--name", "board"});
  EXPECT_EQ(Read("board.c"), Read("xxd.c"));
  // The name from the output's, as xxd makes one of a file's.
  Shell("xxd -i -n 5-board image.bin > xxd.h");
  Decset({"convert", "decdemo3.rbt", "-o", "5-board.h"});
  EXPECT_EQ(Read("5-board.h"), Read("xxd.h"));
  // A name given with --name is made a C name by the same rule.
  for (const char* name :
       {"my-array.x", "9lives", "a b", "caf\xc3\xa9", "under_score", "x"}) {
    Shell(std::string("xxd -i -n '") + name + "' image.bin > named.xxd");
    Decset({"convert", "decdemo3.rbt", "-o", "named.c", "--name", name});
    EXPECT_EQ(Read("named.c"), Read("named.xxd")) << name;
  }
}

}  // namespace
