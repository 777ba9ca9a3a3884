#include "decset/patched_copy.h"

#include <gtest/gtest.h>

#include "common/reader_bytes.h"
#include "decset/scan.h"

namespace decset {
namespace {

// A rawbits text with a header, CR LF line ends and bytes behind a Ctrl-Z,
// all of which the copy keeps.
const std::string kText =
    "Xilinx ASCII Bitstream\r\n"
    "11111111001000000000001101001011011111111\r\n"
    "0110101\r\n"
    "\x1a"
    "after the end 0101\r\n";

std::string Copy(const std::string& text, size_t block,
                 const std::vector<uint64_t>& wanted, bool* whole) {
  auto reader = common::TextReader::FromString(text, block);
  std::string out;
  PatchedCopy copy(
      [&](const char* data, size_t size) { out.append(data, size); });
  common::CopyTo(*reader, &copy);
  std::vector<formats::BitChar> found;
  ScanRawbits(*reader, "x.rbt", nullptr, wanted, &found,
              [&](const formats::BitChar& bit) {
                copy.Patch(bit.offset, bit.value ? '0' : '1');
              });
  common::FinishCopy(*reader);
  *whole = copy.whole() && copy.copied() == text.size();
  return out;
}

TEST(PatchedCopyTest, FlipsExactlyTheWantedBitsWhereverTheBlocksEnd) {
  // Positions 9, 40 and 41 (a preamble bit, the last bit of the second
  // line, the first of the third) stand at these offsets.
  const size_t line2 = kText.find('\n') + 1;
  const size_t line3 = kText.find('\n', line2) + 1;
  std::string expected = kText;
  expected[line2 + 9] = '1';
  expected[line2 + 40] = '0';
  expected[line3] = '1';
  for (size_t block : {1, 2, 3, 7, 24, 25, 64, 0}) {
    bool whole = false;
    EXPECT_EQ(Copy(kText, block, {9, 40, 41}, &whole), expected) << block;
    EXPECT_TRUE(whole) << block;
  }
}

// The dummy bits are numbered only once all eight were read: in small
// blocks theirs have gone out by then. The copy knows, and is not whole.
TEST(PatchedCopyTest, ABitWhoseBlockHasGoneSpoilsTheCopy) {
  bool whole = true;
  Copy(kText, 1, {0}, &whole);
  EXPECT_FALSE(whole);
  Copy(kText, 0, {0}, &whole);
  EXPECT_TRUE(whole);
}

TEST(PatchedCopyTest, AWantedBitBeyondTheDataLeavesTheCopyAsItWas) {
  bool whole = true;
  // Nothing is patched at 500: the copy holds the input, but the scan
  // never met the bit, which the caller learns from what was found.
  EXPECT_EQ(Copy(kText, 0, {500}, &whole), kText);
  EXPECT_TRUE(whole);
}

TEST(PatchedCopyTest, PatchesThatCannotBeAppliedSpoilTheCopy) {
  std::string out;
  auto sink = [&](const char* data, size_t size) { out.append(data, size); };
  {
    PatchedCopy copy(sink);
    copy.Bytes(0, "0101");
    copy.Patch(2, '1');  // behind what was copied
    copy.Bytes(4, "0101");
    EXPECT_FALSE(copy.whole());
  }
  {
    PatchedCopy copy(sink);
    copy.Patch(1, '1');  // on a line end, not on a bit character
    copy.Bytes(0, "0\n1");
    EXPECT_FALSE(copy.whole());
  }
  {
    PatchedCopy copy(sink);
    copy.Bytes(0, "0101");
    copy.Bytes(5, "0101");  // a byte missing
    EXPECT_FALSE(copy.whole());
  }
  {
    PatchedCopy copy(sink);
    copy.Patch(5, '0');
    copy.Bytes(0, "0101");
    copy.Bytes(4, "0101");
    EXPECT_TRUE(copy.whole());
  }
}

}  // namespace
}  // namespace decset
