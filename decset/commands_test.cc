/*
 * Runs decset's commands through a test fixture and holds exit status, standard output, messages
 * and written files against exact expected text. The tests share a scratch folder, dir_, with the
 * table x.ebp and the bitstream x.rbt, whose text is also in rbt_; further inputs are built from a
 * BitstreamShape, or from Ebp and Block around the bits that ComputeRecordBits gives. Run leaves
 * the last command's output in out_ and its messages in err_, so a test must check or save them
 * before it runs the next command. Many tests are chains: set writes a copy, and show, lines or
 * diff then read that copy back. The expected places and numbers follow from the XC4003 layout of
 * 428 frames of 126 bits, so a change to the fixture's files or to a message's wording shows up
 * here.
 */
#include "decset/commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/decset_fixture.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#endif

namespace decset {
namespace {

namespace fs = std::filesystem;
using fixture::Block;
using fixture::DecsetTest;
using fixture::Ebp;
using testing_support::Bitstream;
using testing_support::BitstreamShape;

// Follows one change through three commands: set writes it, show must read it back, and diff must
// find that change and no other. The later steps rest on the y.rbt of the first, hence the ASSERT
// on its status.
TEST_F(DecsetTest, SetThenShowThenDiff) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=complement",
                 "RAMSEL=01"}),
            0)
      << err_;
  // Both pairs are defined for their drivers, so set has nothing to warn of and the messages stay
  // empty.
  EXPECT_EQ(err_, "");
  // Every byte but the four bit characters is the input's.
  const std::string copy = dir_.Read("y.rbt");
  // A fatal check, because the loop below indexes rbt_ by the copy's length.
  ASSERT_EQ(copy.size(), rbt_.size());
  // Counts the characters that differ; in a rawbits file one character is one bit. IOSEL goes from
  // 10 to 11, which is one bit, and RAMSEL is 01 already. The limit of 4 is two connections of two
  // bits each, so it holds whatever the input's settings were.
  int changed = 0;
  for (size_t i = 0; i < copy.size(); ++i) changed += copy[i] != rbt_[i];
  EXPECT_LE(changed, 4);

  ASSERT_EQ(Run({"show", "x.ebp", "y.rbt", "--format=json"}), 0) << err_;
  const auto json = nlohmann::json::parse(out_);
  EXPECT_EQ(json["device"], "XC4003");
  // Fatal too, since the entries are taken by index from here on.
  ASSERT_EQ(json["connections"].size(), 2u);
  const auto& io = json["connections"][0];
  EXPECT_EQ(io["signal"], "IOSEL");
  EXPECT_EQ(io["label"], "TOPTAB");
  EXPECT_EQ(io["driver"], "IO1");
  EXPECT_EQ(io["edge"], "T");
  EXPECT_EQ(io["decoder_line"], 3);
  EXPECT_EQ(io["column"], 1);
  EXPECT_TRUE(io["row"].is_null());
  // The position counts from the first header bit: 40 header bits + 375 frames of 126 bits +
  // offset 117 = 47407. As bytes that is 5925 * 8 + 7, which gives byte 5925 bit 7; the next
  // position, 47408, already falls into byte 5926 as bit 0.
  EXPECT_EQ(io["bit0"]["position"], 47407);
  EXPECT_EQ(io["bit0"]["byte"], 5925);
  EXPECT_EQ(io["bit0"]["bit"], 7);
  EXPECT_EQ(io["bit0"]["frame"], 375);
  EXPECT_EQ(io["bit0"]["offset"], 117);
  EXPECT_EQ(io["bit0"]["place"], "379:118");  // line 4 + 375, column 118
  EXPECT_EQ(io["bit0"]["value"], 1);
  EXPECT_EQ(io["bit1"]["position"], 47408);
  EXPECT_EQ(io["bit1"]["value"], 1);
  EXPECT_EQ(io["setting"], "Complement");
  const auto& ram = json["connections"][1];
  EXPECT_EQ(ram["driver"], "LOG");
  // A LOG driver has no named settings, so the pair itself is reported, bit1 first: 01 is bit1 = 0
  // and bit0 = 1.
  EXPECT_EQ(ram["setting"], "01");
  EXPECT_EQ(ram["bit1"]["value"], 0);
  EXPECT_EQ(ram["bit0"]["value"], 1);

  // diff names exactly the bits that changed.
  ASSERT_EQ(Run({"diff", "x.ebp", "x.rbt", "y.rbt", "--format", "json"}), 2);
  const auto diff = nlohmann::json::parse(out_);
  for (const auto& d : diff["differences"]) {
    // A difference outside the two connections that were set would mean that set touched a foreign
    // bit.
    EXPECT_TRUE(d["signal"] == "IOSEL" || d["signal"] == "RAMSEL") << d;
  }
  // Ties the two counts together: diff must list as many positions as there are characters changed
  // in the file, so it neither misses one nor reports one twice.
  EXPECT_EQ(static_cast<int>(diff["differences"].size()), changed);
  EXPECT_EQ(Run({"diff", "x.rbt", "x.rbt"}), 0);
  // For equal files diff says nothing in text form, and its status is 0 rather than 2.
  EXPECT_EQ(out_, "");
}

// Chains two copies, x.rbt to y.rbt to z.rbt, so that the old pair printed by the second set must
// come from y.rbt (00, True) and not from x.rbt (10). The two runs also cover the joined spellings
// -oy.rbt and --output=z.rbt, and the settings are given in either case of letters.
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
  // Two files that differ only in how many frames carry another error-check field: 3 and 1. They
  // pin both wordings of the message, "3 frames carry" and "1 frame carries".
  BitstreamShape crc;
  crc.crc_frames = 3;
  dir_.Write("crc.rbt", Bitstream(crc));
  crc.crc_frames = 1;
  dir_.Write("crc1.rbt", Bitstream(crc));
  BitstreamShape bad;
  bad.bad_start_frame = 7;
  dir_.Write("bad.rbt", Bitstream(bad));
  dir_.Write("x5.ebp",
             Ebp("XC4005", Block("S", xc4000::ComputeRecordBits(
                                          xc4000::kXC4005, 0, 0, 0, 0, 1))));
  // A record whose bits lie past the end of the bitstream. With 0x2e as the high byte of the
  // offset, bit 94385 is byte 11798 (0x2e16), bit 1, while the XC4003 has 53976 bits. show refuses
  // it for the range, set because the pair is none of the device's decoder pairs.
  xc4000::RecordBits far =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 1);
  far.bit0.byteoffseth = far.bit1.byteoffseth = 0x2e;
  dir_.Write("far.ebp", Ebp("XC4003", Block("FAR", far)));
  // Both bits are in range and belong to a real connection, only bit0 and bit1 have changed
  // places. set must refuse this as well: writing through such a record would turn a 10 into a 01.
  xc4000::RecordBits swapped =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 1);
  std::swap(swapped.bit0, swapped.bit1);
  dir_.Write("swapped.ebp", Ebp("XC4003", Block("SW", swapped)));
  fs::create_directory(dir_.Path("adir.rbt"));
  // The link's target is relative to the link's own folder, so link.rbt is x.rbt under a second
  // name. The output check therefore has to compare the files and not the spelling of their paths.
  fs::create_symlink("x.rbt", dir_.Path("link.rbt"));
  // Two runs of seven 1 characters, each one short of the eight that make the dummy bits.
  dir_.Write("nodummy.rbt", "Xilinx\r\n1111111011111110\r\n");
  dir_.Write("short.rbt", "Xilinx\r\n111111110010000000\r\n");
  BitstreamShape post;
  post.bad_postamble = true;
  dir_.Write("post.rbt", Bitstream(post));
  dir_.Write("bad.ebp", Ebp("XC4003", "mov ax, 1\r\n"));
  // The table saved as UTF-16, little and big end first, with and without
  // its byte-order mark.
  const std::string table = dir_.Read("x.ebp");
  // Each character of the ASCII table becomes two bytes, the zero byte second in the little-endian
  // text and first in the big-endian one. The braces matter: std::string{c, '\0'} holds two
  // characters, where parentheses would take c as a count.
  std::string little = "\xff\xfe", big = "\xfe\xff";
  for (char c : table) {
    little += std::string{c, '\0'};
    big += std::string{'\0', c};
  }
  dir_.Write("utf16.ebp", little);
  // Dropping the first two bytes removes the byte-order mark, so these files can be told for
  // UTF-16 only by their zero bytes.
  dir_.Write("unmarked.ebp", little.substr(2));
  dir_.Write("be.ebp", big);
  dir_.Write("unmarkedbe.ebp", big.substr(2));
  const std::string utf16 = ": UTF-16 text: save it as ASCII or UTF-8\n";

  // Each entry pairs a command line with the whole of its message. A fault that has a place starts
  // with file and line (bad.rbt:11:1), the others with "decset:"; faults in the command line
  // itself add a usage line or the hint to --help.
  ExpectRefused({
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
      {{"set", "x.ebp", "crc1.rbt", "-o", "y.rbt", "IOSEL=true"},
       "decset: crc1.rbt: 1 frame carries another error-check field than "
       "0110 (a CRC), which a changed bit would need recomputed; --force "
       "writes the copy all the same\n"},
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
       "decset: set needs -o OUT\nTry 'decset --help'.\n"},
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
      {{"show", "utf16.ebp", "x.rbt"}, "decset: utf16.ebp" + utf16},
      {{"lines", "unmarked.ebp", "x.rbt"}, "decset: unmarked.ebp" + utf16},
      {{"set", "be.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=true"},
       "decset: be.ebp" + utf16},
      {{"map", "unmarkedbe.ebp", "x.rbt", "-o", "y.svg"},
       "decset: unmarkedbe.ebp" + utf16},
      {{"table", "utf16.ebp", "-o", "t.h"}, "decset: utf16.ebp" + utf16},
      {{"diff", "utf16.ebp", "x.rbt", "x.rbt"}, "decset: utf16.ebp" + utf16},
      {{"check", "x.rbt", "--format=csv"},
       "decset: unknown format 'csv' for check\nTry 'decset --help'.\n"},
      {{"check", "x.rbt", "--device=XC4010"},
       "decset: unknown device 'XC4010' (XC4003, XC4003H, XC4003A, XC4005, "
       "XC4005H or XC4005A)\n"
       "Try 'decset --help'.\n"},
      {{"frobnicate"},
       "decset: unknown command 'frobnicate'\nTry 'decset --help'.\n"},
      {{"show", "x.ebp"},
       "decset: wrong number of operands for show\n"
       "Usage: decset show FILE.ebp BITSTREAM [--format "
       "text|csv|json|settings] "
       "[--signal NAME]...\n"},
  });

  // With --force the copy is written, and stderr says so.
  EXPECT_EQ(
      Run({"set", "x.ebp", "crc.rbt", "-o", "y.rbt", "--force", "IOSEL=true"}),
      0);
  // The count and the reason are those of the refusal above, but as a warning, and the status is
  // 0. A script can thus tell the forced copy from the refused one by the status alone.
  EXPECT_EQ(err_,
            "decset: crc.rbt: warning: 3 frames carry another error-check "
            "field than 0110 (a CRC), which a changed bit would need "
            "recomputed\n");
  // The refused runs above must have left no y.rbt, so the file found here is the forced copy.
  EXPECT_TRUE(dir_.Exists("y.rbt"));
}

#if !defined(_WIN32)
// Writes to a character device on which every write fails for want of space. The error must reach
// the user as the system words it, with status 1.
TEST_F(DecsetTest, FullDiskLeavesTheOldCopy) {
  const std::string full = dir_.MakeDevice("full.rbt", 7);
  // An empty path means that the device could not be made here, for which NoDeviceReason has the
  // words; the test is then skipped and not failed.
  if (full.empty()) GTEST_SKIP() << dir_.NoDeviceReason();
  EXPECT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "full.rbt", "IOSEL=true"}), 1);
  EXPECT_EQ(err_, "decset: full.rbt: cannot write: No space left on device\n");
  // The failed write must leave the device node as it was, neither removed nor replaced by an
  // ordinary file.
  EXPECT_TRUE(fs::is_character_file(full));
}
#endif

// Covers the report of a good file in both forms, then that of a faulty one. The length count
// agrees because 40 header bits + 428 * 126 frame bits + 8 postamble bits = 53976, which is 6747
// bytes of 8 bits.
TEST_F(DecsetTest, CheckReportsAsTextAndJson) {
  EXPECT_EQ(Run({"check", "x.rbt"}), 0);
  EXPECT_EQ(out_,
            "x.rbt: XC4003 (or XC4003H) bitstream\n"
            "  file format       rawbits (.rbt)\n"
            "  length count      53976 bits, 6747 bytes: agrees with the "
            "53976 bits present\n"
            "  frames            428 of 126 bits\n"
            "  start bits        0 in every frame\n"
            "  error-check field 0110 in every frame\n"
            "  postamble         01111111\n"
            "  fill              0 bits\n"
            "  ok\n");
  // The device's name is given in small letters and comes back as XC4003, and checked_as_named
  // turns true because the device was named and not found. Comparing parsed values leaves the
  // order of the keys and the white space free.
  EXPECT_EQ(Run({"check", "x.rbt", "--format=json", "--device", "xc4003"}), 0);
  EXPECT_EQ(nlohmann::json::parse(out_),
            nlohmann::json::parse(
                R"({"bitstream": "x.rbt", "format": "rbt", "bit_order": null,
                    "bit_header": null, "device": "XC4003",
                    "devices_of_layout": ["XC4003", "XC4003H"],
                    "bytes_behind_stream": null,
                    "checked_as_named": true, "length_count": 53976,
                    "quendar_length_count": null,
                    "bits": 53976, "frames": 428, "bits_per_frame": 126,
                    "error_check": "0110", "frames_with_other_check": 0,
                    "frames_read": 428,
                    "start_bits": true, "postamble": true, "fill_bits": 0,
                    "ok": true,
                    "fault": null})"));
  BitstreamShape bad;
  bad.bad_start_frame = 212;
  dir_.Write("bad.rbt", Bitstream(bad));
  // A fault makes the status 1, yet standard output still holds a whole JSON document; the same
  // fault goes to the messages too, so neither a script nor a reader of the terminal misses it.
  EXPECT_EQ(Run({"check", "bad.rbt", "--format=json"}), 1);
  EXPECT_EQ(nlohmann::json::parse(out_)["fault"],
            "bad.rbt:216:1: frame 212: start bit is 1");
  EXPECT_EQ(err_, "bad.rbt:216:1: frame 212: start bit is 1\n");
}

}  // namespace
}  // namespace decset

namespace decset {
namespace {

using fixture::DecsetTest;
using testing_support::Bitstream;
using testing_support::BitstreamShape;

// Every report of show and diff, whole, as a reader would check it by
// hand. In x.rbt IOSEL (IO1, top edge, line 3, column 1) has bit0 at
// 47407 = byte 5925 bit 7, frame 375 offset 117 (line 4 + 375, column
// 118), value 0, and bit1 at 47408, value 1: 10, Don't care. RAMSEL (LOG,
// line 1) has bit0 at 47030 (frame 372 offset 118), value 1, and bit1 at
// 47029, value 0: 01. y.rbt sets IOSEL to Complement (11) and RAMSEL to 10.
TEST_F(DecsetTest, ReportsOfShowAndDiffWhole) {
  // Sets three of the four bits to new values: IOSEL from 10 to 11 changes bit0 alone, RAMSEL from
  // 01 to 10 changes both. The diff reports below therefore list the three positions 47029, 47030
  // and 47407, in ascending order.
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=complement",
                 "RAMSEL=10"}),
            0)
      << err_;
  // One command line with the status and the complete standard output it must give. In the diff
  // cases the term of T3 starts as 1 because a Don't care tap takes no part in the AND, and
  // becomes !IOSEL once the tap is set to Complement.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  } cases[] = {
      {{"show", "x.ebp", "x.rbt"},
       0,
       "x.ebp in x.rbt (XC4003):\n"
       "SIGNAL  DRIVER  LABEL   CONNECTION           BIT0                  "
       "BIT1                  SETTING\n"
       "IOSEL   IO1     TOPTAB  top line 3 column 1  5925.7 (379:118) = 0  "
       "5926.0 (379:119) = 1  Don't care\n"
       "RAMSEL  LOG     TOPTAB  top line 1 column 1  5878.6 (376:119) = 1  "
       "5878.5 (376:118) = 0  01\n"},
      {{"show", "x.ebp", "x.rbt", "--format=csv"},
       0,
       "signal,label,driver,edge,decoder_line,column,row,"
       "bit0_position,bit0_byte,bit0_bit,bit0_frame,bit0_offset,"
       "bit0_place,bit0_value,"
       "bit1_position,bit1_byte,bit1_bit,bit1_frame,bit1_offset,"
       "bit1_place,bit1_value,setting\n"
       "IOSEL,TOPTAB,IO1,T,3,1,,47407,5925,7,375,117,379:118,0,"
       "47408,5926,0,375,118,379:119,1,Don't care\n"
       "RAMSEL,TOPTAB,LOG,T,1,1,,47030,5878,6,372,118,376:119,1,"
       "47029,5878,5,372,117,376:118,0,01\n"},
      {{"show", "x.ebp", "x.rbt", "--format=json"},
       0,
       "{\n"
       "  \"ebp\": \"x.ebp\",\n"
       "  \"bitstream\": \"x.rbt\",\n"
       "  \"device\": \"XC4003\",\n"
       "  \"connections\": [\n"
       "    {\"signal\":\"IOSEL\",\"label\":\"TOPTAB\",\"driver\":\"IO1\","
       "\"edge\":\"T\",\"decoder_line\":3,\"column\":1,\"row\":null,"
       "\"bit0\":{\"position\":47407,\"byte\":5925,\"bit\":7,\"frame\":375,"
       "\"offset\":117,\"place\":\"379:118\",\"value\":0},"
       "\"bit1\":{\"position\":47408,\"byte\":5926,\"bit\":0,\"frame\":375,"
       "\"offset\":118,\"place\":\"379:119\",\"value\":1},"
       "\"setting\":\"Don't care\"},\n"
       "    {\"signal\":\"RAMSEL\",\"label\":\"TOPTAB\",\"driver\":\"LOG\","
       "\"edge\":\"T\",\"decoder_line\":1,\"column\":1,\"row\":null,"
       "\"bit0\":{\"position\":47030,\"byte\":5878,\"bit\":6,\"frame\":372,"
       "\"offset\":118,\"place\":\"376:119\",\"value\":1},"
       "\"bit1\":{\"position\":47029,\"byte\":5878,\"bit\":5,\"frame\":372,"
       "\"offset\":117,\"place\":\"376:118\",\"value\":0},"
       "\"setting\":\"01\"}\n"
       "  ]\n"
       "}\n"},
      {{"diff", "x.ebp", "x.rbt", "y.rbt"},
       2,
       "position 47029 (frame 372, offset 117): 0 (x.rbt:376:118), "
       "1 (y.rbt:376:118)  RAMSEL bit1: 01 -> 10\n"
       "position 47030 (frame 372, offset 118): 1 (x.rbt:376:119), "
       "0 (y.rbt:376:119)  RAMSEL bit0: 01 -> 10\n"
       "position 47407 (frame 375, offset 117): 0 (x.rbt:379:118), "
       "1 (y.rbt:379:118)  IOSEL bit0: Don't care -> Complement\n"
       "term of T1: RAMSEL[01] -> RAMSEL[10]\n"
       "term of T3: 1 -> !IOSEL\n"},
      {{"diff", "x.ebp", "x.rbt", "y.rbt", "--format=csv"},
       2,
       "position,region,frame,offset,a,a_place,b,b_place,"
       "signal,bit,a_setting,b_setting,positions\n"
       "47029,frame,372,117,0,376:118,1,376:118,RAMSEL,bit1,01,10,\n"
       "47030,frame,372,118,1,376:119,0,376:119,RAMSEL,bit0,01,10,\n"
       "47407,frame,375,117,0,379:118,1,379:118,IOSEL,bit0,Don't care,"
       "Complement,\n"
       ",term,,,,,,,T1,,RAMSEL[01],RAMSEL[10],\n"
       ",term,,,,,,,T3,,1,!IOSEL,\n"},
      {{"diff", "x.ebp", "x.rbt", "y.rbt", "--format=json"},
       2,
       "{\n"
       "  \"a_bitstream\": \"x.rbt\",\n"
       "  \"b_bitstream\": \"y.rbt\",\n"
       "  \"device\": \"XC4003\",\n"
       "  \"differences\": [\n"
       "    {\"position\":47029,\"region\":\"frame\",\"frame\":372,"
       "\"offset\":117,\"a\":0,\"a_place\":\"376:118\",\"b\":1,"
       "\"b_place\":\"376:118\",\"signal\":\"RAMSEL\",\"bit\":\"bit1\","
       "\"a_setting\":\"01\",\"b_setting\":\"10\"},\n"
       "    {\"position\":47030,\"region\":\"frame\",\"frame\":372,"
       "\"offset\":118,\"a\":1,\"a_place\":\"376:119\",\"b\":0,"
       "\"b_place\":\"376:119\",\"signal\":\"RAMSEL\",\"bit\":\"bit0\","
       "\"a_setting\":\"01\",\"b_setting\":\"10\"},\n"
       "    {\"position\":47407,\"region\":\"frame\",\"frame\":375,"
       "\"offset\":117,\"a\":0,\"a_place\":\"379:118\",\"b\":1,"
       "\"b_place\":\"379:118\",\"signal\":\"IOSEL\",\"bit\":\"bit0\","
       "\"a_setting\":\"Don't care\",\"b_setting\":\"Complement\"}\n"
       "  ],\n"
       "  \"rest\": null,\n"
       "  \"terms\": [\n"
       "    {\"line\":\"T1\",\"a\":\"RAMSEL[01]\",\"b\":\"RAMSEL[10]\"},\n"
       "    {\"line\":\"T3\",\"a\":\"1\",\"b\":\"!IOSEL\"}\n"
       "  ]\n"
       "}\n"},
      {{"diff", "x.rbt", "x.rbt", "--format=json"},
       0,
       "{\n"
       "  \"a_bitstream\": \"x.rbt\",\n"
       "  \"b_bitstream\": \"x.rbt\",\n"
       "  \"device\": \"XC4003\",\n"
       "  \"differences\": [],\n"
       "  \"rest\": null,\n"
       "  \"terms\": []\n"
       "}\n"},
  };
  // The cases only read x.rbt and y.rbt, so their order does not matter. Status 2 is a result of
  // diff and no failure, which is why err_ must be empty for each of them.
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args[0] << " " << c.args.back();
    EXPECT_EQ(out_, c.out);
    EXPECT_EQ(err_, "");
  }
}

// Positions behind the frames are named by their region, and the rest of
// a longer file is one line, not one a position.
TEST_F(DecsetTest, DiffNamesRegionsAndTheRestOfALongerFile) {
  BitstreamShape post;
  post.bad_postamble = true;
  dir_.Write("post.rbt", Bitstream(post));
  // Bits 0 to 49999 are left, so against the full 53976 bits there are 3976 positions that only
  // the longer file has.
  BitstreamShape cut;
  cut.cut_at = 50000;
  dir_.Write("cut.rbt", Bitstream(cut));
  BitstreamShape fill;
  // Three bits behind the postamble: the files agree up to position 53975, and the rest starts at
  // 53976.
  fill.fill = 3;
  dir_.Write("fill.rbt", Bitstream(fill));

  // The last bit of the length count, 53976 made 53977.
  std::string count = rbt_;
  // Finds the header by its eight dummy bits. Behind them come 4 more bits and then the 24 bits of
  // the length count, so the count's last bit is at 8 + 4 + 24 - 1 = 35.
  const size_t header = count.find("11111111");
  // Guards the edit below: 53976 is even, so its last bit must be 0. Were the index off, the test
  // would otherwise change some other bit unnoticed.
  ASSERT_EQ(count[header + 35], '0');
  count[header + 35] = '1';
  dir_.Write("count.rbt", count);

  EXPECT_EQ(Run({"diff", "x.rbt", "post.rbt"}), 2);
  EXPECT_EQ(out_,
            "position 53975 (postamble): 1 (x.rbt:432:8), "
            "0 (post.rbt:432:8)\n");
  EXPECT_EQ(Run({"diff", "x.rbt", "count.rbt"}), 2);
  EXPECT_EQ(out_, "position 35 (header): 0 (x.rbt:3:36), 1 (count.rbt:3:36)\n");
  EXPECT_EQ(Run({"diff", "x.rbt", "count.rbt", "--format=json"}), 2);
  EXPECT_EQ(nlohmann::json::parse(out_)["differences"][0]["region"], "header");
  // The bits that both files have are equal, so the rest is the only difference, and it alone
  // makes the status 2.
  EXPECT_EQ(Run({"diff", "x.rbt", "cut.rbt"}), 2);
  EXPECT_EQ(out_,
            "cut.rbt ends at position 50000; x.rbt has 3976 more positions\n");
  // The operands change places, so the rest now belongs to b. In CSV it takes a row of its own
  // with the columns of a single bit left empty, and the number of positions in the last column.
  EXPECT_EQ(Run({"diff", "cut.rbt", "x.rbt", "--format=csv"}), 2);
  EXPECT_EQ(out_,
            "position,region,frame,offset,a,a_place,b,b_place,signal,bit,"
            "a_setting,b_setting,positions\n"
            "50000,only in b,,,,,,,,,,,3976\n");
  EXPECT_EQ(Run({"diff", "x.ebp", "fill.rbt", "x.rbt", "--format=json"}), 2);
  EXPECT_EQ(nlohmann::json::parse(out_)["rest"],
            nlohmann::json::parse(R"({"only_in": "a", "file": "fill.rbt",
                                      "from": 53976, "positions": 3})"));
}

// Takes the ways in which the devices can disagree one by one: the table against both files, the
// table against the second file only, the table against two files that agree with each other, and
// two files without a table. In a mismatch with the table the message names the bitstream that
// does not fit it.
TEST_F(DecsetTest, DiffRefusesFilesOfAnotherDevice) {
  dir_.Write("x5.rbt", Bitstream(testing_support::XC4005Shape()));
  dir_.Write(
      "x5.ebp",
      fixture::Ebp("XC4005",
                   fixture::Block("S", xc4000::ComputeRecordBits(
                                           xc4000::kXC4005, 0, 0, 0, 0, 1))));
  ExpectRefused({
      {{"diff", "x5.ebp", "x.rbt", "x.rbt"},
       "decset: x5.ebp: the table is for the XC4005, x.rbt is an XC4003 "
       "bitstream\n"},
      {{"diff", "x5.ebp", "x5.rbt", "x.rbt"},
       "decset: x5.ebp: the table is for the XC4005, x.rbt is an XC4003 "
       "bitstream\n"},
      {{"diff", "x.ebp", "x5.rbt", "x5.rbt"},
       "decset: x.ebp: the table is for the XC4003, x5.rbt is an XC4005 "
       "bitstream\n"},
      {{"diff", "x.rbt", "x5.rbt"},
       "decset: x.rbt is an XC4003 bitstream, x5.rbt an XC4005 bitstream\n"},
  });
  // The counterpart: with table and files all for the XC4005 the same command succeeds, so the
  // refusals above come from the mismatch and not from the device.
  EXPECT_EQ(Run({"diff", "x5.ebp", "x5.rbt", "x5.rbt"}), 0) << err_;
}

#if !defined(_WIN32)
// Writes |text| into a FIFO from another thread. The writer side is opened
// without blocking and retried for a bounded time, so that a program that
// never opens the FIFO cannot hang the test.
class FifoFeeder {
 public:
  // Makes the FIFO before it returns, so a command run next finds the path there, and leaves the
  // writing to a thread. The thread's lambda copies path and text, as the references may be gone
  // while it still runs.
  FifoFeeder(const std::string& path, const std::string& text) {
    // Without this, a write after the reader has closed its end would kill the whole test program.
    // Ignored, the signal turns into a failed write, which ends the loop below. The setting holds
    // for the process, not just for this object.
    std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early
    ok_ = mkfifo(path.c_str(), 0600) == 0;
    // No thread is started where the FIFO could not be made, for instance because the path exists
    // already; ok() then tells the test.
    if (!ok_) return;
    thread_ = std::thread([path, text] {
      const auto deadline =
          std::chrono::steady_clock::now() + std::chrono::seconds(20);
      int fd = -1;
      // A non-blocking open for writing fails with ENXIO as long as nobody has the FIFO open for
      // reading. That one error is waited out, a millisecond at a time; any other error or the
      // deadline of 20 seconds ends the thread with nothing written.
      while ((fd = open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (errno != ENXIO || std::chrono::steady_clock::now() > deadline) {
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Clears O_NONBLOCK again. With it still set, a write to a full pipe would fail at once, and
      // the loop would take that for the end and cut the text short.
      fcntl(fd, F_SETFL, 0);  // the writes may wait for the reader
      // A write may take only part of what it is given, so the loop goes on from the count already
      // done until the text is out or a write fails.
      for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      // Closing the only writing end is what gives the reader its end of file.
      close(fd);
    });
  }
  ~FifoFeeder() {
    // A thread that is still joinable when its object is destroyed ends the program, so it is
    // joined here. Because of the deadline the wait for a reader is bounded; where the constructor
    // stopped early there is no thread to join.
    if (thread_.joinable()) thread_.join();
  }
  // Tells only that the FIFO was made, not that its text was delivered.
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  std::thread thread_;
};

// A FIFO can be read once only: set and diff read their input in one pass,
// with the same results as on the file.
TEST_F(DecsetTest, SetAndDiffReadAFifoAsAFile) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "file.rbt", "IOSEL=complement",
                 "RAMSEL=10"}),
            0);
  // Kept aside, since the next Run replaces out_.
  const std::string from_file = out_;
  {
    // The inner block ends the feeder's life, and so joins its thread, before the results are
    // compared.
    FifoFeeder feeder(dir_.Path("pipe.rbt"), rbt_);
    ASSERT_TRUE(feeder.ok());
    ASSERT_EQ(Run({"set", "x.ebp", "pipe.rbt", "-o", "piped.rbt",
                   "IOSEL=complement", "RAMSEL=10"}),
              0)
        << err_;
  }
  EXPECT_EQ(out_, from_file);
  // Compared with the copy made from the file, byte by byte: reading from the pipe must not lose
  // or reorder anything.
  EXPECT_EQ(dir_.Read("piped.rbt"), dir_.Read("file.rbt"));
  EXPECT_EQ(dir_.Read("piped.rbt").size(), rbt_.size());

  // Runs diff without and with a table, since the table adds the signals and terms to the report.
  // The expected text is taken from the same command on the ordinary file.
  for (const bool table : {false, true}) {
    std::vector<std::string> args = {"diff", "x.rbt", "file.rbt"};
    if (table) args.insert(args.begin() + 1, "x.ebp");
    ASSERT_EQ(Run(args), 2);
    const std::string expected = out_;
    // The FIFO of the round before is still in the folder, and mkfifo fails on a path that exists.
    fs::remove(dir_.Path("pipe.rbt"));
    FifoFeeder feeder(dir_.Path("pipe.rbt"), rbt_);
    ASSERT_TRUE(feeder.ok());
    // Puts the pipe in the place of x.rbt, which is argument 1, or argument 2 once the table has
    // been inserted before it.
    args[table ? 2 : 1] = "pipe.rbt";
    EXPECT_EQ(Run(args), 2) << err_;
    std::string shown = out_;
    // The reports name their files, so the pipe's name is turned back into x.rbt before the
    // comparison; 8 is the length of "pipe.rbt". The loop ends because the replacement does not
    // contain the name searched for.
    for (size_t at; (at = shown.find("pipe.rbt")) != std::string::npos;) {
      shown.replace(at, 8, "x.rbt");
    }
    EXPECT_EQ(shown, expected);
  }
}
// What goes to a FIFO cannot be taken back: set sends its copy there only
// once it is whole, and nothing at all when it refuses the input.
TEST_F(DecsetTest, SetSendsAFifoNothingUnlessTheCopyIsWhole) {
  BitstreamShape bad;
  bad.bad_postamble = true;
  dir_.Write("post.rbt", Bitstream(bad));
  // The ordinary copy that the good round's bytes are measured against.
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "file.rbt", "IOSEL=true"}), 0);
  for (const bool good : {false, true}) {
    const std::string fifo = dir_.Path(good ? "good.fifo" : "bad.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Reading has to go on beside the command: an open for reading waits for a writer, and a
    // writer of a whole bitstream can wait for the pipe to be emptied.
    std::thread reader([&] {
      const int fd = open(fifo.c_str(), O_RDONLY);
      if (fd < 0) return;
      char buffer[4096];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<size_t>(n));
      }
      close(fd);
    });
    EXPECT_EQ(Run({"set", "x.ebp", good ? "x.rbt" : "post.rbt", "-o", fifo,
                   "IOSEL=true"}),
              good ? 0 : 1)
        << err_;
    // A reader still waiting for a writer is let go.
    const int release = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) close(release);
    // Only after the join may received be read here, as the other thread appends to it until then.
    reader.join();
    // For the refused input not one byte may have arrived, because a reader could not tell the
    // start of a broken copy from a good one.
    EXPECT_EQ(received, good ? dir_.Read("file.rbt") : "") << good;
  }
}
#endif

// The copy on standard output is the copy a file gets; what changed then
// goes with the messages.
TEST_F(DecsetTest, SetAndMapWriteToStandardOutput) {
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=true"}), 0);
  // With "-" the copy takes standard output, so the line that reports the change must move to the
  // messages; one stray line in out_ would spoil the bitstream for the next program in a pipe.
  ASSERT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "-", "IOSEL=true"}), 0);
  EXPECT_EQ(out_, dir_.Read("y.rbt"));
  EXPECT_EQ(err_, "IOSEL (IO1): 10 Don't care -> 00 True\n");
  ASSERT_EQ(Run({"map", "x.ebp", "x.rbt", "-o-"}), 0) << err_;
  EXPECT_EQ(out_.substr(0, 5), "<?xml");
  // The last 7 characters are the closing tag and its line end, so the picture is whole and
  // nothing follows it.
  EXPECT_EQ(out_.substr(out_.size() - 7), "</svg>\n");
}

// A map made where SOURCE_DATE_EPOCH is set carries that date: the same
// bytes twice, as a reproducible build needs; a .bit file converted there
// carries its date and time.
TEST_F(DecsetTest, SourceDateEpochDatesTheMapAndABitFile) {
  // 1766534400 seconds are 20446 days of 86400 seconds, which is 2025-12-24 00:00:00 UTC. A time
  // at midnight would show a conversion to local time in most zones, as the date or the hour would
  // move.
  setenv("SOURCE_DATE_EPOCH", "1766534400", 1);
  ASSERT_EQ(Run({"map", "x.ebp", "x.rbt", "-o", "a.svg"}), 0) << err_;
  ASSERT_EQ(Run({"map", "x.ebp", "x.rbt", "-o", "b.svg"}), 0) << err_;
  ASSERT_EQ(Run({"convert", "x.rbt", "-o", "x.bit"}), 0) << err_;
  unsetenv("SOURCE_DATE_EPOCH");
  const std::string map = dir_.Read("a.svg");
  EXPECT_EQ(map, dir_.Read("b.svg"));
  // The caption wraps where the scratch folder's name makes it long: the
  // date is a word of its own.
  EXPECT_NE(map.find("2025-12-24"), std::string::npos);
  const std::string bit = dir_.Read("x.bit");
  // The length is given so that the string keeps its closing zero byte: 10 characters and the zero
  // make 11. The .bit file writes the date with slashes, where the map's caption has hyphens.
  EXPECT_NE(bit.find(std::string("2025/12/24\0", 11)), std::string::npos);
  EXPECT_NE(bit.find(std::string("00:00:00\0", 9)), std::string::npos);
}

// Operands in the wrong order get a hint: a bitstream where the table
// goes, a table where a bitstream goes; nothing is written.
TEST_F(DecsetTest, OperandsInTheWrongOrderAreNamed) {
  // Gives a bitstream in a second format, so that the hint is shown not to depend on the rawbits
  // form or on the .rbt name.
  ASSERT_EQ(Run({"convert", "x.rbt", "-o", "x.mcs"}), 0) << err_;
  const std::string bitstream_first =
      ": a bitstream where the table goes: the first operand is the .ebp "
      "table that talven wrote\n";
  const std::string table_after =
      "decset: x.ebp: an .ebp table where a bitstream goes: the table comes "
      "first, the bitstream after it\n";
  // With two operands diff takes both as bitstreams, so there a table in either place counts as a
  // table where a bitstream goes. With three the first must be the table, and a bitstream in it
  // gets the other hint.
  ExpectRefused({
      {{"show", "x.rbt", "x.ebp"}, "decset: x.rbt" + bitstream_first},
      {{"lines", "x.mcs", "x.ebp"}, "decset: x.mcs" + bitstream_first},
      {{"set", "x.rbt", "x.ebp", "-o", "y.rbt", "IOSEL=true"},
       "decset: x.rbt" + bitstream_first},
      {{"map", "x.rbt", "x.rbt", "-o", "m.svg"},
       "decset: x.rbt" + bitstream_first},
      {{"diff", "x.rbt", "x.ebp", "x.rbt"}, "decset: x.rbt" + bitstream_first},
      {{"show", "x.ebp", "x.ebp"}, table_after},
      {{"set", "x.ebp", "x.ebp", "-o", "y.rbt", "IOSEL=true"}, table_after},
      {{"diff", "x.ebp", "x.rbt"}, table_after},
      {{"diff", "x.rbt", "x.ebp"}, table_after},
      {{"check", "x.ebp"}, table_after},
      {{"convert", "x.ebp", "-o", "y.mcs"}, table_after},
  });
}

// Other files of the loop where the table goes are named for what they
// are: the C header that table writes of it, and the table saved as
// UTF-16 (which the bitstreams' readers name so too).
TEST_F(DecsetTest, FilesInPlaceOfTheTableAreNamed) {
  // The header is made by the command itself, so the test keeps to what table really writes,
  // whatever its opening lines are.
  ASSERT_EQ(Run({"table", "x.ebp", "-o", "x.h"}), 0) << err_;
  std::string utf16 = "\xff\xfe";
  for (const char c : dir_.Read("x.ebp")) utf16 += std::string{c, '\0'};
  dir_.Write("utf16.ebp", utf16);
  ExpectRefused({
      {{"show", "x.h", "x.rbt"},
       "decset: x.h: the C header that decset table writes, not the .ebp "
       "table it is made of\n"},
      {{"table", "x.h", "-o", "y.h"},
       "decset: x.h: the C header that decset table writes, not the .ebp "
       "table it is made of\n"},
      {{"show", "utf16.ebp", "x.rbt"},
       "decset: utf16.ebp: UTF-16 text: save it as ASCII or UTF-8\n"},
  });
}

// Sets two kinds of doubtful input apart. A signal named twice is refused even though the settings
// differ, since neither can be preferred; a pair without a meaning is written as asked and only
// warned of.
TEST_F(DecsetTest, SetRefusesASignalNamedTwiceAndWarnsOfUndefinedPairs) {
  ExpectRefused({{{"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=true",
                   "RAMSEL=00", "IOSEL=complement"},
                  "decset: the signal 'IOSEL' is named twice\n"}});
  // IO1's 01 has no meaning: written all the same, with a warning.
  EXPECT_EQ(Run({"set", "x.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=01"}), 0);
  // The warning names the line of the table on which the signal's record is, not a place in the
  // bitstream.
  EXPECT_EQ(err_,
            "x.ebp:4: warning: IOSEL=01: the pair 01 is undefined for an IO1 "
            "driver\n");
  EXPECT_EQ(out_, "IOSEL (IO1): 10 Don't care -> 01 undefined\n");
}

// check writes its whole report for every fault, as text and as JSON, and
// says which device the file was checked as.
TEST_F(DecsetTest, CheckReportsEveryFault) {
  dir_.Write("nodummy.rbt", "Xilinx\r\n1111111011111110\r\n");
  dir_.Write("short.rbt", "Xilinx\r\n111111110010000000\r\n");
  BitstreamShape tiny;
  tiny.cut_at = 221;
  dir_.Write("tiny.rbt", Bitstream(tiny));
  // The same bits under a count of no layout's length.
  std::string odd = Bitstream(tiny);
  // Swaps the whole header for one that announces 100000 bits. Both headers have kHeaderBits
  // characters, so no other bit moves; neither the count nor the 221 bits present now fit a
  // layout.
  odd.replace(odd.find(testing_support::HeaderBits(53976)), xc4000::kHeaderBits,
              testing_support::HeaderBits(100000));
  dir_.Write("odd.rbt", odd);

  EXPECT_EQ(Run({"check", "nodummy.rbt"}), 1);
  EXPECT_EQ(out_,
            "nodummy.rbt: no bitstream\n"
            "  file format       rawbits (.rbt)\n"
            "  fault: nodummy.rbt: no dummy bits (eight 1 characters in a "
            "row)\n");
  // The message carries "decset:" in front, the report's fault line does not. A fault with a line
  // and column reads the same in both.
  EXPECT_EQ(err_,
            "decset: nodummy.rbt: no dummy bits (eight 1 characters in a "
            "row)\n");
  // What was read, and only that: one frame of the XC4003 the count
  // announces.
  EXPECT_EQ(Run({"check", "tiny.rbt"}), 1);
  // The 428 frames are what the announced layout has, while the start bits and error-check fields
  // are reported for the one whole frame that was read. The postamble was never reached, so it is
  // "not read" and not wrong.
  EXPECT_EQ(out_,
            "tiny.rbt: XC4003 (or XC4003H) bitstream, cut short\n"
            "  file format       rawbits (.rbt)\n"
            "  length count      53976 bits, 6747 bytes: differs from the "
            "221 bits present\n"
            "  frames            428 of 126 bits\n"
            "  start bits        0 in the 1 frame read\n"
            "  error-check field 0110 in the 1 frame read\n"
            "  postamble         not read\n"
            "  fill              0 bits\n"
            "  fault: tiny.rbt:5:55: cut short: the length count announces "
            "53,976 bits; 221 are present\n");
  EXPECT_EQ(Run({"check", "odd.rbt"}), 1);
  // No layout fits, so the report has no lines for frames and start bits. The fault lists the
  // lengths that would have fitted, from the shortest to the longest.
  EXPECT_EQ(out_,
            "odd.rbt: a bitstream of no layout that decset knows\n"
            "  file format       rawbits (.rbt)\n"
            "  length count      100000 bits, 12500 bytes: differs from the "
            "221 bits present\n"
            "  error-check field 1110 in the 1 frame read\n"
            "  postamble         not read\n"
            "  fill              0 bits\n"
            "  fault: odd.rbt: fits none of the layouts XC4003A (45,676 "
            "bits), XC4003 or XC4003H (53,976 bits), XC4005A (81,372 bits) "
            "and XC4005 or XC4005H (95,000 bits): 221 bits present\n");
  // The heading of a device named: cut short as when found, whether the
  // count announces that device or another.
  const struct {
    const char* file;
    const char* device;
    const char* heading;
    // nullptr where only the heading and the status are checked.
    const char* fault;
  } named[] = {
      {"x.rbt", "XC4005", "x.rbt: checked as an XC4005 bitstream", nullptr},
      {"tiny.rbt", "XC4003",
       "tiny.rbt: checked as an XC4003 bitstream, cut short",
       "tiny.rbt:5:55: cut short: the length count announces 53,976 bits; "
       "221 are present\n"},
      {"odd.rbt", "XC4003",
       "odd.rbt: checked as an XC4003 bitstream, cut short",
       "odd.rbt:5:55: cut short: the length count announces 100,000 bits; "
       "221 are present\n"},
  };
  for (const auto& c : named) {
    EXPECT_EQ(Run({"check", c.file, std::string("--device=") + c.device}), 1);
    // Compares the first line alone; the rest of the report is covered above.
    EXPECT_EQ(out_.substr(0, out_.find('\n')), c.heading);
    if (c.fault != nullptr) {
      EXPECT_EQ(err_, c.fault);
    }
  }

  BitstreamShape bad;
  bad.bad_start_frame = 212;
  dir_.Write("bad.rbt", Bitstream(bad));
  struct Case {
    const char* file;
    const char* fault;
    // Whether the JSON report names a device. tiny.rbt does although it is cut short, because its
    // count of 53976 announces the XC4003; odd.rbt's count fits nothing, so its device is null.
    bool device;
  } cases[] = {
      {"nodummy.rbt",
       "nodummy.rbt: no dummy bits (eight 1 characters in a row)", false},
      {"short.rbt", "short.rbt:2:18: the header is cut short: 18 bits of 40",
       false},
      {"bad.rbt", "bad.rbt:216:1: frame 212: start bit is 1", true},
      {"tiny.rbt",
       "tiny.rbt:5:55: cut short: the length count announces 53,976 bits; "
       "221 are present",
       true},
      {"odd.rbt",
       "odd.rbt: fits none of the layouts XC4003A (45,676 bits), XC4003 or "
       "XC4003H (53,976 bits), XC4005A (81,372 bits) and XC4005 or XC4005H "
       "(95,000 bits): 221 bits present",
       false},
  };
  // Each fault must still give a document that parses, with ok false and the fault as a field of
  // its own.
  for (const Case& c : cases) {
    EXPECT_EQ(Run({"check", c.file, "--format=json"}), 1);
    const auto json = nlohmann::json::parse(out_);
    EXPECT_EQ(json["bitstream"], c.file);
    EXPECT_EQ(json["ok"], false);
    EXPECT_EQ(json["fault"], c.fault);
    EXPECT_EQ(json["device"].is_null(), !c.device) << c.file;
  }

  // A file that cannot be read gets its report too, whichever reader
  // meets the error: detection's, the rawbits scan's, an image file's.
  // (Reading /proc/self/mem from its start is EIO on Linux.)
  if (!fs::exists("/proc/self/mem")) return;
  // The first round leaves the format to be detected, its option merely repeating the one before
  // it; the other two name a format, so that the named reader is the first to touch the file.
  for (const char* as :
       {"--format=json", "--input-format=rbt", "--input-format=bin"}) {
    SCOPED_TRACE(as);
    EXPECT_EQ(Run({"check", "/proc/self/mem", "--format=json", as}), 1);
    EXPECT_EQ(err_,
              "decset: /proc/self/mem: cannot read: Input/output error\n");
    const auto json = nlohmann::json::parse(out_);
    EXPECT_EQ(json["bitstream"], "/proc/self/mem");
    EXPECT_EQ(json["ok"], false);
    // The same text as the message but without "decset:" in front.
    EXPECT_EQ(json["fault"], "/proc/self/mem: cannot read: Input/output error");
  }
}

// quendar takes the four characters behind the dummy bits as they come: a
// line end among them makes it read its count from earlier bits. The count
// of the XC4003, 53976 = 000000001101001011011000, read from one bit
// earlier is 000000000110100101101100 = 26988 bits, 3374 bytes.
TEST_F(DecsetTest, CheckWarnsOfTheCountQuendarReads) {
  std::string broken = rbt_;
  // Puts a line end directly behind the eight dummy bits. decset itself skips it and still reads
  // 53976, which is why check succeeds and only warns.
  broken.insert(broken.find("11111111") + 8, "\r\n");
  dir_.Write("broken.rbt", broken);
  EXPECT_EQ(Run({"check", "broken.rbt"}), 0);
  EXPECT_EQ(err_,
            "decset: broken.rbt: warning: a line end breaks the header behind "
            "the dummy bits: quendar reads a length count of 26988 bits (a "
            "byte count of 3374), not 53976\n");
  EXPECT_EQ(Run({"check", "broken.rbt", "--format=json"}), 0);
  // Half of 53976. The byte count in the warning is rounded up: 26988 / 8 = 3373.5 gives 3374.
  EXPECT_EQ(nlohmann::json::parse(out_)["quendar_length_count"], 26988);
  // Four bits, then the line end: quendar reads what decset reads.
  std::string later = rbt_;
  // 12 characters on, the dummy bits and the four behind them are passed, so the line end falls
  // where it does no harm and no warning may come.
  later.insert(later.find("11111111") + 12, "\n");
  dir_.Write("later.rbt", later);
  EXPECT_EQ(Run({"check", "later.rbt"}), 0);
  EXPECT_EQ(err_, "");
}

// Each decoder line the table taps: the AND of its taps, True as the name,
// Complement inverted, Don't care not at all, LOG with its two bits.
TEST_F(DecsetTest, LinesGiveTheTermOfEachDecoderLine) {
  dir_.Write(
      "lines.ebp",
      fixture::Ebp(
          "XC4003",
          "TAB label  byte \r\n" +
              fixture::Block("ROMSEL", xc4000::ComputeRecordBits(
                                           xc4000::kXC4003, 0, 1, 0, 1, 3)) +
              fixture::Block("IOSEL", xc4000::ComputeRecordBits(
                                          xc4000::kXC4003, 0, 0, 0, 0, 3)) +
              fixture::Block("RAMSEL", xc4000::ComputeRecordBits(
                                           xc4000::kXC4003, 0, 0, 0, 2, 1)) +
              fixture::Block("PORT", xc4000::ComputeRecordBits(
                                         xc4000::kXC4003, 2, 0, 1, 0, 2))));
  ASSERT_EQ(Run({"set", "lines.ebp", "x.rbt", "-o", "y.rbt", "IOSEL=complement",
                 "ROMSEL=true", "RAMSEL=01", "PORT=dontcare"}),
            0)
      << err_;
  ASSERT_EQ(Run({"lines", "lines.ebp", "y.rbt"}), 0) << err_;
  // T3 is the AND of its two taps, in order of column and not of the table. R2 has a Don't care
  // tap alone, and an AND of nothing is 1.
  EXPECT_EQ(out_,
            "lines.ebp in y.rbt (XC4003): the terms of the taps that the "
            "table names; taps it does not name are not known here\n"
            "T1  = RAMSEL[01]\n"
            "      RAMSEL  LOG  column 1  01\n"
            "T3  = !IOSEL & ROMSEL\n"
            "      IOSEL   IO1  column 1  Complement\n"
            "      ROMSEL  IO2  column 2  True\n"
            "R2  = 1\n"
            "      PORT    IO1  row 3     Don't care\n");
  ASSERT_EQ(Run({"lines", "lines.ebp", "y.rbt", "--format=csv"}), 0);
  // CSV has one row a tap, so the term of T3 is repeated on both of its rows.
  EXPECT_EQ(out_,
            "edge,line,term,signal,driver,column,row,setting\n"
            "T,1,RAMSEL[01],RAMSEL,LOG,1,,01\n"
            "T,3,!IOSEL & ROMSEL,IOSEL,IO1,1,,Complement\n"
            "T,3,!IOSEL & ROMSEL,ROMSEL,IO2,2,,True\n"
            "R,2,1,PORT,IO1,,3,Don't care\n");
  // 01 has no meaning for an IO1 driver. set writes it with status 0, which gives the next
  // commands a line whose term cannot be told.
  ASSERT_EQ(Run({"set", "lines.ebp", "y.rbt", "-o", "z.rbt", "PORT=01"}), 0);
  ASSERT_EQ(Run({"lines", "lines.ebp", "z.rbt", "--format=json"}), 0);
  // For R2 the term is null, and the undefined list names the signal to blame. A tap carries the
  // key column on the top edge and row on the right one, never both.
  EXPECT_EQ(nlohmann::json::parse(out_), nlohmann::json::parse(R"({
    "ebp": "lines.ebp", "bitstream": "z.rbt", "device": "XC4003",
    "lines": [
      {"edge": "T", "line": 1, "term": "RAMSEL[01]", "undefined": [],
       "taps": [{"signal": "RAMSEL", "driver": "LOG", "column": 1,
                 "setting": "01"}]},
      {"edge": "T", "line": 3, "term": "!IOSEL & ROMSEL", "undefined": [],
       "taps": [{"signal": "IOSEL", "driver": "IO1", "column": 1,
                 "setting": "Complement"},
                {"signal": "ROMSEL", "driver": "IO2", "column": 2,
                 "setting": "True"}]},
      {"edge": "R", "line": 2, "term": null, "undefined": ["PORT"],
       "taps": [{"signal": "PORT", "driver": "IO1", "row": 3,
                 "setting": "undefined"}]}]})"));
  ASSERT_EQ(Run({"lines", "lines.ebp", "z.rbt"}), 0);
  EXPECT_NE(out_.find("R2  = undefined (PORT is set to a pair its driver "
                      "does not define)\n"),
            std::string::npos)
      << out_;
  // diff names the lines whose terms changed.
  EXPECT_EQ(Run({"diff", "lines.ebp", "y.rbt", "z.rbt"}), 2);
  // Takes everything from the first "term of" to the end of the output, so it also proves that no
  // other line's term is reported as changed.
  EXPECT_EQ(out_.substr(out_.find("term of")), "term of R2: 1 -> undefined\n");
}

// check knows every member whose frame layout the data sheet gives; the
// commands that need decoder tables refuse the members without them.
TEST_F(DecsetTest, TheFamilysOtherMembers) {
  BitstreamShape a;
  a.device = &xc4000::kXC4003A;
  dir_.Write("a.rbt", Bitstream(a));
  EXPECT_EQ(Run({"check", "a.rbt"}), 0) << err_;
  EXPECT_EQ(out_.substr(0, out_.find('\n')), "a.rbt: XC4003A bitstream");
  // 374 frames of 122 bits with the 40 header and 8 postamble bits make 45676 bits, the length
  // listed for the XC4003A.
  EXPECT_NE(out_.find("  frames            374 of 122 bits\n"),
            std::string::npos);
  BitstreamShape a5;
  a5.device = &xc4000::kXC4005A;
  dir_.Write("a5.rbt", Bitstream(a5));
  EXPECT_EQ(Run({"check", "a5.rbt", "--format=json"}), 0) << err_;
  EXPECT_EQ(nlohmann::json::parse(out_)["bits"], 81372);
  EXPECT_EQ(nlohmann::json::parse(out_)["device"], "XC4005A");
  // The XC4003H shares the layout of the XC4003, so the same file passes under either name; the
  // heading then says "checked as" the one named.
  EXPECT_EQ(Run({"check", "x.rbt", "--device=xc4003h"}), 0);
  EXPECT_EQ(out_.substr(0, out_.find('\n')),
            "x.rbt: checked as an XC4003H bitstream");
  // The file itself is sound, as check has just shown; the refusal is for the device, and it comes
  // before any mismatch with the table's device is spoken of.
  ExpectRefused({{{"show", "x.ebp", "a.rbt"},
                  "decset: a.rbt: an XC4003A bitstream: decset has decoder "
                  "tables for the XC4003 and the XC4005 only\n"},
                 {{"set", "x.ebp", "a.rbt", "-o", "y.rbt", "IOSEL=true"},
                  "decset: a.rbt: an XC4003A bitstream: decset has decoder "
                  "tables for the XC4003 and the XC4005 only\n"},
                 {{"lines", "x.ebp", "a5.rbt"},
                  "decset: a5.rbt: an XC4005A bitstream: decset has decoder "
                  "tables for the XC4003 and the XC4005 only\n"}});
}

// table writes what its output's name or --to says, and refuses what it
// cannot write with one message, writing nothing.
TEST_F(DecsetTest, TableRefusesWhatItCannotWrite) {
  // A record that points past the bitstream's end. table reads no bitstream, yet must refuse it,
  // since the bits are checked against the device that the table names.
  xc4000::RecordBits far =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 1);
  far.bit0.byteoffseth = far.bit1.byteoffseth = 0x2e;
  dir_.Write("far.ebp", Ebp("XC4003", Block("FAR", far)));
  // A table with a device but no record block: refused for a C header, which needs at least one
  // connection, and accepted for CSV further down.
  dir_.Write("empty.ebp", Ebp("XC4003", ""));
  // Names longer than the 509 bytes of string that C89 compilers take
  // (4096 is past what C99 compilers take too).
  const xc4000::RecordBits bits =
      xc4000::ComputeRecordBits(xc4000::kXC4003, 0, 0, 0, 0, 1);
  dir_.Write("long.ebp", Ebp("XC4003", Block("S", bits) +
                                           Block(std::string(510, 'L'), bits)));
  dir_.Write("longer.ebp", Ebp("XC4003", Block(std::string(4096, 'L'), bits)));
  const std::string usage =
      "Usage: decset table FILE.ebp -o OUT [--to c|json|csv]\n";
  // The format comes from the output's name, and "-" has none, so standard output needs --to. A
  // wrong option or number of operands is answered with the command's usage line, an unknown value
  // or a lacking -o with the hint to --help.
  ExpectRefused({
      {{"table", "x.ebp", "-o", "t.c"},
       "decset: t.c: the name says no format of a table (.h, .json or "
       ".csv); --to c, json or csv names one\n"},
      {{"table", "x.ebp", "-o", "-"},
       "decset: table -o - needs --to c, json or csv\n"},
      {{"table", "x.ebp", "-o", "t.h", "--to", "mcs"},
       "decset: unknown format 'mcs' for table (c, json or csv)\n"
       "Try 'decset --help'.\n"},
      {{"table", "x.ebp"},
       "decset: table needs -o OUT\nTry 'decset --help'.\n"},
      {{"table", "x.ebp", "-o", "t.h", "--format=json"},
       "decset: table does not take --format\n" + usage},
      {{"table", "x.ebp", "x.rbt", "-o", "t.h"},
       "decset: wrong number of operands for table\n" + usage},
      {{"table", "x.rbt", "-o", "t.h"},
       "decset: x.rbt: a bitstream where the table goes: the first operand "
       "is the .ebp table that talven wrote\n"},
      {{"table", "far.ebp", "-o", "t.json"},
       "far.ebp:3: the bits of FAR are not a decoder bit pair of the "
       "XC4003\n"},
      {{"table", "empty.ebp", "-o", "t.h"},
       "decset: empty.ebp: no record block: a C header needs a connection at "
       "least\n"},
      {{"table", "long.ebp", "-o", "t.h"},
       "long.ebp:5: a signal name of 510 bytes: a C header holds at most 509, "
       "the longest string every C89 compiler takes\n"},
      {{"table", "longer.ebp", "-o", "-", "--to", "c"},
       "longer.ebp:3: a signal name of 4096 bytes: a C header holds at most "
       "509, the longest string every C89 compiler takes\n"},
      {{"table", "x.ebp", "-o", "x.ebp", "--to", "c"},
       "decset: x.ebp: the output is one of the input files\n"},
  });
  // --to wins over the name, with a warning; an empty table is a table
  // for scripts all the same.
  ASSERT_EQ(Run({"table", "x.ebp", "-o", "t.json", "--to", "c"}), 0);
  EXPECT_EQ(err_,
            "decset: t.json: warning: the name says JSON; the file is written "
            "as a C header, as --to says\n");
  // The content settles which format was written: a C header opens with a comment, where JSON
  // could not.
  EXPECT_EQ(dir_.Read("t.json").substr(0, 2), "/*");
  ASSERT_EQ(Run({"table", "empty.ebp", "-o", "-", "--to", "csv"}), 0);
  EXPECT_EQ(out_.substr(0, 18), "signal,identifier,");
  // The first line end is also the last character, so the output is the heading row and nothing
  // more.
  EXPECT_EQ(out_.find('\n'), out_.size() - 1);
  // A long name is a name for scripts all the same.
  ASSERT_EQ(Run({"table", "longer.ebp", "-o", "-", "--to", "json"}), 0);
}

}  // namespace
}  // namespace decset
