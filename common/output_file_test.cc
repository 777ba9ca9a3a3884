/*
 * Checks OutputFile against a real scratch directory: what is listed and what the files hold
 * before Commit(), after it, and when the object goes without it. Comparing the whole listing
 * makes a leftover temporary file fail the test. The cases run from new and existing files through
 * symbolic links and refused names to the longest names and, outside Windows, devices.
 */
#include "common/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using testing_support::ScratchDir;

namespace fs = std::filesystem;

bool Write(OutputFile& file, const std::string& text) {
  return file.Write(text.data(), text.size());
}

TEST(OutputFileTest, NewFileAppearsOnlyWhenCommitted) {
  ScratchDir dir;
  {
    // Leaving this scope without Commit() runs the destructor, which must take the temporary file
    // away.
    auto file = OutputFile::Create(dir.Path("new.ebp"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(Write(*file, "half a table"));
    EXPECT_FALSE(dir.Exists("new.ebp"));
  }
  EXPECT_EQ(dir.List(), std::vector<std::string>{});

  auto file = OutputFile::Create(dir.Path("new.ebp"));
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(Write(*file, "whole table"));
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ(dir.Read("new.ebp"), "whole table");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"new.ebp"});
}

TEST(OutputFileTest, OldFileStaysUntilCommitAndKeepsItsPermissions) {
  ScratchDir dir;
  dir.Write("old.asm", "old listing");
  // Mode 0640 differs from the 0644 that a new file gets under umask 022, so the final check can
  // tell kept bits from fresh ones.
  fs::permissions(dir.Path("old.asm"), fs::perms::owner_read |
                                           fs::perms::owner_write |
                                           fs::perms::group_read);
  {
    auto file = OutputFile::Create(dir.Path("old.asm"));
    ASSERT_NE(file, nullptr);
    Write(*file, "new listing");
  }
  EXPECT_EQ(dir.Read("old.asm"), "old listing");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"old.asm"});

  auto file = OutputFile::Create(dir.Path("old.asm"));
  Write(*file, "new listing");
  EXPECT_EQ(dir.Read("old.asm"), "old listing");
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ(dir.Read("old.asm"), "new listing");
  EXPECT_EQ(
      fs::status(dir.Path("old.asm")).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(OutputFileTest, LinkStaysALinkAndItsTargetIsReplaced) {
  ScratchDir dir;
  fs::create_directory(dir.Path("real"));
  dir.Write("real/table.ebp", "old");
  fs::create_symlink("real/table.ebp", dir.Path("table.ebp"));
  // This target does not exist yet: the commit must create it in real/, not turn the link into a
  // file.
  fs::create_symlink("real/later.ebp", dir.Path("dangling.ebp"));
  for (const char* name : {"table.ebp", "dangling.ebp"}) {
    auto file = OutputFile::Create(dir.Path(name));
    ASSERT_NE(file, nullptr) << name;
    Write(*file, name);
    EXPECT_TRUE(file->Commit()) << name;
    EXPECT_TRUE(fs::is_symlink(dir.Path(name))) << name;
    EXPECT_EQ(dir.Read(name), name);
  }
  EXPECT_EQ(dir.Read("real/later.ebp"), "dangling.ebp");
  // The listing stops at the top level, so it shows that nothing was left beside the links but
  // says nothing of real/.
  EXPECT_EQ(dir.List(),
            (std::vector<std::string>{"dangling.ebp", "real", "table.ebp"}));
}

TEST(OutputFileTest, NamesThatCannotBeCreated) {
  ScratchDir dir;
  dir.Write("readonly.ebp", "kept");
  // The owner's write bit is what counts, so this name is refused even when the test runs as root.
  fs::permissions(dir.Path("readonly.ebp"), fs::perms::owner_read);
  fs::create_directory(dir.Path("adir"));
  for (const std::string& name :
       {std::string(), dir.Path("adir"), dir.Path("no/such/dir/x.ebp"),
        dir.Path("readonly.ebp")}) {
    EXPECT_EQ(OutputFile::Create(name), nullptr) << name;
  }
  EXPECT_EQ(dir.Read("readonly.ebp"), "kept");
}

// The temporary file's name stays within the longest name there is, hidden
// beside the output, while the output's own name may be that long.
TEST(OutputFileTest, NamesUpToTheLimitAreOutputs) {
  ScratchDir dir;
  // A temporary name made by adding to the output's name would pass 255 first at these lengths.
  for (size_t length = 240; length <= 255; ++length) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'n') + ".ebp";
    auto file = OutputFile::Create(dir.Path(name));
    ASSERT_NE(file, nullptr);
    const std::vector<std::string> names = dir.List();
    // Before the commit the only entry is the temporary file.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0][0], '.');
    EXPECT_LE(names[0].size(), 255u);
    EXPECT_TRUE(Write(*file, "table"));
    EXPECT_TRUE(file->Commit());
    EXPECT_EQ(dir.List(), std::vector<std::string>{name});
    EXPECT_EQ(dir.Read(name), "table");
    // Clears the directory, or the next length would find two entries.
    fs::remove(dir.Path(name));
  }
}

#if !defined(_WIN32)
TEST(OutputFileTest, DeviceIsWrittenInPlaceAndNeverRemoved) {
  ScratchDir dir;
  const std::string full = dir.MakeDevice("full", 7);
  const std::string null = dir.MakeDevice("null", 3);
  if (full.empty() || null.empty()) GTEST_SKIP() << dir.NoDeviceReason();
  {
    auto file = OutputFile::Create(full);
    ASSERT_NE(file, nullptr);
    // The failure has to show already in Write(), and Commit() must not report success after it.
    EXPECT_FALSE(Write(*file, "data"));
    EXPECT_FALSE(file->Commit());
  }
  auto file = OutputFile::Create(null);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(Write(*file, "data"));
  EXPECT_TRUE(file->Commit());
  // Both nodes must still be devices: a rename over them would have left regular files.
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"full", "null"}));
}
#endif

}  // namespace
}  // namespace common
