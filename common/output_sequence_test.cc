/*
 * Drives CreateOutput through a table of names, answers and expected results, with a fake console
 * that supplies the keys and records the text. A row either yields a file or throws a FileFault,
 * and both ways are checked against that row. The old files are read again after each row, since
 * creating an output without a commit must change nothing.
 */
#include "common/output_sequence.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "common/failure.h"
#include "tests/support/fake_console.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using testing_support::FakeConsole;
using testing_support::ScratchDir;

TEST(CreateOutputTest, RefusesAsksAndCreates) {
  ScratchDir dir;
  const std::string in = dir.Write("in.rbt", "input");
  const std::string old = dir.Write("old.asm", "old");
  // Another spelling of the input, which must be refused under the link's own name.
  std::filesystem::create_symlink("in.rbt", dir.Path("link.asm"));
  std::filesystem::create_directory(dir.Path("adir"));
  const std::string question = " The " + old +
                               " file has existed, Do you want to overwrite "
                               "it ?(y/n) \a";
  struct Case {
    std::string path;
    bool ask;
    std::string keys;
    std::string failure;  // the DOS text; empty: the output is created
    std::string console;
  } cases[] = {
      {in, false, "", "The output file " + in + " is an input file ! \n \a",
       ""},
      {dir.Path("link.asm"), true, "y",
       "The output file " + dir.Path("link.asm") + " is an input file ! \n \a",
       ""},
      {old, true, "n", "", question + "n\n"},
      {old, true, "y", "", question + "y\n"},
      {old, false, "", "", ""},
      {dir.Path("new.asm"), true, "", "", ""},
      {dir.Path("adir"), false, "",
       "Can not create this " + dir.Path("adir") + " output file ! \n \a", ""},
  };
  for (const Case& c : cases) {
    FakeConsole console(c.keys);
    // Only the declined row answers n; its failure text is empty, so this flag tells it from
    // success.
    const bool refused = c.keys == "n";
    try {
      auto file = CreateOutput(c.path, {in}, c.ask ? &console : nullptr);
      EXPECT_FALSE(refused) << c.path;
      EXPECT_TRUE(c.failure.empty()) << c.path;
      EXPECT_NE(file, nullptr);
    } catch (const FileFault& fault) {
      EXPECT_EQ(fault.kind() == FileFaultKind::kDeclined, refused) << c.path;
      EXPECT_EQ(fault.path(), c.path);
      EXPECT_EQ(DosText(fault), refused ? "" : c.failure) << c.path;
      if (fault.kind() == FileFaultKind::kCreate) {
        // The directory row is the one that reaches the create step and fails there.
        EXPECT_EQ(fault.error(), EISDIR);
      }
    }
    // An input is refused before the question, so its console text is empty even with a console
    // given.
    EXPECT_EQ(console.out(), c.console) << c.path;
    EXPECT_EQ(dir.Read("in.rbt"), "input");
    EXPECT_EQ(dir.Read("old.asm"), "old");  // nothing written yet
  }
}

}  // namespace
}  // namespace common
