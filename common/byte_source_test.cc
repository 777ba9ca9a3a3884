/*
 * Checks that a source hands out its bytes unchanged in blocks of the right size, gives the same
 * blocks again after a rewind, and reports why it cannot open a path or go back. The Blocks helper
 * drains a source, so the tests compare whole lists of blocks, for strings, scratch files and, on
 * Linux, a pipe.
 */
#include "common/byte_source.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "common/failure.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using testing_support::ScratchDir;

// Every block a source gives, up to its end.
std::vector<std::string> Blocks(ByteSource& source) {
  std::vector<std::string> blocks;
  std::vector<unsigned char> buffer(source.block_size());
  // The count Read gives sets the length of each string, so a short last block brings along no
  // bytes left from the one before.
  for (size_t got; (got = source.Read(buffer.data())) != 0;) {
    blocks.emplace_back(reinterpret_cast<const char*>(buffer.data()), got);
  }
  return blocks;
}

TEST(ByteSourceTest, AStringComesInBlocksAsItStands) {
  using V = std::vector<std::string>;
  // The cases cut a CR LF pair across two blocks, carry a 0x1a byte as ordinary data, end exactly
  // on a block, end in a short one, and have no bytes at all.
  struct Case {
    std::string text;
    size_t block;
    V blocks;
  } cases[] = {
      {"ab\r\ncd\x1a"
       "e",
       3,
       {"ab\r", "\ncd",
        "\x1a"
        "e"}},
      {"abcd", 2, {"ab", "cd"}},
      {"abcde", 2, {"ab", "cd", "e"}},
      {"", 4, {}},
      {"whole\r\n", 0, {"whole\r\n"}},
  };
  for (const Case& c : cases) {
    auto source = ByteSource::FromString(c.text, c.block);
    EXPECT_EQ(source->block_size(),
              c.block == 0 ? ByteSource::kBlockSize : c.block);
    EXPECT_EQ(Blocks(*source), c.blocks) << c.text;
    // Read at the end, still the end; rewound, the same blocks again.
    std::vector<unsigned char> buffer(source->block_size());
    EXPECT_EQ(source->Read(buffer.data()), 0u);
    source->Rewind();
    EXPECT_EQ(Blocks(*source), c.blocks) << c.text;
  }
}

class ByteSourceFileTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
};

TEST_F(ByteSourceFileTest, ReadsAFileInBlocksAndRewinds) {
  std::string bytes;
  // 200000 bytes here and 6 more below make 200006: three full blocks of 65536 and a last one of
  // 3398, so four in all.
  for (int i = 0; i < 50000; ++i) bytes += "01\r\n";
  bytes += "\x1a tail";
  auto source = ByteSource::Open(dir_.Write("blocks.rbt", bytes));
  ASSERT_NE(source, nullptr);
  std::vector<std::string> blocks = Blocks(*source);
  ASSERT_EQ(blocks.size(), (bytes.size() + ByteSource::kBlockSize - 1) /
                               ByteSource::kBlockSize);
  std::string whole;
  for (const std::string& block : blocks) whole += block;
  EXPECT_EQ(whole, bytes);
  source->Rewind();
  EXPECT_EQ(Blocks(*source), blocks);
}

TEST_F(ByteSourceFileTest, RefusesMissingFilesAndDirectoriesSayingWhy) {
  int error = 0;
  EXPECT_EQ(ByteSource::Open(dir_.Path("no-such-file"), &error), nullptr);
  EXPECT_EQ(error, ENOENT);
  EXPECT_EQ(ByteSource::Open(dir_.Path(), &error), nullptr);
  EXPECT_EQ(error, EISDIR);
  EXPECT_EQ(ByteSource::Open("", &error), nullptr);
  EXPECT_EQ(error, ENOENT);
  // The variable still holds ENOENT from the call before, so the 0 expected next shows that a
  // successful Open resets it.
  EXPECT_NE(ByteSource::Open(dir_.Write("there.txt", "x"), &error), nullptr);
  EXPECT_EQ(error, 0);
}

#if defined(__linux__)
// A pipe gives its bytes once: going back is the read failure, not the
// bytes that follow.
TEST_F(ByteSourceFileTest, APipeCannotGoBack) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string bytes = "0110\r\n";
  ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()),
            static_cast<ssize_t>(bytes.size()));
  // With the writing end closed, the reader meets the end of the pipe after these bytes; left
  // open, Blocks would wait forever.
  close(ends[1]);
  // Opening this path gives a second descriptor of the same pipe, which is why ends[0] can be
  // closed before the source is read.
  const std::string path = "/proc/self/fd/" + std::to_string(ends[0]);
  auto source = ByteSource::Open(path);
  close(ends[0]);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(Blocks(*source), std::vector<std::string>{bytes});
  try {
    source->Rewind();
    ADD_FAILURE() << "a pipe went back";
  } catch (const FileFault& fault) {
    EXPECT_EQ(fault.kind(), FileFaultKind::kRead);
    EXPECT_EQ(fault.path(), path);
    EXPECT_EQ(fault.error(), ESPIPE);
  }
}
#endif

}  // namespace
}  // namespace common
