// Bad inputs and faults, run through the built programs: each ends with its
// exact message (or one clear line) and status, leaves every input file as it
// was, and leaves the output as the run sequence says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "tests/support/lines.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// Runs the built talven and quendar on damaged, huge, empty or hostile inputs and compares status,
// console text and output files with exact expectations. The fixture works in a directory of its
// own, and its Write remembers the bytes of each file, which Run compares again after each program
// ends. A file that a program is meant to replace must therefore bypass Write or be taken out of
// that record. Tests pass -w where the question about overwriting would be in the way, and give
// keys where the question is what they test.
const char kLca[] =
    "LCA design file\r\n"
    "Design DEMO 4003PC84\r\n"
    "Addnet CORE/SEL_LO CLB_AA.X DEC.T1.O1 PAD1.I\r\n";

const char kRecord[] = "A R1C1 LOG T SEL\r\n";

const char kListing[] =
    " NetName = SEL     Line = 1 \n"
    "  There are 1 fast decoder net in this LCA file. \n";

// The defaults fit kLca stored as in.lca; a test with another device or file name passes its own.
std::string Processing(const std::string& device = "XC4003",
                       const std::string& lca = "in.lca") {
  return " Processing ......... \n The device " + device +
         " chip is selected in " + lca + " file. \n";
}

// Random bytes; |ctrl_z| keeps the Ctrl-Z bytes, which end a text file's
// data wherever they stand.
std::string RandomBytes(size_t size, uint32_t seed, bool ctrl_z = true) {
  // The standard fixes the sequence of mt19937 for a given seed, so the bytes are the same on each
  // platform.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    c = static_cast<char>(random());
    // Only the Ctrl-Z bytes change; the others stay as the same seed gives them with the flag set.
    if (!ctrl_z && c == '\x1a') c = 'z';
  }
  return bytes;
}

class BadInputTest : public ::testing::Test {
 protected:
  // The programs run one level below the scratch directory, so the keys file that Run writes
  // beside it does not lie among their files.
  BadInputTest() { fs::create_directories(Dir()); }

  fs::path Dir() const { return fs::path(scratch_.Path("run")); }

  // Bytes stored here are a promise that no later run changes the file. To set up a file that a
  // program may replace, write through scratch_ directly.
  void Write(const std::string& name, const std::string& bytes) {
    scratch_.Write("run/" + name, bytes);
    inputs_[name] = bytes;
  }
  std::string Read(const std::string& name) const {
    return scratch_.Read("run/" + name);
  }
  bool Exists(const std::string& name) const {
    return scratch_.Exists("run/" + name);
  }

  // Standard input is one of three things: nothing by default, a closed descriptor for
  // kClosedInput, or a file that holds the given keys. The setup text is passed on to RunProgram.
  ProgramRun Run(const std::string& program,
                 const std::vector<std::string>& args,
                 const std::string& keys = "", const std::string& setup = "") {
    std::string stdin_path = testing_support::kNoInput;
    if (keys == testing_support::kClosedInput) {
      stdin_path = keys;
    } else if (!keys.empty()) {
      stdin_path = scratch_.Write("keys", keys);
    }
    ProgramRun run = RunProgram(Dir(), program, args, stdin_path, setup);
    // For a closed input no keys file was made; remove then just returns false.
    if (!keys.empty()) std::filesystem::remove(scratch_.Path("keys"));
    // Whatever happened, no input has changed.
    for (const auto& [name, bytes] : inputs_) {
      // EXPECT lets the loop go on, so each changed file is named, and the caller still gets its
      // result.
      EXPECT_EQ(Read(name), bytes) << name << " changed";
    }
    return run;
  }

  // The EBP output less its 34 header lines.
  std::string Body(const std::string& name) const {
    return testing_support::AfterLines(Read(name), 34).value_or("<no header>");
  }

  testing_support::ScratchDir scratch_;
  // Expected bytes by name, relative to the run directory. Writing a name again replaces the
  // expectation, which lets a loop reuse one file name.
  std::map<std::string, std::string> inputs_;
};

TEST_F(BadInputTest, TalvenOnRandomAndNulBytes) {
  Write("in.lca", kLca);
  // Without its Ctrl-Z bytes the noise is parsed until it breaks the record format. The next file
  // has the same seed but keeps them, so its data end early and the run succeeds.
  Write("random.ctl", RandomBytes(100000, 1, false));
  Write("stopped.ctl", RandomBytes(100000, 1));
  Write("random.lca", RandomBytes(100000, 2));
  // The count-and-character constructor is needed here: a literal passed as a C string would end
  // at its first NUL.
  Write("zeros.ctl", std::string(1000, '\0') + " R1C1 LOG T SEL\r\n");

  ProgramRun run = Run("talven", {"random.ctl", "in.lca", "-w"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            Processing() + kListing + " Input file format error !  \n ");
  EXPECT_FALSE(Exists("random.ebp"));

  // Its first Ctrl-Z stands inside the first word, which so ends the data.
  run = Run("talven", {"stopped.ctl", "in.lca", "-w"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Body("stopped.ebp"), "");

  run = Run("talven", {"zeros.ctl", "random.lca", "-w"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            " Processing ......... \n"
            "UnKnow device type in the random.lca input file ! \n \a");
  // The device type is looked for before any output remains, so the failed run leaves no
  // zeros.ebp.
  EXPECT_FALSE(Exists("zeros.ebp"));

  // A signal name of NUL bytes is a name like any other.
  run = Run("talven", {"zeros.ctl", "in.lca", "-w"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(Body("zeros.ebp")
                .find("; bit0 of " + std::string(1000, '\0') + " Signal. \r\n"),
            std::string::npos);
}

TEST_F(BadInputTest, TalvenOnHugeLinesAndTokens) {
  Write("in.lca", kLca);
  const std::string mega(1 << 20, 'x');
  // The longest token of a control file: 64 KiB.
  const std::string most(1 << 16, 'x');
  Write("line.ctl", "#" + std::string(1 << 20, ' ') + "\r\n" + kRecord);
  Write("token.ctl", most + " R1C1 LOG T SEL\r\n: " + most + "\r\n");
  Write("mega.ctl", kRecord + mega + " R1C1 LOG T SEL\r\n");
  Write("long.lca",
        "LCA\r\n" + mega + "\r\nDesign 4003\r\n" + "Addnet SEL DEC.x.O2 \r\n");

  // The comment takes 249 characters; the rest of the line is blanks.
  ProgramRun run = Run("talven", {"line.ctl", "in.lca", "-w"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Body("line.ebp").substr(0, 251), "; " + std::string(249, ' '));

  run = Run("talven", {"token.ctl", "in.lca", "-w"});
  EXPECT_EQ(run.status, 0);
  std::string body = Body("token.ebp");
  EXPECT_NE(body.find("; bit0 of " + most + " Signal. \r\n"),
            std::string::npos);
  EXPECT_NE(body.find("\r\n" + most + " label  byte \r\n"), std::string::npos);
  // A longer one is no control file's: the file-format message, behind the
  // record before it, and no table.
  run = Run("talven", {"mega.ctl", "in.lca", "-w"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            Processing() + kListing + " Input file format error !  \n ");
  EXPECT_FALSE(Exists("mega.ebp"));

  // A line of a megabyte is read 249 characters at a time: the device line
  // stands too far down.
  run = Run("talven", {"line.ctl", "long.lca", "-w"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            " Processing ......... \n"
            "UnKnow device type in the long.lca input file ! \n \a");
}

TEST_F(BadInputTest, TalvenOnManyAndDeepNets) {
  std::string lca = "LCA\r\nDesign 4005\r\n";
  for (int i = 0; i < 10000; ++i) {
    lca += "Addnet N" + std::to_string(i) + " DEC.x.O" +
           std::to_string(i % 4 + 1) + " \r\n";
  }
  // The name alone is 4890 characters long, so its DEC word lies far past the first 249. The line
  // therefore adds no net and the count below stays at 10000.
  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "L" + std::to_string(i) + "/";
  lca += "Addnet " + deep + "LAST DEC.x.O3 \r\n";  // cut at 249 characters
  Write("many.lca", lca);
  Write("c.ctl", "A R1C1 IO1 T N9999\r\nB R1C1 IO1 T N0\r\n");
  ProgramRun run = Run("talven", {"c.ctl", "many.lca"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.console.find(
                "  There are 10000 fast decoder net in this LCA file. \n"),
            std::string::npos);

  // Within the 249 characters a line read takes, a name of many
  // components is kept whole, its last component stored.
  std::string wide = "Addnet ";
  for (int i = 0; i < 40; ++i) wide += "a" + std::to_string(i) + "/";
  wide += "END DEC.T1.O2 \r\n";
  // Guards the premise of this half: the line is 173 characters long, and a longer one would be
  // cut and test something else.
  ASSERT_LT(wide.size(), 249u);
  Write("deep.lca", std::string("LCA\r\nDesign 4003\r\n") + wide);
  Write("d.ctl", "A R1C1 IO2 T END\r\n");
  run = Run("talven", {"d.ctl", "deep.lca"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console,
            Processing("XC4003", "deep.lca") +
                " NetName = END     Line = 2 \n"
                "  There are 1 fast decoder net in this LCA file. \n"
                "....... Finished ....... \n");
}

TEST_F(BadInputTest, TalvenOnBadClbWords) {
  Write("in.lca", kLca);
  const std::string hundred(100, '7');
  // Each word breaks the form or the range in its own way: row 0, a sign, numbers too large for
  // the grid or for an integer, a missing number or a missing half. R65537C1 would pass as row 1
  // if the row were cut to 16 bits, and R11C1 is one row beyond the ten of the XC4003.
  for (const std::string& clb :
       std::vector<std::string>{"R0C1", "R-1C2", "R99999999C1", "R65537C1",
                                "R1C1" + hundred, "R11C1", "RC1", "C1", "R1"}) {
    // A comment and a good record come first, so the fault is met only after there is something to
    // write. The missing c.ebp then shows that no partial output is left.
    Write("c.ctl",
          "# kept\r\n" + std::string(kRecord) + "B " + clb + " LOG T SEL\r\n");
    ProgramRun run = Run("talven", {"c.ctl", "in.lca", "-w"});
    EXPECT_EQ(run.status, 1) << clb;
    EXPECT_EQ(run.console,
              Processing() + kListing + " Input file format error !  \n ")
        << clb;
    EXPECT_FALSE(Exists("c.ebp")) << clb;
  }
}

TEST_F(BadInputTest, EmptyFilesAndDirectories) {
  Write("in.lca", kLca);
  Write("empty.ctl", "");
  Write("empty.lca", "");
  Write("empty.rbt", "");
  // Directories are made without Write, because Run could not read them back as files.
  fs::create_directory(Dir() / "dir.ctl");
  fs::create_directory(Dir() / "dir.rbt");
  fs::create_directory(Dir() / "outdir");

  ProgramRun run = Run("talven", {"empty.ctl", "in.lca"});
  EXPECT_EQ(run.status, 0);
  // An empty body means that all 34 header lines were written; a missing header would give another
  // text.
  EXPECT_EQ(Body("empty.ebp"), "");
  // The run before made empty.ebp, so -w is needed to keep the question away.
  run = Run("talven", {"empty.ctl", "empty.lca", "-w"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            " Processing ......... \n"
            "UnKnow device type in the empty.lca input file ! \n \a");
  run = Run("talven", {"dir.ctl", "in.lca", "-oout.ebp"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            " Processing ......... \n"
            "Can not open this dir.ctl input file ! \n \a");
  EXPECT_FALSE(Exists("out.ebp"));
  run = Run("talven", {"empty.ctl", "in.lca", "-ooutdir"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            " Processing ......... \n"
            "Can not create this outdir output file ! \n \a");

  run = Run("quendar", {"empty.rbt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            "** Error **  Can not find the Dummy Bits in empty.rbt file.\n\a");
  EXPECT_FALSE(Exists("empty.asm"));
  run = Run("quendar", {"dir.rbt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console, "input file dir.rbt open error \n \a");
  // quendar takes its output name from the input, so a directory called blocked.asm is enough to
  // make creating the output fail.
  fs::create_directory(Dir() / "blocked.asm");
  Write("blocked.rbt", "11111111");
  run = Run("quendar", {"blocked.rbt"});
  EXPECT_EQ(run.status, 1);
  // The input does hold eight ones, yet no line about finding them is expected: the output is
  // opened before the search is reported.
  EXPECT_EQ(run.console, "Can not create this blocked.asm output file ! \n \a");
}

TEST_F(BadInputTest, OutputOptionNamingAnInput) {
  Write("in.lca", kLca);
  Write("c.ctl", kRecord);
  // The last option spells in.lca as another path, so comparing the names as text would miss it.
  // With -w nothing is asked, and the check in Run proves that the inputs survive.
  for (std::string option : {"-oc.ctl", "-oin.lca", "-O./in.lca"}) {
    ProgramRun run = Run("talven", {"c.ctl", "in.lca", "-w", option});
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.console, " Processing ......... \nThe output file " +
                               option.substr(2) + " is an input file ! \n \a");
  }
}

TEST_F(BadInputTest, QuendarOnRandomBytesAndNoDummyBits) {
  // A million characters without eight ones in a row.
  std::string bits;
  // Each eighth character is a 0, which leaves runs of seven ones, one short of the dummy bits.
  for (int i = 0; i < 1000000; ++i) bits += i % 8 == 7 ? '0' : '1';
  Write("nodummy.rbt", bits);
  ProgramRun run = Run("quendar", {"nodummy.rbt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.console,
      "** Error **  Can not find the Dummy Bits in nodummy.rbt file.\n\a");
  EXPECT_FALSE(Exists("nodummy.asm"));

  // Random bytes hold a run of eight ones nowhere: none of their bytes is a
  // '1' often enough. With ones among them, the counts disagree.
  Write("random.rbt", RandomBytes(200000, 3));
  run = Run("quendar", {"random.rbt"});
  EXPECT_EQ(run.status, 1);
  std::string noise = RandomBytes(200000, 4);
  for (size_t i = 0; i < noise.size(); i += 3) noise[i] = '1';
  // The eight ones in front make sure that the dummy bits are found, so the run gets as far as
  // comparing the counts. It ends with 2, but the listing is still made.
  Write("noise.rbt", "11111111" + noise);
  run = Run("quendar", {"noise.rbt"});
  EXPECT_EQ(run.status, 2) << run.console;
  EXPECT_NE(run.console.find("---- The noise.asm file has been made. ----- \n"),
            std::string::npos);
  std::string listing = Read("noise.asm");
  // The closing rule of 2 + 72 + 3 = 77 characters shows that the listing was written to its end.
  EXPECT_EQ(listing.substr(listing.size() - 77),
            "; "
            "=================================================================="
            "====== \r\n");

  // A megabyte line of text before the bits.
  Write("longline.rbt", std::string(1 << 20, 'x') +
                            "\r\n11111111"
                            "0010" +
                            std::string(24, '0') + "\r\n");
  run = Run("quendar", {"longline.rbt"});
  EXPECT_EQ(run.status, 2);  // a count of 0 bytes, but two values
}

#if !defined(_WIN32)
TEST_F(BadInputTest, DevicesAsOutputsStayDevices) {
  // Devices of our own, made like /dev/full and /dev/null.
  const std::string full = scratch_.MakeDevice("run/full", 7);
  const std::string null = scratch_.MakeDevice("run/null", 3);
  // Making a device node may not be possible where the tests run; an empty path means that it was
  // not.
  if (full.empty() || null.empty()) GTEST_SKIP() << scratch_.NoDeviceReason();
  Write("in.lca", kLca);
  std::string control;
  // At more than 20 characters of output a record, 5000 records come to over 100000, more than a
  // usual stream buffer holds, so writing fails before the file is closed.
  for (int i = 0; i < 5000; ++i) control += kRecord;
  Write("c.ctl", control);
  ProgramRun run = Run("talven", {"c.ctl", "in.lca", "-w", "-o" + full});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console, Processing() + kListing + "Can not write the " + full +
                             " output file ! \n\a");
  // A failed run removes its partial output elsewhere in these tests; a device must not be removed
  // that way.
  EXPECT_TRUE(fs::is_character_file(full));
  // Windows programs see no device in a POSIX device node: a null device
  // takes the output only here.
  const bool windows = std::getenv("E2E_WINDOWS") != nullptr;
  if (!windows) {
    run = Run("talven", {"c.ctl", "in.lca", "-w", "-o" + null});
    EXPECT_EQ(run.status, 0) << run.console;
  }
  EXPECT_TRUE(fs::is_character_file(null));

  std::string bits = "11111111";
  for (int i = 0; i < 100000; ++i) bits += "01100101";
  Write("full.rbt", bits);
  // quendar has no output option in these runs, so a link under the derived name leads its listing
  // to the device.
  fs::create_symlink(full, Dir() / "full.asm");
  run = Run("quendar", {"full.rbt"}, "y");
  EXPECT_EQ(run.status, 1);
  // (Under Wine a link to a device is no existing file, so the question
  // may not come.)
  const std::string tail =
      "**  found the Dummy Bits in full.rbt file. \n"
      "Can not write the full.asm output file ! \n\a";
  ASSERT_GE(run.console.size(), tail.size());
  EXPECT_EQ(run.console.substr(run.console.size() - tail.size()), tail);
  EXPECT_EQ(run.console.find("has been made"), std::string::npos);
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_TRUE(fs::is_symlink(Dir() / "full.asm"));
  // This removes the link itself and not the device it points to.
  fs::remove(Dir() / "full.asm");
  if (windows) return;
  fs::create_symlink(null, Dir() / "null.asm");
  Write("null.rbt", bits);
  run = Run("quendar", {"null.rbt", "-w"});
  // The made-up bits carry no byte count that is sure to fit, so a status of 2 is accepted; only 1
  // would mean that the device did not take the output.
  EXPECT_NE(run.status, 1) << run.console;
  EXPECT_TRUE(fs::is_character_file(null));
}
#endif

TEST_F(BadInputTest, AnyAnswerButYesKeepsTheOutput) {
  Write("in.lca", kLca);
  Write("c.ctl", kRecord);
  Write("c.ebp", "old\r\n");
  Write("demo.rbt", "11111111");
  Write("demo.asm", "old listing\r\n");
  struct Case {
    std::string keys;
    std::string echo;  // keys that print nothing are not echoed
  } cases[] = {{"n", "n"},  {"N", "N"}, {"x", "x"},  {"\n", ""},
               {" y", " "}, {"", ""},   {"\x03", ""}};
  for (const Case& c : cases) {
    ProgramRun run = Run("talven", {"c.ctl", "in.lca"}, c.keys);
    EXPECT_EQ(run.status, 1) << int(c.keys.empty() ? 0 : c.keys[0]);
    EXPECT_EQ(run.console,
              " Processing ......... \n The c.ebp file has existed, Do you "
              "want to overwrite it ?(y/n) \a" +
                  c.echo + "\n")
        << run.errors;
    run = Run("quendar", {"demo.rbt"}, c.keys);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.console,
              " The demo.asm file has existed, Do you want to overwrite it "
              "?(y/n) \a" +
                  c.echo + "\n")
        << int(c.keys.empty() ? 0 : c.keys[0]) << " " << run.errors;
  }
  // Only y or Y goes on; the files are replaced.
  Write("ok.rbt",
        "11111111"
        "0010"
        "000000000000000000101000");
  for (std::string key : {"y", "Y"}) {
    scratch_.Write("run/c.ebp", "old\r\n");
    inputs_.erase("c.ebp");
    ProgramRun run = Run("talven", {"c.ctl", "in.lca"}, key);
    EXPECT_EQ(run.status, 0);
    const std::string question =
        " Processing ......... \n The c.ebp file has existed, Do you want to "
        "overwrite it ?(y/n) \a" +
        key + "\n";
    EXPECT_EQ(run.console.substr(0, question.size()), question);
    EXPECT_NE(Body("c.ebp").find("bit0 of A Signal."), std::string::npos);
    scratch_.Write("run/ok.asm", "old listing\r\n");
    run = Run("quendar", {"ok.rbt"}, key);
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_NE(Read("ok.asm").find("0ffH"), std::string::npos);
  }
}

TEST_F(BadInputTest, ClosedStandardInputIsNoAnswer) {
  // With descriptor 0 closed, the control file would be opened on it and
  // its first letter taken for the key.
  Write("in.lca", kLca);
  Write("yfirst.ctl", "YSEL R1C1 LOG T SEL\r\n");
  Write("yfirst.ebp", "old\r\n");
  ProgramRun run =
      Run("talven", {"yfirst.ctl", "in.lca"}, testing_support::kClosedInput);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            " Processing ......... \n The yfirst.ebp file has existed, Do you "
            "want to overwrite it ?(y/n) \a\n");
}

#if !defined(_WIN32)
TEST_F(BadInputTest, ExceptionOfTheSystemIsOneLine) {
#if defined(TQ_SANITIZED)
  GTEST_SKIP() << "the sanitizers reserve more memory than the limit";
#endif
  if (std::getenv("E2E_WINDOWS")) GTEST_SKIP() << "no memory limit in Wine";
  // A million decoder nets run out of the memory the run may have.
  std::string lca = "LCA\r\nDesign 4003\r\n";
  for (int i = 0; i < 1000000; ++i) lca += "Addnet A DEC.O1 \n";
  Write("many.lca", lca);
  Write("a.ctl", "B R1C1 LOG T A\r\n");
  const char kMemory[] = "ulimit -v 50000; ";
  ProgramRun run = Run("talven", {"a.ctl", "many.lca"}, "", kMemory);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            Processing("XC4003", "many.lca") +
                "Can not process the many.lca file : not enough memory ! "
                "\n\a");
  EXPECT_FALSE(Exists("a.ebp"));
  EXPECT_EQ(scratch_.List(), std::vector<std::string>{"run"});

  // A control file without end (of no whitespace) is read in the same
  // memory, up to the first token past the longest: the file-format
  // message, and no table, as for any bad record.
  Write("in.lca", kLca);
  fs::create_symlink("/dev/zero", Dir() / "zero.ctl");
  run = Run("talven", {"zero.ctl", "in.lca"}, "", kMemory);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console,
            Processing() + kListing + " Input file format error !  \n ");
  EXPECT_FALSE(Exists("zero.ebp"));
}
#endif

}  // namespace
