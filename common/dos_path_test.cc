/*
 * Checks the splitting rules through a table of names with their four expected parts, then the
 * output names built from those parts.
 */
#include "common/dos_path.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(DosPathTest, SplitsByTheDosRules) {
  struct Case {
    const char* name;
    const char* drive;
    const char* dir;
    const char* base;
    const char* ext;
  } cases[] = {
      {"DEMO.CTL", "", "", "DEMO", ".CTL"},
      {"demo", "", "", "demo", ""},
      {"  demo.rbt", "", "", "demo", ".rbt"},
      {"C:DEMO.CTL", "C:", "", "DEMO", ".CTL"},
      {"c:\\work\\boards\\demo.ctl", "c:", "\\work\\boards\\", "demo", ".ctl"},
      {"work/boards/demo.ctl", "", "work/boards/", "demo", ".ctl"},
      {"a\\b/c.d", "", "a\\b/", "c", ".d"},
      {"ver.2/demo", "", "ver.2/", "demo", ""},
      {"a.b.c", "", "", "a.b", ".c"},
      {"verylongname.ctl", "", "", "verylong", ".ctl"},
      {"demo.rbtx", "", "", "demo", ".rbt"},
      {".rbt", "", "", "", ".rbt"},
      {"dir/", "", "dir/", "", ""},
      {"", "", "", "", ""},
  };
  // The name is printed with a mismatch, since all the cases share these four lines.
  for (const Case& c : cases) {
    DosPath path = SplitDosPath(c.name);
    EXPECT_EQ(path.drive, c.drive) << c.name;
    EXPECT_EQ(path.dir, c.dir) << c.name;
    EXPECT_EQ(path.base, c.base) << c.name;
    EXPECT_EQ(path.ext, c.ext) << c.name;
  }
}

// The limit of eight holds for the base name alone: "control" fits it with seven letters, behind a
// directory of 200.
TEST(DosPathTest, DirectoryIsNeverCut) {
  std::string dir(200, 'd');
  dir += '/';
  EXPECT_EQ(OutputName(dir + "control.txt", ".ebp"), dir + "control.ebp");
}

TEST(DosPathTest, OutputNameReplacesTheExtension) {
  EXPECT_EQ(OutputName("DEMO.CTL", ".ebp"), "DEMO.ebp");
  EXPECT_EQ(OutputName("demo", ".ebp"), "demo.ebp");
  // The leading blank goes, the eleven letters are cut to eight and the backslash stays as given.
  EXPECT_EQ(OutputName(" sub\\abcdefghijk.RBT", ".asm"), "sub\\abcdefgh.asm");
  // Only what follows the last dot is replaced, so "x.y" survives as the base.
  EXPECT_EQ(OutputName("C:x.y.z", ".asm"), "C:x.y.asm");
}

}  // namespace
}  // namespace common
