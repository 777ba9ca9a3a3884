// The outputs of the built programs where a run is cut short or the name is
// unusual: an interrupt leaves no temporary file and the old output as it
// was, every name the file system takes can be an output, standard output
// named by a path is written in place, and a closed standard output is no
// place for a result.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/timestamp_mask.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CommandLine;
using testing_support::MaskTimestamp;
using testing_support::ProgramRun;
using testing_support::Quote;
using testing_support::RunProgram;

// decset's change of the examples' table, as its README shows it.
const char kChange[] = "IOSEL_T1=complement";
const char kChangeLine[] = "IOSEL_T1 (IO1): 01 undefined -> 11 Complement\n";

// The signals that a run must clean up after.
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Polls |ready| a bounded number of times, a few milliseconds apart; false
// when it never held.
template <typename Ready>
bool PollUntil(Ready ready) {
  for (int attempt = 0; attempt < 4000; ++attempt) {
    if (ready()) return true;
    usleep(5000);
  }
  return false;
}

class OutputsTest : public ::testing::Test {
 protected:
  OutputsTest() {
    fs::create_directories(Dir());
    for (const char* name : {"decoders.ctl", "decdemo3.lca", "decdemo3.rbt",
                             "decdemo5.lca", "decdemo5.rbt"}) {
      fs::copy_file(fs::path(PROJECT_DIR) / "examples" / name, Dir() / name);
    }
  }
  void SetUp() override {
    if (std::getenv("E2E_WINDOWS")) {
      GTEST_SKIP() << "POSIX signals and names of descriptors";
    }
  }

  fs::path Dir() const { return fs::path(scratch_.Path("run")); }
  std::string Read(const std::string& name) const {
    return scratch_.Read("run/" + name);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    return scratch_.Write("run/" + name, bytes);
  }
  std::vector<std::string> List() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  ProgramRun Run(const std::string& program,
                 const std::vector<std::string>& args) {
    return RunProgram(Dir(), program, args);
  }
  // A run into the file |output|, for the bytes that the others must
  // match: they go to |bytes|, and the file is removed.
  ProgramRun Reference(const std::string& program,
                       const std::vector<std::string>& args,
                       const std::string& output, std::string* bytes) {
    ProgramRun run = Run(program, args);
    EXPECT_EQ(run.status, 0) << run.console << run.errors;
    *bytes = Read(output);
    fs::remove(Dir() / output);
    return run;
  }
  // The examples' tables, for decset: decoders.ebp of the XC4003 board,
  // decdemo5.ebp of the XC4005 one.
  void MakeTable() {
    for (const char* ebp : {"decoders.ebp", "decdemo5.ebp"}) {
      const char* lca =
          ebp == std::string("decoders.ebp") ? "decdemo3.lca" : "decdemo5.lca";
      ProgramRun run =
          Run("talven", {"decoders.ctl", lca, std::string("-o") + ebp, "-w"});
      ASSERT_EQ(run.status, 0) << run.console;
    }
  }

  // Starts |program| in the run folder with standard output on |out|, its
  // messages in a file beside the folder, and |third| (where it is given)
  // as its descriptor 3; the signals are as a shell leaves them for a
  // command it starts.
  pid_t Start(const std::string& program, const std::vector<std::string>& args,
              int out, int third = -1) {
    const std::string shell = "exec " + CommandLine(program, args);
    const std::string dir = Dir().string();
    const std::string errors = scratch_.Path("errors.out");
    const pid_t pid = fork();
    if (pid == 0) {
      for (int signal_number : kSignals) signal(signal_number, SIG_DFL);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      const int in = open(testing_support::kNoInput, O_RDONLY);
      const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (chdir(dir.c_str()) != 0 || in < 0 || err < 0) _exit(127);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      if (third >= 0) dup2(third, 3);
      execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }
  std::string Errors() const { return scratch_.Read("errors.out"); }

  // The exit status of |program| run with standard output closed, as by
  // the shell's >&-.
  int RunClosed(const std::string& program,
                const std::vector<std::string>& args) {
    const std::string shell = "cd " + Quote(Dir().string()) + " && " +
                              CommandLine(program, args) + " <" +
                              testing_support::kNoInput + " >&- 2>" +
                              Quote(scratch_.Path("errors.out"));
    const int raw = std::system(shell.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  testing_support::ScratchDir scratch_;
};

// Everything that arrives on |fd| until its other end closes.
std::string ReadAll(int fd) {
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(block, static_cast<size_t>(got));
  }
  return bytes;
}

int Wait(pid_t pid) {
  int status = -1;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// --- An interrupt ---------------------------------------------------------

struct InterruptCase {
  const char* program;
  const char* source;  // the example that the FIFO carries
  size_t part;         // how much of it comes before the pause: enough for
                       // the program to make its output
  const char* fifo;    // the input's name
  std::vector<std::string> args;
  const char* output;
};

const InterruptCase kInterrupted[] = {
    {"talven",
     "decoders.ctl",
     300,
     "slow.ctl",
     {"slow.ctl", "decdemo3.lca", "-w"},
     "slow.ebp"},
    {"quendar",
     "decdemo3.rbt",
     3000,
     "slow.rbt",
     {"slow.rbt", "-w"},
     "slow.asm"},
    // decset reads a block of 64 KiB before it goes on.
    {"decset",
     "decdemo5.rbt",
     70000,
     "slow.rbt",
     {"set", "decdemo5.ebp", "slow.rbt", "-o", "out.rbt", kChange},
     "out.rbt"},
};

// A run whose input arrives slowly gets each signal once its temporary
// file is there: it ends by that signal, leaves no temporary file, and the
// old output as it was.
TEST_F(OutputsTest, InterruptRemovesTheTemporaryFileAndKeepsTheOldOutput) {
  MakeTable();
  const std::string old_output = "the output of an earlier run\r\n";
  for (const InterruptCase& c : kInterrupted) {
    for (int signal_number : kSignals) {
      SCOPED_TRACE(std::string(c.program) + " and " + strsignal(signal_number));
      Write(c.output, old_output);
      const std::vector<std::string> before = [&] {
        std::vector<std::string> names = List();
        names.push_back(c.fifo);
        std::sort(names.begin(), names.end());
        return names;
      }();
      const std::string fifo = (Dir() / c.fifo).string();
      ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
      const std::string console = scratch_.Path("console.out");
      const int out = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      ASSERT_GE(out, 0);
      const pid_t pid = Start(c.program, c.args, out);
      close(out);
      ASSERT_GT(pid, 0);

      // The program opens its input; the writer then gives it a part.
      int feed = -1;
      const bool opened = PollUntil([&] {
        feed = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        return feed >= 0 || waitpid(pid, nullptr, WNOHANG) != 0;
      });
      ASSERT_TRUE(opened && feed >= 0)
          << "the input was never opened: " << Errors();
      fcntl(feed, F_SETFL, 0);
      const std::string part = Read(c.source).substr(0, c.part);
      ASSERT_EQ(write(feed, part.data(), part.size()),
                static_cast<ssize_t>(part.size()));

      const std::string hidden = std::string(".") + c.output + ".";
      const bool temporary = PollUntil([&] {
        for (const std::string& name : List()) {
          if (name.rfind(hidden, 0) == 0) return true;
        }
        return false;
      });
      ASSERT_TRUE(temporary) << "no temporary file appeared";
      ASSERT_EQ(kill(pid, signal_number), 0);
      const int status = Wait(pid);
      close(feed);

      EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
      if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), signal_number);
      }
      EXPECT_EQ(List(), before);
      EXPECT_EQ(Read(c.output), old_output);
      // What a failed case left must not stand for the next one's file.
      for (const std::string& name : List()) {
        if (name.rfind(hidden, 0) == 0) fs::remove(Dir() / name);
      }
      fs::remove(fifo);
    }
  }
}

// --- A long name ----------------------------------------------------------

// The name of |length| bytes that ends in |extension|.
std::string NameOf(size_t length, const std::string& extension) {
  return std::string(length - extension.size(), 'n') + extension;
}

// Every length up to the file system's limit, where the temporary file's
// name must be shorter than the output's own name plus its additions.
constexpr size_t kShortestLong = 240;
constexpr size_t kLongest = 255;

TEST_F(OutputsTest, TalvenWritesOutputsOfNamesUpToTheLimit) {
  std::string table;
  ProgramRun reference =
      Reference("talven", {"decoders.ctl", "decdemo3.lca", "-oshort.ebp", "-w"},
                "short.ebp", &table);
  table = MaskTimestamp(table);
  const std::vector<std::string> inputs = List();
  for (size_t length = kShortestLong; length <= kLongest; ++length) {
    SCOPED_TRACE(length);
    const std::string name = NameOf(length, ".ebp");
    ProgramRun run =
        Run("talven", {"decoders.ctl", "decdemo3.lca", "-o" + name, "-w"});
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(run.console, reference.console);
    // The table names its output in one header line.
    std::string expected = table;
    const std::string named = "Output File    : short.ebp";
    ASSERT_NE(expected.find(named), std::string::npos);
    expected.replace(expected.find(named), named.size(),
                     "Output File    : " + name);
    EXPECT_EQ(MaskTimestamp(Read(name)), expected);
    fs::remove(Dir() / name);
    EXPECT_EQ(List(), inputs);
  }
}

// quendar names its listing after its input, cut to eight letters; a link
// of that name leads to the long one, and its temporary file stands there.
TEST_F(OutputsTest, QuendarWritesThroughALinkToANameUpToTheLimit) {
  std::string listing;
  ProgramRun reference =
      Reference("quendar", {"decdemo3.rbt", "-w"}, "decdemo3.asm", &listing);
  listing = MaskTimestamp(listing);
  for (size_t length = kShortestLong; length <= kLongest; ++length) {
    SCOPED_TRACE(length);
    const std::string name = NameOf(length, ".asm");
    Write(name, "an older listing");
    fs::create_symlink(name, Dir() / "decdemo3.asm");
    const std::vector<std::string> before = List();
    ProgramRun run = Run("quendar", {"decdemo3.rbt", "-w"});
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(run.console, reference.console);
    EXPECT_EQ(MaskTimestamp(Read(name)), listing);
    EXPECT_TRUE(fs::is_symlink(Dir() / "decdemo3.asm"));
    EXPECT_EQ(List(), before);
    fs::remove(Dir() / "decdemo3.asm");
    fs::remove(Dir() / name);
  }
}

TEST_F(OutputsTest, DecsetWritesOutputsOfNamesUpToTheLimit) {
  MakeTable();
  std::string copy;
  Reference("decset",
            {"set", "decoders.ebp", "decdemo3.rbt", "-o", "short.rbt", kChange},
            "short.rbt", &copy);
  const std::vector<std::string> inputs = List();
  for (size_t length = kShortestLong; length <= kLongest; ++length) {
    SCOPED_TRACE(length);
    const std::string name = NameOf(length, ".rbt");
    ProgramRun run = Run(
        "decset", {"set", "decoders.ebp", "decdemo3.rbt", "-o", name, kChange});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.console, kChangeLine);
    EXPECT_EQ(Read(name), copy);
    fs::remove(Dir() / name);
    EXPECT_EQ(List(), inputs);
  }
}

// --- Standard output by name ----------------------------------------------

// A regular file is opened as the shell's >> opens it, with a line in it
// already.
enum class Stream { kPipe, kSocket, kFile };

// The two ends of a pipe or a socket pair: [0] is read, [1] written.
bool MakeStream(Stream kind, int ends[2]) {
  if (kind == Stream::kPipe) return pipe(ends) == 0;
  return socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0;
}

struct StreamCase {
  Stream kind;
  const char* name;  // the output's name, which leads to standard output
};

const StreamCase kStreams[] = {
    {Stream::kPipe, "/dev/stdout"},       {Stream::kPipe, "/dev/fd/1"},
    {Stream::kPipe, "/proc/self/fd/1"},   {Stream::kSocket, "/dev/stdout"},
    {Stream::kSocket, "/proc/self/fd/1"}, {Stream::kFile, "/dev/stdout"},
    {Stream::kFile, "/dev/fd/1"},         {Stream::kFile, "/proc/self/fd/1"},
};

std::string KindName(Stream kind) {
  return kind == Stream::kPipe     ? "a pipe"
         : kind == Stream::kSocket ? "a socket"
                                   : "a file opened to append";
}

// The line that a file on standard output holds before the run.
const char kLog[] = "log of the board's build\n";

class StandardOutputTest : public OutputsTest {
 protected:
  // What |program| writes on standard output, a pipe, a socket or a file
  // (whose first line must stay); |third|, where it is given, is the
  // program's descriptor 3.
  std::string RunInto(Stream kind, const std::string& program,
                      const std::vector<std::string>& args, int* status,
                      int third = -1) {
    if (kind == Stream::kFile) {
      const std::string log = scratch_.Write("stdout.log", kLog);
      const int out = open(log.c_str(), O_WRONLY | O_APPEND);
      EXPECT_GE(out, 0) << strerror(errno);
      const pid_t pid = Start(program, args, out, third);
      close(out);
      const int raw = Wait(pid);
      *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      const std::string bytes = scratch_.Read("stdout.log");
      fs::remove(log);
      EXPECT_EQ(bytes.substr(0, sizeof kLog - 1), kLog);
      return bytes.substr(std::min(bytes.size(), sizeof kLog - 1));
    }
    int ends[2];
    if (!MakeStream(kind, ends)) {
      ADD_FAILURE() << "no " << KindName(kind) << ": " << strerror(errno);
      return "";
    }
    const pid_t pid = Start(program, args, ends[1], third);
    close(ends[1]);
    const std::string bytes = ReadAll(ends[0]);
    close(ends[0]);
    const int raw = Wait(pid);
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return bytes;
  }

  // talven and quendar write their console on standard output too: the
  // stream holds the file's bytes, and around them the console's lines as
  // a run into a file prints them.
  void ExpectFileInConsole(const std::string& stream, const std::string& file,
                           const std::string& console) {
    const std::string masked = MaskTimestamp(stream);
    const std::string expected = MaskTimestamp(file);
    const size_t at = masked.find(expected);
    ASSERT_NE(at, std::string::npos) << masked;
    EXPECT_EQ(masked.substr(0, at) + masked.substr(at + expected.size()),
              console);
  }
};

TEST_F(StandardOutputTest, TalvenWritesItsTableOnStandardOutputByName) {
  std::string table;
  ProgramRun reference =
      Reference("talven", {"decoders.ctl", "decdemo3.lca", "-oshort.ebp", "-w"},
                "short.ebp", &table);
  const std::vector<std::string> inputs = List();
  for (const StreamCase& c : kStreams) {
    SCOPED_TRACE(std::string(c.name) + " into " + KindName(c.kind));
    int status = -1;
    const std::string stream = RunInto(
        c.kind, "talven",
        {"decoders.ctl", "decdemo3.lca", std::string("-o") + c.name, "-w"},
        &status);
    EXPECT_EQ(status, 0) << stream;
    std::string expected = table;
    const std::string named = "Output File    : short.ebp";
    expected.replace(expected.find(named), named.size(),
                     std::string("Output File    : ") + c.name);
    ExpectFileInConsole(stream, expected, reference.console);
    EXPECT_EQ(List(), inputs);
  }
}

TEST_F(StandardOutputTest, QuendarWritesItsListingThroughALinkToIt) {
  std::string listing;
  ProgramRun reference =
      Reference("quendar", {"decdemo3.rbt", "-w"}, "decdemo3.asm", &listing);
  for (const StreamCase& c : kStreams) {
    SCOPED_TRACE(std::string(c.name) + " into " + KindName(c.kind));
    fs::create_symlink(c.name, Dir() / "decdemo3.asm");
    const std::vector<std::string> before = List();
    int status = -1;
    const std::string stream =
        RunInto(c.kind, "quendar", {"decdemo3.rbt", "-w"}, &status);
    EXPECT_EQ(status, 0) << stream;
    ExpectFileInConsole(stream, listing, reference.console);
    EXPECT_EQ(List(), before);
    EXPECT_TRUE(fs::is_symlink(Dir() / "decdemo3.asm"));
    fs::remove(Dir() / "decdemo3.asm");
  }
}

// decset's copy is all that goes there: set's changes go to the messages,
// as with "-o -".
TEST_F(StandardOutputTest, DecsetWritesItsCopyOnStandardOutputByName) {
  MakeTable();
  std::string copy;
  Reference("decset",
            {"set", "decoders.ebp", "decdemo3.rbt", "-o", "f.rbt", kChange},
            "f.rbt", &copy);
  const std::vector<std::string> inputs = List();
  for (const StreamCase& c : kStreams) {
    SCOPED_TRACE(std::string(c.name) + " into " + KindName(c.kind));
    int status = -1;
    const std::string stream =
        RunInto(c.kind, "decset",
                {"set", "decoders.ebp", "decdemo3.rbt", "-o", c.name, kChange},
                &status);
    EXPECT_EQ(status, 0) << Errors();
    EXPECT_EQ(stream, copy);
    EXPECT_EQ(Errors(), kChangeLine);
    EXPECT_EQ(List(), inputs);
  }
}

// Every output of decset goes through standard output by name as through
// "-o -", and so through another descriptor by name: the map, the
// converted file, the table for firmware, whatever the descriptor has
// open. None of them replaces a file the descriptor leads to. (A C array
// is named after its output, and so is left out.)
TEST_F(StandardOutputTest, DecsetWritesEveryOutputThroughItsDescriptor) {
  MakeTable();
  struct OutputCase {
    std::vector<std::string> args;  // the output's name follows
    const char* file;               // the name of a run into a file
  };
  const OutputCase kOutputs[] = {
      {{"map", "decoders.ebp", "decdemo3.rbt", "-o"}, "m.svg"},
      {{"convert", "decdemo3.rbt", "--to", "mcs", "-o"}, "c.mcs"},
      {{"convert", "decdemo3.rbt", "--to", "bin", "-o"}, "c.bin"},
      {{"table", "decoders.ebp", "--to", "c", "-o"}, "t.h"},
      {{"table", "decoders.ebp", "--to", "json", "-o"}, "t.json"},
  };
  for (const OutputCase& c : kOutputs) {
    std::vector<std::string> args = c.args;
    args.push_back(c.file);
    std::string expected;
    Reference("decset", args, c.file, &expected);
    const std::vector<std::string> inputs = List();
    for (const StreamCase& stream : kStreams) {
      SCOPED_TRACE(std::string(c.file) + " as " + stream.name + " into " +
                   KindName(stream.kind));
      args.back() = stream.name;
      int status = -1;
      EXPECT_EQ(RunInto(stream.kind, "decset", args, &status), expected);
      EXPECT_EQ(status, 0) << Errors();
      EXPECT_EQ(List(), inputs);
    }
    // Descriptor 3, a file opened to append; standard output stays empty.
    for (const char* name : {"/dev/fd/3", "/proc/self/fd/3"}) {
      SCOPED_TRACE(std::string(c.file) + " as " + name);
      const std::string log = scratch_.Write("third.log", kLog);
      const int third = open(log.c_str(), O_WRONLY | O_APPEND);
      ASSERT_GE(third, 0);
      args.back() = name;
      int status = -1;
      EXPECT_EQ(RunInto(Stream::kPipe, "decset", args, &status, third), "");
      close(third);
      EXPECT_EQ(status, 0) << Errors();
      EXPECT_EQ(scratch_.Read("third.log"), kLog + expected);
      EXPECT_EQ(List(), inputs);
    }
  }
}

// Standard output that is an input's own file is no output for it, by
// either name; a descriptor not open for writing is no output at all.
TEST_F(StandardOutputTest, DecsetRefusesADescriptorThatHasAnInputOpen) {
  MakeTable();
  const std::string rbt = Read("decdemo3.rbt");
  for (const char* name : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(name);
    const int out = open((Dir() / "decdemo3.rbt").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(out, 0);
    const pid_t pid = Start(
        "decset", {"convert", "decdemo3.rbt", "-o", name, "--to", "rbt"}, out);
    close(out);
    const int raw = Wait(pid);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1);
    EXPECT_EQ(Errors(), std::string("decset: ") + name +
                            ": the output is one of the input files\n");
    EXPECT_EQ(Read("decdemo3.rbt"), rbt);
  }
  // Descriptor 3 open for reading only.
  const int third = open((Dir() / "decoders.ebp").c_str(), O_RDONLY);
  ASSERT_GE(third, 0);
  int status = -1;
  EXPECT_EQ(
      RunInto(Stream::kPipe, "decset",
              {"convert", "decdemo3.rbt", "-o", "/dev/fd/3", "--to", "bin"},
              &status, third),
      "");
  close(third);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Errors(),
            "decset: /dev/fd/3: cannot create: Bad file descriptor\n");
}

// --- A closed standard output ---------------------------------------------

struct ClosedCase {
  const char* program;
  std::vector<std::string> args;
  int status;
  const char* errors;  // decset's message; talven and quendar print theirs
                       // on the closed standard output
  const char* made;    // the file the run makes, or nullptr
};

const ClosedCase kClosed[] = {
    {"decset",
     {"set", "decoders.ebp", "decdemo3.rbt", "-o", "-", kChange},
     1,
     "decset: standard output is closed\n",
     nullptr},
    {"decset",
     {"set", "decoders.ebp", "decdemo3.rbt", "-o", "/dev/stdout", kChange},
     1,
     "decset: standard output is closed\n",
     nullptr},
    {"decset",
     {"map", "decoders.ebp", "decdemo3.rbt", "-o", "-"},
     1,
     "decset: standard output is closed\n",
     nullptr},
    {"decset",
     {"check", "decdemo3.rbt"},
     1,
     "decset: standard output is closed\n",
     nullptr},
    {"decset",
     {"show", "decoders.ebp", "decdemo3.rbt", "--format", "json"},
     1,
     "decset: standard output is closed\n",
     nullptr},
    {"decset",
     {"diff", "decdemo3.rbt", "decdemo3.rbt"},
     1,
     "decset: standard output is closed\n",
     nullptr},
    {"decset",
     {"--version"},
     1,
     "decset: standard output is closed\n",
     nullptr},
    // A result in a file is no result on standard output.
    {"decset",
     {"set", "decoders.ebp", "decdemo3.rbt", "-o", "new.rbt", kChange},
     0,
     "",
     "new.rbt"},
    {"talven",
     {"decoders.ctl", "decdemo3.lca", "-o/dev/stdout", "-w"},
     1,
     "",
     nullptr},
    {"talven",
     {"decoders.ctl", "decdemo3.lca", "-onew.ebp", "-w"},
     0,
     "",
     "new.ebp"},
};

TEST_F(OutputsTest, ClosedStandardOutputTakesNoResult) {
  MakeTable();
  const std::vector<std::string> inputs = List();
  for (const ClosedCase& c : kClosed) {
    SCOPED_TRACE(CommandLine(c.program, c.args));
    EXPECT_EQ(RunClosed(c.program, c.args), c.status);
    EXPECT_EQ(Errors(), c.errors);
    std::vector<std::string> expected = inputs;
    if (c.made != nullptr) {
      expected.push_back(c.made);
      std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(List(), expected);
    if (c.made != nullptr) fs::remove(Dir() / c.made);
  }
}

// quendar's listing through a link to standard output, which is closed.
TEST_F(OutputsTest, QuendarRefusesAListingOnAClosedStandardOutput) {
  fs::create_symlink("/dev/stdout", Dir() / "decdemo3.asm");
  const std::vector<std::string> before = List();
  EXPECT_EQ(RunClosed("quendar", {"decdemo3.rbt", "-w"}), 1);
  EXPECT_EQ(List(), before);
}

}  // namespace
