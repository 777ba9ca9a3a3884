/*
 * Runs the decoder bit mapper in process and checks its exit status, its console text and the
 * files it leaves. The tests write control and LCA files into a scratch directory and call Run(),
 * which hands RunTalven() a fake console and a fixed clock; they then compare out_ and the
 * directory with expected text. kBody and kListing are what kControl and kLca4003 must produce, so
 * a change to an input needs a matching change there. out_ holds the latest run only and must be
 * examined before the next Run().
 */
#include "talven/run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "talven/command_line.h"
#include "tests/support/fake_console.h"
#include "tests/support/lines.h"
#include "tests/support/scratch_dir.h"

namespace talven {
namespace {

const char kLca4003[] =
    "LCA design file\n"
    "Version 2\n"
    "Design DEMO 4003PC84\n"
    "Addnet CORE/SEL_LO CLB_AA.X DEC.T1.O1 PAD1.I\n"
    "Addnet IOS DEC.T3.O3 PAD2.I\n";

// The last word of a record must equal a stored net name, so it is SEL here and not SEL_LO.
const char kControl[] =
    "# select decoders\n"
    ": PATCHTAB\n"
    "RAMSEL R1C1 LOG T SEL\n"
    "IOSEL R1C1 IO1 T IOS\n";

// The first two bytes are a byte offset, high byte first, and the low three bits of the third are
// the bit number. For RAMSEL, 16f6H is 5878, so bit0 lies at 5878 * 8 + 6 = 47030 and bit1 at
// 47029. For IOSEL the positions are 47407 and 47408, which lie on both sides of a byte boundary,
// so the offset changes as well. Lines end in carriage return and newline although kControl has
// bare newlines.
const char kBody[] =
    ";  select decoders\r\n"
    "PATCHTAB label  byte \r\n"
    "         DB      16H,  0f6H,   46H       ; bit0 of RAMSEL Signal. \r\n"
    "         DB      16H,  0f6H,   45H       ; bit1 \r\n"
    "         DB      17H,   25H,   07H       ; bit0 of IOSEL Signal. \r\n"
    "         DB      17H,   26H,   00H       ; bit1 \r\n";

// SearchDecoder() ends a net's row with a newline and a blank, so whatever follows a row starts
// with two blanks.
const char kListing[] =
    " NetName = SEL     Line = 1 \n"
    "  NetName = IOS     Line = 3 \n"
    "  There are 2 fast decoder net in this LCA file. \n";

// The fourth argument is the weekday: 3 is the Wed that Header() expects.
std::tm FixedTime() {
  return testing_support::LocalTime(1996, 6, 12, 3, 9, 30, 5);
}

// Each test runs inside a fresh directory, so the names are short.
class TalvenRunTest : public ::testing::Test {
 protected:
  // |keys| holds the answers to the overwrite question. Console and clock are made anew for each
  // call, so no keys or text carry over.
  int Run(std::vector<std::string> args, const std::string& keys = "") {
    testing_support::FakeConsole console(keys);
    testing_support::FixedClock clock(FixedTime());
    int status = RunTalven(args, console, clock);
    out_ = console.out();
    return status;
  }

  // The device line is fixed to XC4003, so this fits only runs on a 4003 design.
  std::string Header(const std::string& output, const std::string& control,
                     const std::string& lca) {
    // Only lines 25 to 34 change from run to run; the rest is checked by
    // the writer's own tests.
    return ";    Output File    : " + output +
           " \r\n"
           ";                                                              \r\n"
           ";     Input File                                               \r\n"
           ";    ===============                                           \r\n"
           ";    Control file   : " +
           control +
           " \r\n"
           ";    Xilin LCA file : " +
           lca +
           " \r\n"
           ";    Device type    : XC4003 chip \r\n"
           ";    date/time      : Wed Jun 12 09:30:05 1996\r\n"
           ";                                                              \r\n"
           "; ------------------------------------------------------------ "
           "\r\n";
  }

  // The output less its first 24 header lines.
  std::string AfterLine24(const std::string& name) {
    // A missing value becomes an empty string, so the caller's comparison fails instead of
    // throwing.
    return testing_support::AfterLines(dir_.Read(name), 24).value_or("");
  }

  testing_support::ScratchWorkDir dir_;
  std::string out_;
};

TEST_F(TalvenRunTest, WholeRun) {
  dir_.Write("DEMO.CTL", kControl);
  dir_.Write("DEMO.LCA", kLca4003);
  EXPECT_EQ(Run({"DEMO.CTL", "DEMO.LCA"}), 0);
  // The whole console text is compared, which also pins the order: device, net listing, then the
  // closing line.
  EXPECT_EQ(out_, std::string(" Processing ......... \n"
                              " The device XC4003 chip is selected in DEMO.LCA "
                              "file. \n") +
                      kListing + "....... Finished ....... \n");
  EXPECT_EQ(AfterLine24("DEMO.ebp"),
            Header("DEMO.ebp", "DEMO.CTL", "DEMO.LCA") + kBody);
}

TEST_F(TalvenRunTest, UsageForFewerThanTwoArguments) {
  dir_.Write("DEMO.CTL", kControl);
  for (auto args :
       {std::vector<std::string>{}, std::vector<std::string>{"DEMO.CTL"}}) {
    // Usage comes alone, without the Processing line that other failures print first.
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(out_, kUsage);
  }
  EXPECT_FALSE(dir_.Exists("DEMO.ebp"));
}

// --help and --version, as the only argument; with another argument they
// are words of the DOS command line as ever.
TEST_F(TalvenRunTest, HelpAndVersionAsTheOnlyArgument) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out_.substr(0, 60),
            "--------------------------------------------------- \n"
            "   This");
  EXPECT_NE(out_.find("      -w :  the output file allow be overwritten"),
            std::string::npos);
  EXPECT_NE(out_.find("A lone -o takes the next argument as the output "
                      "name: -o NAME.\n"),
            std::string::npos);
  EXPECT_NE(out_.find("The manual: man talven"), std::string::npos);
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out_, "talven (TALVEN/QUENDAR project) 1.3.0\n");
  // With a second argument, --help is taken as the control file name, and the run fails on opening
  // it.
  EXPECT_EQ(Run({"--help", "x.lca"}), 1);
  EXPECT_EQ(out_,
            " Processing ......... \n"
            "Can not open this --help input file ! \n \a");
  EXPECT_EQ(Run({"--version", "-w"}), 1);
  EXPECT_EQ(dir_.List(), std::vector<std::string>{});
}

TEST_F(TalvenRunTest, FailuresAndWhatTheyLeave) {
  dir_.Write("c.ctl", kControl);
  dir_.Write("good.lca", kLca4003);
  // The Design line names neither 4003 nor 4005, so the device code stays 0 although a decoder net
  // is present.
  dir_.Write("nodev.lca", "LCA\nDesign DEMO 3042\nAddnet A DEC.x.O1 \n");
  // The net has an output mark but no " DEC." pin, so the device is recognized and the decoder
  // table stays empty.
  dir_.Write("nonet.lca", "LCA\nDesign DEMO 4005PC84\nAddnet A x.O1 \n");
  // The first record is good and the second names an unknown net, so the failure comes after some
  // output has been produced.
  dir_.Write("bad.ctl", "# before\nRAMSEL R1C1 LOG T SEL\nX R1C1 LOG T NONE\n");
  std::filesystem::create_directory(dir_.Path("adir"));
  const std::string processing = " Processing ......... \n";
  // A failed run creates no output, and leaves no temporary file.
  struct Case {
    std::vector<std::string> args;
    std::string console;
  } cases[] = {
      {{"missing.ctl", "good.lca"},
       processing + "Can not open this missing.ctl input file ! \n \a"},
      {{"adir", "good.lca", "-oadir.ebp"},
       processing + "Can not open this adir input file ! \n \a"},
      {{"c.ctl", "missing.lca"},
       processing + "Can not open this missing.lca input file ! \n \a"},
      {{"c.ctl", "adir", "-w"},
       processing + "Can not open this adir input file ! \n \a"},
      {{"c.ctl", "nodev.lca", "-w"},
       processing + "UnKnow device type in the nodev.lca input file ! \n \a"},
      {{"c.ctl", "nonet.lca", "-w"},
       processing + " The device XC4005 chip is selected in nonet.lca file. \n"
                    " There are 0 fast decoder net in this LCA file. \n"
                    " Input  LCA file  is incorrect !!  \n"
                    " Please Check this nonet.lca file. \n"},
      {{"-w", "good.lca"},
       processing + "Can not open this -w input file ! \n \a"},
  };
  // The snapshot is taken once all inputs exist; an extra name after a failed run is a leftover
  // output or temporary file.
  const std::vector<std::string> inputs = dir_.List();
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 1) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(out_, c.console) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(dir_.List(), inputs) << c.args[0] << " " << c.args[1];
  }

  // A record that fails after others were written: the run leaves nothing,
  // and an older output stays byte for byte.
  EXPECT_EQ(Run({"bad.ctl", "good.lca"}), 1);
  EXPECT_EQ(out_, processing +
                      " The device XC4003 chip is selected in good.lca "
                      "file. \n" +
                      kListing + " Can not find this NONE net in LCA. \n");
  EXPECT_EQ(dir_.List(), inputs);
  dir_.Write("bad.ebp", "an older table\r\n");
  // bad.ebp exists now, so -w is needed to get past the overwrite question and reach the failing
  // record.
  EXPECT_EQ(Run({"bad.ctl", "good.lca", "-w"}), 1);
  EXPECT_NE(out_.find(" Can not find this NONE net in LCA. \n"),
            std::string::npos);
  EXPECT_EQ(dir_.Read("bad.ebp"), "an older table\r\n");
  // Removing the older output restores the snapshot's state, so the comparison below can still
  // show a leftover temporary file.
  std::filesystem::remove(dir_.Path("bad.ebp"));
  EXPECT_EQ(dir_.List(), inputs);
}

TEST_F(TalvenRunTest, OverwriteQuestionAndOption) {
  dir_.Write("c.ctl", kControl);
  dir_.Write("good.lca", kLca4003);
  dir_.Write("c.ebp", "old contents\n");
  // Refusing to overwrite counts as a failure, status 1, and the pressed key is echoed behind the
  // bell.
  EXPECT_EQ(Run({"c.ctl", "good.lca"}, "n"), 1);
  EXPECT_EQ(out_,
            " Processing ......... \n"
            " The c.ebp file has existed, Do you want to overwrite it ?(y/n) "
            "\an\n");
  EXPECT_EQ(dir_.Read("c.ebp"), "old contents\n");
  // An overwrite option skips the question; the file is replaced.
  EXPECT_EQ(Run({"c.ctl", "good.lca", "-W"}), 0);
  EXPECT_EQ(out_.find("existed"), std::string::npos);
  EXPECT_NE(dir_.Read("c.ebp").find(kBody), std::string::npos);
}

TEST_F(TalvenRunTest, OutputNamesAndTheirGuards) {
  std::filesystem::create_directory(dir_.Path("sub"));
  dir_.Write("sub/longcontrolname.txt", kControl);
  dir_.Write("noext", kControl);
  dir_.Write("good.lca", kLca4003);
  // The default output name keeps the directory, cuts the control file's base name to eight
  // characters and replaces the extension: longcontrolname.txt gives longcont.ebp.
  EXPECT_EQ(Run({"sub/longcontrolname.txt", "good.lca"}), 0);
  EXPECT_TRUE(dir_.Exists("sub/longcont.ebp"));
  EXPECT_EQ(Run({"noext", "good.lca"}), 0);
  EXPECT_TRUE(dir_.Exists("noext.ebp"));
  // There is no directory "out", so the path must fail as written; shortening it to named.asm
  // beforehand would let the run succeed.
  EXPECT_EQ(Run({"noext", "good.lca", "-oout/../named.asm"}), 1);
  EXPECT_EQ(out_,
            " Processing ......... \n"
            "Can not create this out/../named.asm output file ! \n \a");
  EXPECT_EQ(Run({"noext", "good.lca", "-onamed.asm"}), 0);
  EXPECT_NE(dir_.Read("named.asm").find(kBody), std::string::npos);

  // An output that is one of the inputs is refused before it is touched.
  dir_.Write("x.ebp", kControl);
  std::filesystem::create_symlink("good.lca", dir_.Path("link.lca"));
  struct Case {
    std::vector<std::string> args;
    std::string name;
  } refused[] = {
      {{"x.ebp", "good.lca"}, "x.ebp"},
      {{"noext", "good.lca", "-ogood.lca"}, "good.lca"},
      {{"noext", "good.lca", "-w", "-o./sub/../good.lca"}, "./sub/../good.lca"},
      {{"noext", "good.lca", "-w", "-olink.lca"}, "link.lca"},
  };
  // The exact console text shows that the refusal comes before the overwrite question, even
  // without -w. The dotted path and the link show that another spelling of an input is still
  // recognized.
  for (const Case& c : refused) {
    EXPECT_EQ(Run(c.args), 1) << c.name;
    EXPECT_EQ(out_, " Processing ......... \nThe output file " + c.name +
                        " is an input file ! \n \a");
  }
  EXPECT_EQ(dir_.Read("x.ebp"), kControl);
  EXPECT_EQ(dir_.Read("good.lca"), kLca4003);

  // An output that cannot be created: one line naming it.
  EXPECT_EQ(Run({"noext", "good.lca", "-osub"}), 1);
  EXPECT_EQ(out_,
            " Processing ......... \n"
            "Can not create this sub output file ! \n \a");
  // No argument follows the lone -o, so the output name is empty and the message shows two blanks
  // in its place.
  EXPECT_EQ(Run({"noext", "good.lca", "-o"}), 1);
  EXPECT_EQ(out_,
            " Processing ......... \n"
            "Can not create this  output file ! \n \a");
}

#if !defined(_WIN32)
TEST_F(TalvenRunTest, FullDiskIsNoSuccess) {
  dir_.Write("c.ctl", kControl);
  dir_.Write("good.lca", kLca4003);
  const std::string full = dir_.MakeDevice("full", 7);
  // Creating a device can need rights the test run lacks; it is then skipped rather than failed.
  if (full.empty()) GTEST_SKIP() << dir_.NoDeviceReason();
  // The device already exists, so -w keeps the overwrite question out of the way and the run gets
  // as far as writing.
  EXPECT_EQ(Run({"c.ctl", "good.lca", "-w", "-o" + full}), 1);
  EXPECT_EQ(out_.find("Finished"), std::string::npos);
  EXPECT_NE(out_.find("Can not write the " + full + " output file ! \n\a"),
            std::string::npos);
}
#endif

}  // namespace
}  // namespace talven
