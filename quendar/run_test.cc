/*
 * Drives whole conversions through RunQuendar and checks the three things a user sees: the exit
 * status, the exact console text and the files left on disk. A test writes its input into a
 * scratch directory, calls the fixture's Run with scripted keys and a fixed clock, then compares
 * what the console collected and what the directory holds. Inputs are either the worked example or
 * bit streams built to a chosen length, whose announced count may differ from the real one. The
 * summary line is also tested by itself, for counts too large to reach through a file.
 */
#include "quendar/run.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/bitstream.h"
#include "tests/support/fake_console.h"
#include "tests/support/scratch_dir.h"

namespace quendar {
namespace {

// Binary mode keeps the \r\n of a listing byte for byte on every platform. A file that cannot be
// opened raises no error here but gives an empty string, so a wrong path shows up only as a failed
// comparison later.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The worked example: its input and its listing, as the end-to-end fixture
// pins them (the timestamp there is the fixed time below).
const std::string kDemoRbt = ReadFile(PROJECT_DIR "/examples/demo.rbt");
const std::string kDemoAsm = ReadFile(
    PROJECT_DIR "/tests/e2e/quendar_worked_example/expected/out/demo.asm");
const std::string kDemoConsole =
    ReadFile(PROJECT_DIR "/tests/e2e/quendar_worked_example/expected/console");

std::tm FixedTime() {
  return testing_support::LocalTime(1997, 3, 6, 4, 14, 20, 0);
}

// A rawbits file whose length count announces |count| bits and which holds
// |bits| bit characters from the dummy bits on, 64 to a line.
std::string Rawbits(uint32_t count, size_t bits) {
  // The stream starts with a header that carries |count|; |bits| alone decides how long it gets,
  // so the two can disagree on purpose.
  std::string stream = testing_support::HeaderStart(count);
  for (size_t i = stream.size(); i < bits; ++i) {
    // A fixed mix of both digits, the same on every run: i = 100 gives 700 / 3 = 233, 233 % 5 = 3,
    // so '1'; i = 101 gives 235 % 5 = 0, so '0'.
    stream += (i * 7 / 3) % 5 < 2 ? '0' : '1';
  }
  // Matters only when |bits| is smaller than the header start, which the loop leaves uncut.
  stream.resize(bits);
  return testing_support::RawbitsText(
      "Xilinx ASCII Bitstream\nBits: " + std::to_string(bits) + "\n", stream,
      64, "\n");
}

// Tests hand the same relative names to dir_ and to the run, so both must resolve to the scratch
// directory.
class QuendarRunTest : public ::testing::Test {
 protected:
  // Each call gets its own console and clock, and out_ is overwritten, so a test must check the
  // text of one run before it starts the next. |keys| are the answers to the overwrite question;
  // runs that expect no question leave it empty.
  int Run(std::vector<std::string> args, const std::string& keys = "") {
    testing_support::FakeConsole console(keys);
    testing_support::FixedClock clock(FixedTime());
    int status = RunQuendar(args, console, clock);
    out_ = console.out();
    return status;
  }

  testing_support::ScratchWorkDir dir_;
  std::string out_;
};

TEST_F(QuendarRunTest, WorkedExample) {
  dir_.Write("demo.rbt", kDemoRbt);
  EXPECT_EQ(Run({"demo.rbt"}), 0);
  EXPECT_EQ(out_, kDemoConsole);
  EXPECT_EQ(dir_.Read("demo.asm"), kDemoAsm);
}

TEST_F(QuendarRunTest, CrLfAndCtrlZInputsGiveTheSameListing) {
  std::string crlf;
  // Only the line ends change: "1\n" becomes "1\r\n", and every other character is copied as it
  // is.
  for (char c : std::string(kDemoRbt))
    crlf += c == '\n' ? "\r\n" : std::string(1, c);
  // The sixteen bits behind the Ctrl-Z must not be read, or the output would no longer equal the
  // worked example. The literals stay apart because a hex escape takes in all hex digits that
  // follow, so "\x1a1111" would be one oversized character.
  dir_.Write("demo.rbt", crlf +
                             "\x1a"
                             "1111000011110000\r\n");
  EXPECT_EQ(Run({"demo.rbt"}), 0);
  EXPECT_EQ(out_, kDemoConsole);
  EXPECT_EQ(dir_.Read("demo.asm"), kDemoAsm);
}

TEST_F(QuendarRunTest, UsageAndRefusedNames) {
  dir_.Write("demo.rbt", kDemoRbt);
  dir_.Write("demo.Rbt", kDemoRbt);
  // No argument, and three words none of which is an option.
  for (auto args : {std::vector<std::string>{},
                    std::vector<std::string>{"demo.rbt", "DB", "x"}}) {
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(out_, kUsage);
  }
  // The name is judged before the file is opened: demo.Rbt is refused although it exists, for its
  // mixed-case extension, and missing.txt gets this message, not the open error.
  for (const char* name : {"demo.Rbt", "demo.rb", "demo", "missing.txt"}) {
    EXPECT_EQ(Run({name}), 1) << name;
    EXPECT_EQ(out_, " ----- input file error ! ------ \n\a") << name;
  }
  std::filesystem::create_directory(dir_.Path("dir.rbt"));
  // These names pass the extension check, MISSING.RBT in capitals too, and fail only at opening; a
  // directory is reported like a missing file.
  for (const char* name : {"missing.rbt", "dir.rbt", "MISSING.RBT"}) {
    EXPECT_EQ(Run({name}), 1) << name;
    EXPECT_EQ(out_, std::string("input file ") + name + " open error \n \a");
  }
  EXPECT_FALSE(dir_.Exists("demo.asm"));
  EXPECT_FALSE(dir_.Exists("missing.asm"));
}

// --help and --version, as the only argument; with another argument they
// are words of the DOS command line as ever.
TEST_F(QuendarRunTest, HelpAndVersionAsTheOnlyArgument) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out_.substr(0, 21), " command syntax :  \n ");
  EXPECT_NE(
      out_.find("  -w, -W     replace an existing listing without asking"),
      std::string::npos);
  EXPECT_NE(out_.find("The manual: man quendar"), std::string::npos);
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out_, "quendar (TALVEN/QUENDAR project) 1.3.0\n");
  // With a second argument --help is taken as the name of the input and fails the extension check.
  // In the --version case below, -w is accepted as an option and the same check refuses the name.
  EXPECT_EQ(Run({"--help", "DB"}), 1);
  EXPECT_EQ(out_, " ----- input file error ! ------ \n\a");
  EXPECT_EQ(Run({"--version", "-w"}), 1);
  EXPECT_EQ(out_, " ----- input file error ! ------ \n\a");
}

TEST_F(QuendarRunTest, NamesOfTheListing) {
  std::filesystem::create_directory(dir_.Path("sub"));
  // The listing keeps the directory, cuts the base name to eight characters (averylongname to
  // averylon) and has a lower-case .asm even for an input in .RBT.
  dir_.Write("sub/averylongname.RBT", kDemoRbt);
  EXPECT_EQ(Run({"sub/averylongname.RBT"}), 0);
  EXPECT_TRUE(dir_.Exists("sub/averylon.asm"));
  dir_.Write("demo.rbtx", kDemoRbt);  // the extension is cut to four
  EXPECT_EQ(Run({"demo.rbtx"}), 0);
  // One byte more than the worked listing, just as demo.rbtx is one character longer than
  // demo.rbt.
  EXPECT_EQ(dir_.Read("demo.asm").size(), std::string(kDemoAsm).size() + 1);

  // A listing name that leads to the input is refused before it is created.
  dir_.Write("real.rbt", kDemoRbt);
  // The link target is relative to the link's own directory. Opening real.asm for writing would
  // truncate real.rbt, which is why the input is compared again after the run.
  std::filesystem::create_symlink("real.rbt", dir_.Path("real.asm"));
  EXPECT_EQ(Run({"real.rbt"}), 1);
  EXPECT_EQ(out_, "The output file real.asm is an input file ! \n \a");
  EXPECT_EQ(dir_.Read("real.rbt"), kDemoRbt);

  // A listing that cannot be created.
  dir_.Write("blocked.rbt", kDemoRbt);
  // A directory already holds the listing's name; the run reports that it cannot create the file
  // and does not ask about overwriting.
  std::filesystem::create_directory(dir_.Path("blocked.asm"));
  EXPECT_EQ(Run({"blocked.rbt"}), 1);
  EXPECT_EQ(out_, "Can not create this blocked.asm output file ! \n \a");
}

TEST_F(QuendarRunTest, FailuresAndWhatTheyLeave) {
  // The longest run of ones here is seven, so the dummy bits are not found.
  dir_.Write("none.rbt", "header\n1111111011111110\n");
  EXPECT_EQ(Run({"none.rbt"}), 1);
  EXPECT_EQ(out_,
            "** Error **  Can not find the Dummy Bits in none.rbt file.\n\a");
  EXPECT_FALSE(dir_.Exists("none.asm"));

  // Eight ones in a row are found as the dummy bits, but the input ends twelve bits later, too
  // early for a valid file. The first message is therefore printed before the error.
  dir_.Write("short.rbt", "header\n11111111001000000000\n");
  EXPECT_EQ(Run({"short.rbt"}), 1);
  EXPECT_EQ(out_,
            "**  found the Dummy Bits in short.rbt file. \n"
            "*** Error !!  ****  this short.rbt file format error. \a");
  EXPECT_FALSE(dir_.Exists("short.asm"));

  // A failed run over an existing listing leaves it as it was, with no
  // temporary file beside it.
  dir_.Write("short.asm", "old listing\n");
  // The -w permits the replacement, so it is the failure alone that must keep the old text.
  EXPECT_EQ(Run({"short.rbt", "-w"}), 1);
  EXPECT_NE(out_.find("this short.rbt file format error. \a"),
            std::string::npos);
  EXPECT_EQ(dir_.Read("short.asm"), "old listing\n");
  EXPECT_EQ(dir_.List(),
            (std::vector<std::string>{"none.rbt", "short.asm", "short.rbt"}));
}

#if !defined(_WIN32)
TEST_F(QuendarRunTest, InputThatCannotBeReadTwice) {
  // The length count is read, then the input read again from its start: a
  // pipe cannot go back, and reading on would give a wrong listing.
  mkfifo(dir_.Path("pipe.rbt").c_str(), 0600);
  // Opening a pipe for writing blocks until a reader opens it, so the writer needs a thread of its
  // own.
  std::thread writer([&] {
    std::ofstream(dir_.Path("pipe.rbt"), std::ios::binary) << kDemoRbt;
  });
  // EXPECT, not ASSERT: a mismatch must still reach the join, since destroying a joinable thread
  // terminates the program.
  EXPECT_EQ(Run({"pipe.rbt"}), 1);
  writer.join();
  EXPECT_EQ(out_,
            "**  found the Dummy Bits in pipe.rbt file. \n"
            "Can not read the pipe.rbt file ! \n\a");
  EXPECT_EQ(dir_.List(), std::vector<std::string>{"pipe.rbt"});
}
#endif

TEST_F(QuendarRunTest, OverwriteIsAskedWithoutAnOption) {
  dir_.Write("demo.rbt", kDemoRbt);
  dir_.Write("demo.asm", "old listing\n");
  // The "y" is echoed behind the question with a line end, and from there on the console text is
  // that of a run with no listing in the way.
  EXPECT_EQ(Run({"demo.rbt"}, "y"), 0);
  EXPECT_EQ(out_,
            " The demo.asm file has existed, Do you want to overwrite it "
            "?(y/n) \ay\n" +
                kDemoConsole);
  EXPECT_EQ(dir_.Read("demo.asm"), kDemoAsm);
}

TEST_F(QuendarRunTest, OverwriteOptionAndMistypedOptions) {
  dir_.Write("demo.rbt", kDemoRbt);
  // -w or -W, before or after the directive, replaces the listing unasked.
  for (auto args : {std::vector<std::string>{"demo.rbt", "-w"},
                    std::vector<std::string>{"demo.rbt", "-W", "dcb"},
                    std::vector<std::string>{"demo.rbt", "dcb", "-w"}}) {
    // Written anew on every pass, so that each run meets an old listing to replace.
    dir_.Write("demo.asm", "old listing\n");
    EXPECT_EQ(Run(args), 0) << args.back();
    EXPECT_EQ(out_, kDemoConsole) << args.back();
    // Only the head is compared, since a run with dcb differs from the worked listing in its
    // directive.
    EXPECT_EQ(dir_.Read("demo.asm").substr(0, 10), "; ========");
  }
  // Any other word that begins with '-' is no directive.
  dir_.Write("demo.asm", "old listing\n");
  // "-wo" shows that an option must match whole; "-w DB x" still leaves three words once the
  // option is taken out, and "-w" alone leaves no input name.
  for (auto args : {std::vector<std::string>{"demo.rbt", "-x"},
                    std::vector<std::string>{"demo.rbt", "-wo"},
                    std::vector<std::string>{"demo.rbt", "-w", "-o"},
                    std::vector<std::string>{"demo.rbt", "-w", "DB", "x"},
                    std::vector<std::string>{"-w"}}) {
    EXPECT_EQ(Run(args), 1) << args.back();
    EXPECT_EQ(out_, kUsage) << args.back();
  }
  EXPECT_EQ(dir_.Read("demo.asm"), "old listing\n");
}

TEST_F(QuendarRunTest, CountsThatDifferAreReportedWithStatus2) {
  // 40 bits more than the count announces.
  dir_.Write("long.rbt", Rawbits(221, 261));
  EXPECT_EQ(Run({"long.rbt"}), 2);
  const std::string expected =
      "**  found the Dummy Bits in long.rbt file. \n"
      "**** Error ***** input file format error.\n\a"
      "---- The long.asm file has been made. ----- \n"
      "     It has 21H (33) bytes hex code.  (Chksum : ";
  EXPECT_EQ(out_.substr(0, expected.size()), expected);
  std::string listing = dir_.Read("long.asm");
  EXPECT_NE(listing.find("Chksum :"), std::string::npos);
  // Three extra bits still fit the last partial value: no message.
  dir_.Write("fits.rbt", Rawbits(221, 224));
  EXPECT_EQ(Run({"fits.rbt"}), 0);
  EXPECT_EQ(out_.find("Error"), std::string::npos);
  // Fewer bits than announced.
  dir_.Write("cut.rbt", Rawbits(221, 200));
  EXPECT_EQ(Run({"cut.rbt"}), 2);
  EXPECT_NE(out_.find("**** Error ***** input file format error.\n\a"),
            std::string::npos);
}

TEST_F(QuendarRunTest, ListingsBeyond32767Values) {
  // 320000 bits make 40000 values (9c40H). The offsets checked below lie on both sides of 8000H,
  // where a signed 16-bit counter would turn negative, and at the last full line, 9c40H - 10H =
  // 9c30H.
  const uint32_t bits = 40000 * 8;
  dir_.Write("big.rbt", Rawbits(bits, bits));
  EXPECT_EQ(Run({"big.rbt"}), 0);
  EXPECT_NE(out_.find("     It has 9c40H (40000) bytes hex code."),
            std::string::npos);
  std::string listing = dir_.Read("big.asm");
  EXPECT_NE(listing.find(" ; offset = 7ff0H \r\n"), std::string::npos);
  EXPECT_NE(listing.find(" ; offset = 8000H \r\n"), std::string::npos);
  EXPECT_NE(listing.find(" ; offset = 9c30H \r\n"), std::string::npos);
}

TEST_F(QuendarRunTest, DirectiveIsTakenAsTyped) {
  dir_.Write("demo.rbt", kDemoRbt);
  EXPECT_EQ(Run({"demo.rbt", "dcb"}), 0);
  std::string listing = dir_.Read("demo.asm");
  EXPECT_NE(listing.find("        dcb       00H,  00H,  1cH        "),
            std::string::npos);
  // A value that begins with a letter gets a leading 0, as assemblers require, and others a blank,
  // so that the columns stay aligned.
  EXPECT_NE(listing.find("        dcb      0ffH,  04H,  00H, 0b0H"),
            std::string::npos);
  EXPECT_NE(listing.find("        dcb       22H, 0cdH, 0f1H, 0f4H\r\n"),
            std::string::npos);
}

TEST(SummaryLineTest, CountsBeyond32BitsKeepAllTheirDigits) {
  EXPECT_EQ(SummaryLine(28, 0xda6),
            "     It has 1cH (28) bytes hex code.  (Chksum :   da6H) \n ");
  // Cut to 32 bits, this count would lose its first digit and read 23456789H (591751049). The
  // checksum is padded to four places, which is why da6H above has one blank more.
  EXPECT_EQ(SummaryLine(0x123456789LL, 0xffff),
            "     It has 123456789H (4886718345) bytes hex code.  (Chksum :  "
            "ffffH) \n ");
}

#if !defined(_WIN32)
TEST_F(QuendarRunTest, FullDiskIsNoSuccess) {
  dir_.Write("full.rbt", Rawbits(80000, 80000));
  // A listing that is a device: written in place, and left a device.
  if (dir_.MakeDevice("full.asm", 7).empty()) {
    GTEST_SKIP() << dir_.NoDeviceReason();
  }
  // The device already exists under the listing's name, so the run asks first and the "y" lets it
  // go on to the write.
  EXPECT_EQ(Run({"full.rbt"}, "y"), 1);
  EXPECT_NE(out_.find("Can not write the full.asm output file ! \n\a"),
            std::string::npos);
  // The write error must be noticed before the closing lines are printed.
  EXPECT_EQ(out_.find("has been made"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_character_file(dir_.Path("full.asm")));
}
#endif

}  // namespace
}  // namespace quendar
