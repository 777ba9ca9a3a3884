#include "quendar/data_loop.h"

#include <gtest/gtest.h>

#include "quendar/rawbits_reader.h"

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
  int64_t size = 1;
  int32_t sum = 255;
  int16_t gend = 0;
  while (gend == 0) {
    int byte = getbyte(*fpi, &gend, 'r');
    if (gend == -2) break;
    ++size;
    const int32_t value = byte;
    chksum(&sum, &value, 1);
    listing.WriteValue(value);
  }
  listing.WriteTrailer("x.asm", sum);
  fpo->Close();
  out.counts = {size, sum};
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
  uint32_t seed = 1;
  for (int n = 0; n < 40; ++n) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
      seed = seed * 1103515245u + 12345u;
      int pick = (seed >> 16) % 100;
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

}  // namespace
}  // namespace quendar
