#include "decset/commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "decset/command_line.h"
#include "talven/bit_position.h"
#include "tests/support/bitstream.h"
#include "tests/support/ebp_text.h"
#include "tests/support/scratch_dir.h"

namespace decset {
namespace {

namespace fs = std::filesystem;
using testing_support::Bitstream;
using testing_support::BitstreamShape;

std::string Block(const std::string& signal, const talven::RecordBits& bits) {
  return testing_support::EbpBlock(signal, bits);
}

std::string Ebp(const std::string& device, const std::string& body) {
  return testing_support::EbpText(device, body);
}

class DecsetTest : public ::testing::Test {
 protected:
  DecsetTest() {
    rbt_ = Bitstream(BitstreamShape());
    dir_.Write("x.rbt", rbt_);
    // IOSEL: row 1, column 1, top edge, IO1, decoder line 3, as in the
    // worked example; RAMSEL the LOG driver of line 1 there.
    dir_.Write("x.ebp",
               Ebp("XC4003",
                   "TOPTAB label  byte \r\n" +
                       Block("IOSEL", talven::ComputeRecordBits(
                                          talven::kXC4003, 0, 0, 0, 0, 3)) +
                       Block("RAMSEL", talven::ComputeRecordBits(
                                           talven::kXC4003, 0, 0, 0, 2, 1))));
  }

  int Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    // File names lie in the scratch directory.
    for (std::string& arg : args) {
      if (arg.find(".rbt") == std::string::npos &&
          arg.find(".ebp") == std::string::npos) {
        continue;
      }
      for (const std::string option : {"--output=", "-o", ""}) {
        if (arg.compare(0, option.size(), option) == 0) {
          arg = option + dir_.Path(arg.substr(option.size()));
          break;
        }
      }
    }
    int status = decset::Run(args, out, err);
    out_ = out.str();
    err_ = err.str();
    // Messages name the files as given: shorten them to their names.
    for (std::string* text : {&out_, &err_}) {
      const std::string prefix = dir_.Path("");
      for (size_t at; (at = text->find(prefix)) != std::string::npos;) {
        text->erase(at, prefix.size());
      }
    }
    return status;
  }

  testing_support::ScratchDir dir_;
  std::string rbt_;
  std::string out_;
  std::string err_;
};

TEST_F(DecsetTest, SetThenShowThenDiff) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=complement",
                 "RAMSEL=01"}),
            0)
      << err_;
  EXPECT_EQ(err_, "");
  // Every byte but the four bit characters is the input's.
  const std::string copy = dir_.Read("y.rbt");
  ASSERT_EQ(copy.size(), rbt_.size());
  int changed = 0;
  for (size_t i = 0; i < copy.size(); ++i) changed += copy[i] != rbt_[i];
  EXPECT_LE(changed, 4);

  ASSERT_EQ(Run({"show", "x.ebp", "y.rbt", "--format=json"}), 0) << err_;
  const auto json = nlohmann::json::parse(out_);
  EXPECT_EQ(json["device"], "XC4003");
  ASSERT_EQ(json["connections"].size(), 2u);
  const auto& io = json["connections"][0];
  EXPECT_EQ(io["signal"], "IOSEL");
  EXPECT_EQ(io["label"], "TOPTAB");
  EXPECT_EQ(io["driver"], "IO1");
  EXPECT_EQ(io["edge"], "T");
  EXPECT_EQ(io["decoder_line"], 3);
  EXPECT_EQ(io["column"], 1);
  EXPECT_TRUE(io["row"].is_null());
  EXPECT_EQ(io["bit0"]["position"], 47407);
  EXPECT_EQ(io["bit0"]["byte"], 5925);
  EXPECT_EQ(io["bit0"]["bit"], 7);
  EXPECT_EQ(io["bit0"]["frame"], 375);
  EXPECT_EQ(io["bit0"]["offset"], 117);
  EXPECT_EQ(io["bit0"]["rbt_line"], 4 + 375);
  EXPECT_EQ(io["bit0"]["rbt_column"], 118);
  EXPECT_EQ(io["bit0"]["value"], 1);
  EXPECT_EQ(io["bit1"]["position"], 47408);
  EXPECT_EQ(io["bit1"]["value"], 1);
  EXPECT_EQ(io["setting"], "Complement");
  const auto& ram = json["connections"][1];
  EXPECT_EQ(ram["driver"], "LOG");
  EXPECT_EQ(ram["setting"], "01");
  EXPECT_EQ(ram["bit1"]["value"], 0);
  EXPECT_EQ(ram["bit0"]["value"], 1);

  // diff names exactly the bits that changed.
  ASSERT_EQ(Run({"diff", "x.ebp", "x.rbt", "y.rbt", "--format", "json"}), 2);
  const auto diff = nlohmann::json::parse(out_);
  for (const auto& d : diff["differences"]) {
    EXPECT_TRUE(d["signal"] == "IOSEL" || d["signal"] == "RAMSEL") << d;
  }
  EXPECT_EQ(static_cast<int>(diff["differences"].size()), changed);
  EXPECT_EQ(Run({"diff", "x.rbt", "x.rbt"}), 0);
  EXPECT_EQ(out_, "");
}

TEST_F(DecsetTest, SetPrintsOldAndNewPairs) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-oy.rbt", "IOSEL=TRUE"}), 0);
  ASSERT_EQ(Run({"set", "x.ebp", "y.rbt", "--output=z.rbt", "IOSEL=dontcare"}),
            0)
      << err_;
  EXPECT_EQ(out_, "IOSEL (IO1): 00 True -> 10 Don't care\n");
  ASSERT_EQ(Run({"show", "x.ebp", "z.rbt"}), 0);
  EXPECT_EQ(out_,
            "x.ebp in z.rbt (XC4003):\n"
            "SIGNAL  DRIVER  LABEL   CONNECTION           BIT0              "
            "    BIT1                  SETTING\n"
            "IOSEL   IO1     TOPTAB  top line 3 column 1  5925.7 (379:118) = 0"
            "  5926.0 (379:119) = 1  Don't care\n"
            "RAMSEL  LOG     TOPTAB  top line 1 column 1  5878.6 (376:119) = 1"
            "  5878.5 (376:118) = 0  01\n");
}

// Each bad input gives one clear message, status 1, and writes nothing.
TEST_F(DecsetTest, BadInputsWriteNothing) {
  BitstreamShape crc;
  crc.crc_frames = 3;
  dir_.Write("crc.rbt", Bitstream(crc));
  BitstreamShape bad;
  bad.bad_start_frame = 7;
  dir_.Write("bad.rbt", Bitstream(bad));
  dir_.Write("x5.ebp",
             Ebp("XC4005", Block("S", talven::ComputeRecordBits(
                                          talven::kXC4005, 0, 0, 0, 0, 1))));
  talven::RecordBits far =
      talven::ComputeRecordBits(talven::kXC4003, 0, 0, 0, 0, 1);
  far.bit0.byteoffseth = far.bit1.byteoffseth = 0x2e;
  dir_.Write("far.ebp", Ebp("XC4003", Block("FAR", far)));
  talven::RecordBits swapped =
      talven::ComputeRecordBits(talven::kXC4003, 0, 0, 0, 0, 1);
  std::swap(swapped.bit0, swapped.bit1);
  dir_.Write("swapped.ebp", Ebp("XC4003", Block("SW", swapped)));
  fs::create_directory(dir_.Path("adir.rbt"));
  fs::create_symlink("x.rbt", dir_.Path("link.rbt"));
  dir_.Write("nodummy.rbt", "Xilinx\r\n1111111011111110\r\n");
  dir_.Write("short.rbt", "Xilinx\r\n111111110010000000\r\n");
  BitstreamShape post;
  post.bad_postamble = true;
  dir_.Write("post.rbt", Bitstream(post));
  dir_.Write("bad.ebp", Ebp("XC4003", "mov ax, 1\r\n"));
  const std::vector<std::string> files = dir_.List();

  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"set", "x.ebp", "x.rbt", "-o", "y.rbt", "NOSUCH=true"},
       "decset: x.ebp: no record block names the signal 'NOSUCH'\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "y.rbt", "RAMSEL=true"},
       "decset: the setting 'true' has no meaning for a LOG driver; give its "
       "two bits, bit1 first, such as 10\n"},
      {{"set", "x5.ebp", "x.rbt", "-o", "y.rbt", "S=true"},
       "decset: x5.ebp: the table is for the XC4005, x.rbt is an XC4003 "
       "bitstream\n"},
      {{"show", "far.ebp", "x.rbt"},
       "far.ebp:3: bit 94385 lies beyond the bitstream of 53976 bits\n"},
      {{"set", "far.ebp", "x.rbt", "-o", "y.rbt", "FAR=true"},
       "far.ebp:3: the bits of FAR are not a decoder bit pair of the XC4003\n"},
      {{"set", "swapped.ebp", "x.rbt", "-o", "y.rbt", "SW=true"},
       "swapped.ebp:3: the bits of SW are not a decoder bit pair of the "
       "XC4003\n"},
      {{"set", "x.ebp", "bad.rbt", "-o", "y.rbt", "IOSEL=true"},
       "bad.rbt:11:1: frame 7: start bit is 1\n"},
      {{"set", "x.ebp", "crc.rbt", "-o", "y.rbt", "IOSEL=true"},
       "decset: crc.rbt: 3 frames carry another error-check field than 0110 "
       "(a CRC), "
       "which a changed bit would need recomputed; --force writes the copy "
       "all the same\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "x.rbt", "IOSEL=true"},
       "decset: x.rbt: the output is one of the input files\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "link.rbt", "IOSEL=true"},
       "decset: link.rbt: the output is one of the input files\n"},
      {{"set", "x.ebp", "x.rbt", "-o", "adir.rbt", "IOSEL=true"},
       "decset: adir.rbt: cannot create: Is a directory\n"},
      {{"set", "x.ebp", "x.rbt", "IOSEL=true"},
       "decset: set needs -o OUT.rbt\nTry 'decset --help'.\n"},
      {{"show", "x.ebp", "missing.rbt"},
       "decset: missing.rbt: cannot open: No such file or directory\n"},
      {{"show", "x.ebp", "nodummy.rbt"},
       "decset: nodummy.rbt: no dummy bits (eight 1 characters in a row)\n"},
      {{"show", "x.ebp", "short.rbt"},
       "short.rbt:2:18: the header is cut short: 18 bits of 40\n"},
      {{"set", "x.ebp", "post.rbt", "-o", "y.rbt", "IOSEL=true"},
       "post.rbt:432:1: the postamble is 01111110, not 01111111\n"},
      {{"show", "bad.ebp", "x.rbt"},
       "bad.ebp:3: not a DB line of a record block\n"},
      {{"check", "x.rbt", "--format=csv"},
       "decset: unknown format 'csv' for check\nTry 'decset --help'.\n"},
      {{"check", "x.rbt", "--device=XC4010"},
       "decset: unknown device 'XC4010' (XC4003 or XC4005)\n"
       "Try 'decset --help'.\n"},
      {{"frobnicate"},
       "decset: unknown command 'frobnicate'\nTry 'decset --help'.\n"},
      {{"show", "x.ebp"},
       "decset: wrong number of operands for show\n"
       "Usage: decset show FILE.ebp FILE.rbt [--format text|csv|json]\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 1) << c.message;
    EXPECT_EQ(err_, c.message);
    EXPECT_EQ(dir_.List(), files) << c.message;
  }

  // With --force the copy is written, and stderr says so.
  EXPECT_EQ(
      Run({"set", "x.ebp", "crc.rbt", "-o", "y.rbt", "--force", "IOSEL=true"}),
      0);
  EXPECT_EQ(err_,
            "decset: crc.rbt: warning: 3 frames carry another error-check "
            "field than 0110 (a CRC), which a changed bit would need "
            "recomputed\n");
  EXPECT_TRUE(dir_.Exists("y.rbt"));
}

#if !defined(_WIN32)
TEST_F(DecsetTest, FullDiskLeavesTheOldCopy) {
  const std::string full = dir_.MakeDevice("full.rbt", 7);
  if (full.empty()) GTEST_SKIP() << "mknod needs root";
  EXPECT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "full.rbt", "IOSEL=true"}), 1);
  EXPECT_EQ(err_, "decset: full.rbt: cannot write: No space left on device\n");
  EXPECT_TRUE(fs::is_character_file(full));
}
#endif

TEST_F(DecsetTest, CheckReportsAsTextAndJson) {
  EXPECT_EQ(Run({"check", "x.rbt"}), 0);
  EXPECT_EQ(out_,
            "x.rbt: XC4003 bitstream\n"
            "  length count      53976 bits, 6747 bytes: agrees with the "
            "53976 bits present\n"
            "  frames            428 of 126 bits\n"
            "  start bits        0 in every frame\n"
            "  error-check field 0110 in every frame\n"
            "  postamble         01111111\n"
            "  fill              0 bits\n"
            "  ok\n");
  EXPECT_EQ(Run({"check", "x.rbt", "--format=json", "--device", "xc4003"}), 0);
  EXPECT_EQ(nlohmann::json::parse(out_),
            nlohmann::json::parse(
                R"({"rbt": "x.rbt", "device": "XC4003",
                    "checked_as_named": true, "length_count": 53976,
                    "bits": 53976, "frames": 428, "bits_per_frame": 126,
                    "error_check": "0110", "frames_with_other_check": 0,
                    "start_bits": true, "postamble": true, "fill_bits": 0,
                    "ok": true,
                    "fault": null})"));
  BitstreamShape bad;
  bad.bad_start_frame = 212;
  dir_.Write("bad.rbt", Bitstream(bad));
  EXPECT_EQ(Run({"check", "bad.rbt", "--format=json"}), 1);
  EXPECT_EQ(nlohmann::json::parse(out_)["fault"],
            "bad.rbt:216:1: frame 212: start bit is 1");
  EXPECT_EQ(err_, "bad.rbt:216:1: frame 212: start bit is 1\n");
}

TEST_F(DecsetTest, HelpAndVersion) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out_, HelpText());
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out_.substr(0, 7), "decset ");
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(err_, "decset: no command given\nTry 'decset --help'.\n");
}

}  // namespace
}  // namespace decset
