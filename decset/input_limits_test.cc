// Every command on an input past one of the limits that keep decset within
// its memory: one line that names the limit, status 1, nothing written.

#include "decset/input_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/rawbits.h"
#include "tests/support/decset_fixture.h"

namespace decset {
namespace {

namespace fs = std::filesystem;
using fixture::Block;
using fixture::DecsetTest;
using fixture::Ebp;
using testing_support::Bitstream;
using testing_support::BitstreamShape;

const char* const kImageFormats[] = {"bit", "bin", "mcs", "exo", "tek", "hex"};
const char* const kPromFormats[] = {"mcs", "exo", "tek", "hex"};

class InputLimitsTest : public DecsetTest {
 protected:
  // |name|: x.FORMAT (made from x.rbt) followed by zero bytes up to |size|,
  // a sparse file.
  void Padded(const std::string& format, const std::string& name,
              uintmax_t size) {
    if (!dir_.Exists("x." + format)) {
      ASSERT_EQ(Run({"convert", "x.rbt", "-o", "x." + format}), 0) << err_;
    }
    fs::copy_file(dir_.Path("x." + format), dir_.Path(name));
    fs::resize_file(dir_.Path(name), size);
  }

  // Every command that reads |file| (of |format|), each refused with
  // |message|.
  std::vector<Refusal> EveryCommand(const std::string& format,
                                    const std::string& file,
                                    const std::string& message) {
    const std::string as = "--input-format=" + format;
    return {
        {{"check", file, as}, message},
        {{"show", "x.ebp", file, as}, message},
        {{"lines", "x.ebp", file, as}, message},
        {{"map", "x.ebp", file, "-o", "y.svg", as}, message},
        {{"set", "x.ebp", file, "-o", "y." + format, "IOSEL=true", as},
         message},
        {{"set", "x.ebp", file, "-o", "-", "IOSEL=true", as}, message},
        {{"diff", "x." + format, file, as}, message},
        {{"convert", file, "-o", "y.bin", as}, message},
        {{"convert", file, "-o", "y.rbt", as}, message},
    };
  }
};

TEST_F(InputLimitsTest, AnImageFilePastTheLimitIsRefusedByEveryCommand) {
  const std::string past = "more than " +
                           std::to_string(kImageFileLimit >> 20) +
                           " MiB: larger than any XC4000 PROM image\n";
  for (const char* format : kImageFormats) {
    SCOPED_TRACE(format);
    const std::string big = std::string("big.") + format;
    Padded(format, big, kImageFileLimit + 1);
    ExpectRefused(EveryCommand(format, big, "decset: " + big + ": " + past));
    // An input without end stops at the limit.
    ExpectRefused(
        {{{"check", "/dev/zero", std::string("--input-format=") + format},
          "decset: /dev/zero: " + past},
         {{"convert", "/dev/zero", "-o", "y.bin",
           std::string("--input-format=") + format},
          "decset: /dev/zero: " + past}});
    fs::remove(dir_.Path(big));
    // A file of just the limit is read.
    const std::string at = std::string("at.") + format;
    Padded(format, at, kImageFileLimit);
    Run({"check", at});
    EXPECT_EQ(err_.find("more than"), std::string::npos) << err_;
    fs::remove(dir_.Path(at));
  }
}

TEST_F(InputLimitsTest, APromFileOfMoreLinesThanTheLimitIsRefused) {
  for (const char* format : kPromFormats) {
    SCOPED_TRACE(format);
    const std::string made = std::string("x.") + format;
    ASSERT_EQ(Run({"convert", "x.rbt", "-o", made}), 0) << err_;
    const std::string text = dir_.Read(made);
    ASSERT_EQ(text.back(), '\n');
    const size_t lines =
        static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    // Blank lines behind the records: the file holds the same stream.
    const std::string at = std::string("at.") + format;
    dir_.Write(at, text + std::string(kPromLineLimit - lines, '\n'));
    EXPECT_EQ(Run({"check", at}), 0) << err_;
    const std::string big = std::string("big.") + format;
    dir_.Write(big, text + std::string(kPromLineLimit - lines + 1, '\n'));
    ExpectRefused(EveryCommand(format, big,
                               "decset: " + big + ": more than " +
                                   std::to_string(kPromLineLimit) +
                                   " lines: larger than any XC4000 PROM "
                                   "image\n"));
  }
}

// A table is read line by line, but a line without end is no table's: it
// is refused at a MiB, in every command that reads a table.
TEST_F(InputLimitsTest, ATableLineWithoutEndIsRefused) {
  const std::string message = "/dev/zero:1: a line of more than 1 MiB\n";
  ExpectRefused({
      {{"show", "/dev/zero", "x.rbt"}, message},
      {{"lines", "/dev/zero", "x.rbt"}, message},
      {{"map", "/dev/zero", "x.rbt", "-o", "y.svg"}, message},
      {{"set", "/dev/zero", "x.rbt", "-o", "y.rbt", "IOSEL=true"}, message},
      {{"diff", "/dev/zero", "x.rbt", "x.rbt"}, message},
  });
}

// A table is held whole, and so only up to its limits: the most record
// blocks, and the most bytes of names in them (a block's signal and its
// label). Past one, every command that reads a table refuses it as soon as
// the read passes the limit: what follows is not read.
TEST_F(InputLimitsTest, ATablePastALimitIsRefusedByEveryCommand) {
  const xc4000::RecordBits iosel =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 3);
  // Record blocks over IOSEL's bits, one a name of |lengths|: "S0nnn...".
  const auto blocks = [&](const std::vector<size_t>& lengths) {
    std::string text;
    for (size_t i = 0; i < lengths.size(); ++i) {
      std::string name = "S" + std::to_string(i);
      name.resize(std::max(name.size(), lengths[i]), 'n');
      text += Block(name, iosel);
    }
    return text;
  };
  const auto every_command = [](const std::string& table,
                                const std::string& message) {
    return std::vector<Refusal>{
        {{"show", table, "x.rbt"}, message},
        {{"lines", table, "x.rbt"}, message},
        {{"map", table, "x.rbt", "-o", "y.svg"}, message},
        {{"set", table, "x.rbt", "-o", "y.rbt", "S0=true"}, message},
        {{"diff", table, "x.rbt", "x.rbt"}, message},
        {{"table", table, "-o", "y.h"}, message},
    };
  };
  const std::string broken = "mov ax, bx\r\n";
  const std::string past_blocks =
      ": more than " + std::to_string(kRecordBlockLimit) +
      " record blocks: larger than any XC4000 table\n";
  const std::string past_names =
      ": more than " + std::to_string(kTableNameLimit >> 20) +
      " MiB of names in its record blocks: larger than any XC4000 table\n";
  const size_t half = kTableNameLimit / 2;
  const std::string label(half - 2, 'L');  // beside names "S0", "S1"
  const struct {
    const char* file;
    std::string body;
    std::string refusal;  // empty where the table is read
  } cases[] = {
      {"at.ebp", blocks(std::vector<size_t>(kRecordBlockLimit, 1)), ""},
      {"blocks.ebp",
       blocks(std::vector<size_t>(kRecordBlockLimit + 1, 1)) + broken,
       past_blocks},
      {"names.ebp", blocks({half, half}), ""},
      {"longer.ebp", blocks({half, half + 1}) + broken, past_names},
      // Each block holds its label.
      {"labels.ebp", label + " label byte\r\n" + blocks({1, 1}), ""},
      {"label.ebp", label + " label byte\r\n" + blocks({1, 1, 1}) + broken,
       past_names},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    dir_.Write(c.file, Ebp("XC4003", c.body));
    if (c.refusal.empty()) {
      EXPECT_EQ(Run({"show", c.file, "x.rbt", "--format=csv"}), 0) << err_;
      EXPECT_EQ(Run({"table", c.file, "-o", "y.csv"}), 0) << err_;
      fs::remove(dir_.Path("y.csv"));
    } else {
      ExpectRefused(
          every_command(c.file, std::string("decset: ") + c.file + c.refusal));
    }
    fs::remove(dir_.Path(c.file));
  }
}

// A rawbits file of any size is read as it streams past; only a copy that
// set must hold until it is whole has a limit.
TEST_F(InputLimitsTest, SetHoldsNoMoreOfARawbitsFileThanTheLimit) {
  fs::copy_file(dir_.Path("x.rbt"), dir_.Path("big.rbt"));
  fs::resize_file(dir_.Path("big.rbt"), kHeldCopyLimit + 1);
  // The zero bytes behind the bits are text that holds no bit.
  const std::string as = "--input-format=rbt";
  ExpectRefused(
      {{{"set", "x.ebp", "big.rbt", "-o", "-", "IOSEL=true", as},
        "decset: big.rbt: more than " + std::to_string(kHeldCopyLimit >> 20) +
            " MiB to hold until the copy is known whole (standard "
            "output, a FIFO or a device); write it to a file\n"}});
  EXPECT_EQ(Run({"check", "big.rbt", as}), 0) << err_;
  fs::resize_file(dir_.Path("big.rbt"), kHeldCopyLimit);
  ASSERT_EQ(Run({"set", "x.ebp", "big.rbt", "-o", "-", "IOSEL=true", as}), 0)
      << err_;
  EXPECT_EQ(out_.size(), kHeldCopyLimit);
}

// A rawbits file is searched for its dummy bits through 64 MiB at most,
// further than any bitstream's header: an input without end (/dev/zero)
// ends there, in every command, whether the search finds the format or
// --input-format names it. (Zero bytes past the limit stand for one.)
TEST_F(InputLimitsTest, TheSearchForTheDummyBitsGivesUpPastTheLimit) {
  const std::string past =
      ": more than 64 MiB without the dummy bits (eight 1 characters in a "
      "row): no bitstream's header is that long, so the search ends there\n";
  ASSERT_EQ(formats::kDummyBitsSearchLimit, uint64_t{64} << 20);
  dir_.Write("zeros.rbt", "");
  fs::resize_file(dir_.Path("zeros.rbt"), formats::kDummyBitsSearchLimit + 1);
  const std::string message = "decset: zeros.rbt" + past;
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named rawbits" : "found by the search");
    std::vector<Refusal> refusals = {
        {{"check", "zeros.rbt"}, message},
        {{"show", "x.ebp", "zeros.rbt"}, message},
        {{"lines", "x.ebp", "zeros.rbt"}, message},
        {{"map", "x.ebp", "zeros.rbt", "-o", "y.svg"}, message},
        {{"set", "x.ebp", "zeros.rbt", "-o", "y.rbt", "IOSEL=true"}, message},
        // A copy held while the search goes on meets its own limit first.
        {{"set", "x.ebp", "zeros.rbt", "-o", "-", "IOSEL=true"},
         named ? "decset: zeros.rbt: more than 32 MiB to hold until the copy "
                 "is known whole (standard output, a FIFO or a device); "
                 "write it to a file\n"
               : message},
        {{"diff", "x.rbt", "zeros.rbt"}, message},
        {{"convert", "zeros.rbt", "-o", "y.bin"}, message},
    };
    for (Refusal& r : refusals) {
      if (named) r.args.push_back("--input-format=rbt");
    }
    ExpectRefused(refusals);
    // check's JSON report says so too.
    std::vector<std::string> json = {"check", "zeros.rbt", "--format=json"};
    if (named) json.push_back("--input-format=rbt");
    EXPECT_EQ(Run(json), 1);
    EXPECT_EQ(err_, message);
    EXPECT_EQ(nlohmann::json::parse(out_)["fault"],
              "zeros.rbt" + past.substr(0, past.size() - 1));
  }
  fs::remove(dir_.Path("zeros.rbt"));

  // Zero bytes in front of the bitstream, so that its dummy bits end at
  // just the limit or one byte past it.
  const uintmax_t run_end = rbt_.find("11111111") + 8;
  for (const uintmax_t end :
       {formats::kDummyBitsSearchLimit, formats::kDummyBitsSearchLimit + 1}) {
    SCOPED_TRACE(end);
    const std::string far = dir_.Path("far.rbt");
    dir_.Write("far.rbt", "");
    fs::resize_file(far, end - run_end);
    {
      std::ofstream append(far, std::ios::binary | std::ios::app);
      append << rbt_;
    }
    for (const bool named : {false, true}) {
      std::vector<std::string> args = {"check", "far.rbt"};
      if (named) args.push_back("--input-format=rbt");
      if (end == formats::kDummyBitsSearchLimit) {
        EXPECT_EQ(Run(args), 0) << err_;
      } else {
        EXPECT_EQ(Run(args), 1);
        EXPECT_EQ(err_, "decset: far.rbt" + past);
      }
    }
    fs::remove(far);
  }
}

// The fill of one is all 1s, of the other all 0s: they differ in every
// bit of it.
TEST_F(InputLimitsTest, DiffHoldsNoMoreDifferencesThanTheLimit) {
  for (const size_t differing : {kDifferenceLimit, kDifferenceLimit + 1}) {
    SCOPED_TRACE(differing);
    BitstreamShape shape;
    shape.fill = static_cast<int>(differing);
    const std::string ones = Bitstream(shape);
    const std::string fill(differing, '1');
    const size_t at = ones.rfind(fill);
    ASSERT_NE(at, std::string::npos);
    std::string zeros = ones;
    zeros.replace(at, differing, std::string(differing, '0'));
    dir_.Write("ones.rbt", ones);
    dir_.Write("zeros.rbt", zeros);
    if (differing == kDifferenceLimit) {
      EXPECT_EQ(Run({"diff", "ones.rbt", "zeros.rbt", "--format=csv"}), 2)
          << err_;
      EXPECT_EQ(std::count(out_.begin(), out_.end(), '\n'),
                static_cast<std::ptrdiff_t>(differing) + 1);
    } else {
      ExpectRefused(
          {{{"diff", "ones.rbt", "zeros.rbt"},
            "decset: zeros.rbt: more than " + std::to_string(kDifferenceLimit) +
                " bits differ: more than an XC4005 stream holds\n"}});
    }
  }
}

}  // namespace
}  // namespace decset
