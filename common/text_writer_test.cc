/*
 * Checks the text writer through both of its outputs: a string for the newline conversion, and
 * files in a scratch directory for block writes, dropped output and failures. The file tests open
 * their writer through Create, which mirrors how a real output is made.
 */
#include "common/text_writer.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/failure.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using testing_support::ScratchDir;

// A writer onto the output |path|, as the programs make theirs; nullptr
// when it cannot be created.
std::unique_ptr<TextWriter> Create(const std::string& path) {
  auto file = OutputFile::Create(path);
  if (file == nullptr) return nullptr;
  return TextWriter::Over(std::move(file));
}

TEST(TextWriterTest, EveryNewlineBecomesCrLf) {
  std::string sink;
  auto writer = TextWriter::ToString(&sink);
  writer->Write("a\nb");
  // Two newlines in one call must give two pairs, not one.
  writer->Write("\n\n");
  writer->Write("");
  writer->Close();
  EXPECT_EQ(sink, "a\r\nb\r\n\r\n");
}

TEST(TextWriterTest, WritesLargeFilesWhole) {
  ScratchDir dir;
  auto writer = Create(dir.Path("large.txt"));
  ASSERT_NE(writer, nullptr);
  std::string expected;
  // 50000 lines of 14 bytes make 700000, more than the 524288-byte block, so data goes out before
  // Close() as well as in it.
  for (int i = 0; i < 50000; ++i) {
    writer->Write("line of text\n");
    expected += "line of text\r\n";
  }
  writer->Close();
  EXPECT_EQ(dir.Read("large.txt"), expected);
}

TEST(TextWriterTest, WithoutCloseNothingIsLeft) {
  ScratchDir dir;
  {
    auto writer = Create(dir.Path("partial.txt"));
    ASSERT_NE(writer, nullptr);
    // The inner scope destroys the writer before the directory is listed; the destructor drops the
    // output.
    writer->Write("dropped\n");
  }
  EXPECT_EQ(dir.List(), std::vector<std::string>{});
}

TEST(TextWriterTest, RefusesNamesThatCannotBeCreated) {
  ScratchDir dir;
  EXPECT_EQ(Create(""), nullptr);
  EXPECT_EQ(Create(dir.Path()), nullptr);
  EXPECT_EQ(Create(dir.Path("no/such/dir/x.ebp")), nullptr);
}

#if !defined(_WIN32)
TEST(TextWriterTest, FullDiskIsReportedNamingTheFile) {
  ScratchDir dir;
  const std::string full = dir.MakeDevice("full", 7);
  if (full.empty()) GTEST_SKIP() << dir.NoDeviceReason();
  for (int lines : {100000, 1}) {  // in a block, and at the close
    auto writer = Create(full);
    ASSERT_NE(writer, nullptr);
    try {
      // At 11 bytes a line, 100000 lines overflow the block inside Write, while a single line
      // waits there until Close().
      for (int i = 0; i < lines; ++i) writer->Write("data line\n");
      writer->Close();
      FAIL() << "no failure reported";
    } catch (const FileFault& fault) {
      EXPECT_EQ(DosText(fault),
                "Can not write the " + full + " output file ! \n\a");
      EXPECT_EQ(fault.error(), ENOSPC);
    }
  }
}
#endif

}  // namespace
}  // namespace common
