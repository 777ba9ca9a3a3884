#include "common/text_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/failure.h"

namespace common {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(TextWriterTest, EveryNewlineBecomesCrLf) {
  std::string sink;
  auto writer = TextWriter::ToString(&sink);
  writer->Write("a\nb");
  writer->Write("\n\n");
  writer->Write("");
  writer->Close();
  EXPECT_EQ(sink, "a\r\nb\r\n\r\n");
}

TEST(TextWriterTest, WritesLargeFilesWhole) {
  std::string path = ::testing::TempDir() + "large.txt";
  auto writer = TextWriter::Create(path);
  ASSERT_NE(writer, nullptr);
  std::string expected;
  for (int i = 0; i < 50000; ++i) {
    writer->Write("line of text\n");
    expected += "line of text\r\n";
  }
  writer->Close();
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST(TextWriterTest, DestructorKeepsWhatWasWritten) {
  std::string path = ::testing::TempDir() + "partial.txt";
  {
    auto writer = TextWriter::Create(path);
    ASSERT_NE(writer, nullptr);
    writer->Write("kept\n");
  }
  EXPECT_EQ(ReadBytes(path), "kept\r\n");
}

TEST(TextWriterTest, RefusesNamesThatCannotBeCreated) {
  EXPECT_EQ(TextWriter::Create(""), nullptr);
  EXPECT_EQ(TextWriter::Create(::testing::TempDir()), nullptr);
  EXPECT_EQ(TextWriter::Create(::testing::TempDir() + "no/such/dir/x.ebp"),
            nullptr);
}

#if !defined(_WIN32)
TEST(TextWriterTest, FullDiskIsReportedNamingTheFile) {
  auto writer = TextWriter::Create("/dev/full");
  ASSERT_NE(writer, nullptr);
  try {
    for (int i = 0; i < 100000; ++i) writer->Write("data line\n");
    writer->Close();
    FAIL() << "no failure reported";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.text(), "Can not write the /dev/full output file ! \n\a");
    EXPECT_EQ(failure.status(), 1);
  }
}

TEST(TextWriterTest, FullDiskIsReportedAtCloseForSmallFiles) {
  auto writer = TextWriter::Create("/dev/full");
  ASSERT_NE(writer, nullptr);
  writer->Write("short\n");
  EXPECT_THROW(writer->Close(), Failure);
}
#endif

}  // namespace
}  // namespace common
