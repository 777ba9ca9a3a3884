/*
 * Checks the batched data loop against a reference that handles one value at a time, and the
 * checksum arithmetic on its own. Both converters open the listing the same way, start from the
 * counts {1, 255} and end with the trailer, so equal strings mean equal data lines and equal
 * printed sums. The inputs are fixed edge cases plus generated text, each replayed with several
 * reader block sizes so that groups of eight bits are split at different places.
 */
#include "quendar/data_loop.h"

#include <gtest/gtest.h>

#include "quendar/rawbits_reader.h"
#include "tests/support/quendar_reference.h"

namespace quendar {
namespace {

struct Converted {
  std::string listing;
  DataCounts counts;
};

// The data loop value by value, as the rawbits reader's steps give it.
Converted OneByOne(const std::string& bits) {
  auto fpi = common::TextReader::FromString(bits);
  Converted out;
  auto fpo = common::TextWriter::ToString(&out.listing);
  ListingWriter listing(*fpo, "DB");
  listing.OpenFirstLine();
  out.counts = testing_support::ConvertValueByValue(*fpi, listing, {1, 255});
  listing.WriteTrailer("x.asm", out.counts.sum);
  fpo->Close();
  return out;
}

Converted Fast(const std::string& bits, size_t block) {
  auto fpi = common::TextReader::FromString(bits, block);
  Converted out;
  auto fpo = common::TextWriter::ToString(&out.listing);
  ListingWriter listing(*fpo, "DB");
  listing.OpenFirstLine();
  out.counts = ConvertData(*fpi, listing, {1, 255});
  listing.WriteTrailer("x.asm", out.counts.sum);
  fpo->Close();
  return out;
}

TEST(DataLoopTest, AgreesWithTheValueByValueLoop) {
  std::vector<std::string> inputs = {
      "",
      "\n",
      "0010"
      "000000000000000011011101",
      "01011001101010100111000011110000\r\n11001100\r\n101",
      "0 1 x 0\n1\r\n0110 2 1\n",
      "00000000111111110000\x1a"
      "1111",
  };
  // The seed is fixed and the unsigned arithmetic wraps, so the texts are the same on each run.
  uint32_t seed = 1;
  for (int n = 0; n < 40; ++n) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
      seed = seed * 1103515245u + 12345u;
      int pick = (seed >> 16) % 100;
      // Of 100 picks 90 are bits, 5 line feeds, 3 carriage returns and 2 spaces: plain runs of
      // eight are common but often interrupted.
      text += pick < 45   ? '0'
              : pick < 90 ? '1'
              : pick < 95 ? '\n'
              : pick < 98 ? '\r'
                          : ' ';
    }
    inputs.push_back(text);
  }
  for (const std::string& text : inputs) {
    Converted expected = OneByOne(text);
    for (size_t block : {0, 1, 2, 3, 7, 8, 9, 13, 64, 65}) {
      Converted got = Fast(text, block);
      ASSERT_EQ(got.listing, expected.listing) << "block " << block;
      ASSERT_EQ(got.counts.size, expected.counts.size);
      ASSERT_EQ(got.counts.sum, expected.counts.sum);
    }
  }
}

TEST(ChksumTest, EndAroundCarry) {
  struct Case {
    // 65500 + 255 = 65755 folds to 220, while 65535 itself is not folded to 0.
    int32_t sum, byte, result;
  } cases[] = {{255, 4, 259},     {65535, 0, 65535}, {65535, 1, 1},
               {65534, 1, 65535}, {65500, 255, 220}, {1, 0, 1}};
  for (const auto& c : cases) {
    int32_t sum = c.sum;
    chksum(&sum, &c.byte, 1);
    EXPECT_EQ(sum, c.result) << c.sum << "+" << c.byte;
  }
}

// A batch gives what adding each value with its carry folded back gives.
TEST(ChksumTest, BatchesAgreeWithSingleValues) {
  uint32_t seed = 7;
  for (int round = 0; round < 2000; ++round) {
    int32_t values[256];
    size_t n = round % 257;
    for (size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      // All-255 rounds push the total highest: 65535 + 256 * 255 = 130815, which folds to 65280.
      values[i] = round % 3 == 0 ? 255 : (seed >> 16) & 0xff;
    }
    int32_t start = round % 5 == 0 ? 65535 : 1 + (seed >> 8) % 65535;
    uint32_t one_by_one = static_cast<uint32_t>(start);
    for (size_t i = 0; i < n; ++i) {
      one_by_one += static_cast<uint32_t>(values[i]);
      one_by_one = (one_by_one & 0xffff) + (one_by_one >> 16);
    }
    int32_t batch = start;
    chksum(&batch, values, n);
    EXPECT_EQ(batch, static_cast<int32_t>(one_by_one)) << round;
  }
}

}  // namespace
}  // namespace quendar
