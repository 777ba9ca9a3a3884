#include "quendar/rawbits_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/failure.h"
#include "tests/support/bitstream.h"

namespace quendar {
namespace {

using common::TextReader;

TEST(SearchdTest, FindsTheFirstRunOfEightOnes) {
  struct Case {
    const char* text;
    int16_t found;
    int next;  // the character behind the run
  } cases[] = {
      {"header\n11111111x", 0, 'x'},
      {"text 11111111 in a line\n0", 0, ' '},
      {"1111\n1111 11111111z", 0, 'z'},  // a line end breaks a run
      {"111111111a", 0, '1'},            // the ninth is left
      {"1111111", 1, TextReader::kEof},
      {"1111\r1111a", 0, 'a'},  // carriage returns are dropped
      {"1111\x1a"
       "1111a",
       1, TextReader::kEof},
      {"", 1, TextReader::kEof},
  };
  for (const auto& c : cases) {
    auto fpi = TextReader::FromString(c.text);
    EXPECT_EQ(searchd(*fpi), c.found) << c.text;
    EXPECT_EQ(fpi->Getc(), c.next) << c.text;
  }
}

TEST(GetbyteTest, PacksInBothOrders) {
  struct Case {
    const char* text;
    char dir;
    int value;
    int16_t gend;
  } cases[] = {
      {"10000000", 'r', 1, 0},
      {"10000000", 'l', 128, 0},
      {"00000001", 'r', 128, 0},
      {"00000001", 'l', 1, 0},
      {"1 0\n0x0 0a000\n", 'r', 1, 0},
      {"00101", 'r', 0xf4, -1},  // a partial byte is filled with ones
      {"00101", 'l', 0x2f, -1},
      {"0", 'r', 0xfe, -1},
      {"\n\n", 'r', 0xff, -2},
      {"", 'l', 0xff, -2},
      {"11111111", 'r', 0xff, 0},  // no read beyond the eighth bit
      {"0000\x1a"
       "0000",
       'r', 0xf0, -1},
  };
  for (const auto& c : cases) {
    auto fpi = TextReader::FromString(c.text);
    int16_t gend = 99;
    EXPECT_EQ(getbyte(*fpi, &gend, c.dir), c.value) << c.text;
    EXPECT_EQ(gend, c.gend) << c.text;
  }
}

TEST(GetbyteTest, RunsOfEightAgreeWithSingleCharacters) {
  for (int value = 0; value < 256; ++value) {
    for (char dir : {'r', 'l'}) {
      std::string run, spaced;
      for (int i = 0; i < 8; ++i) {
        int bit = dir == 'r' ? (value >> i) & 1 : (value >> (7 - i)) & 1;
        run += bit ? '1' : '0';
        spaced += bit ? "1 " : "0 ";
      }
      int16_t gend;
      auto fast = TextReader::FromString(run + run + "\n");
      EXPECT_EQ(getbyte(*fast, &gend, dir), value);
      EXPECT_EQ(getbyte(*fast, &gend, dir), value);
      EXPECT_EQ(gend, 0);
      auto slow = TextReader::FromString(spaced);
      EXPECT_EQ(getbyte(*slow, &gend, dir), value);
      EXPECT_EQ(gend, 0);
    }
  }
}

// Every value of |text|, in 'r' order: GetPlainBytes() as far as it goes,
// getbyte() where it stops (|fast| false: getbyte() alone), and the
// gend of the last getbyte().
std::vector<int> Values(const std::string& text, size_t block, bool fast,
                        size_t batch = 3) {
  auto fpi = TextReader::FromString(text, block);
  std::vector<int> values;
  for (;;) {
    if (fast) {
      int32_t got[8];
      const size_t n = GetPlainBytes(*fpi, got, batch);
      EXPECT_LE(n, batch);
      values.insert(values.end(), got, got + n);
      if (n > 0) continue;
    }
    int16_t gend;
    const int value = getbyte(*fpi, &gend, 'r');
    if (gend == -2) break;
    values.push_back(value);
    if (gend == -1) {
      values.push_back(-1);  // a partial byte ended the data
      break;
    }
  }
  return values;
}

TEST(GetPlainBytesTest, TakesPlainGroupsAsGetbyteDoes) {
  // Worked out by hand: the first character of a group goes to bit 0.
  EXPECT_EQ(Values("01010101\r\n11001100\r\n", 0, true, 8),
            (std::vector<int>{0xaa, 0x33}));
  auto fpi = TextReader::FromString("\n01010101\r\n11001100\r\n0");
  int32_t got[4];
  ASSERT_EQ(GetPlainBytes(*fpi, got, 4), 2u);  // lines of plain groups
  EXPECT_EQ(got[0], 0xaa);
  EXPECT_EQ(got[1], 0x33);

  const std::string texts[] = {
      "01010101\r\n11001100\r\n",
      "0101\n\r\r\n1111000011",
      "00000000\x1a"
      "11111111",
      "\r\r\r",
      std::string(96, '1') + "\r\n" + std::string(70, '0') + "x01",
      "0101010 1",
      "01010101\r01010101\r\n\n\n0000111100001111",
      "0000000011111111\r",
      "",
  };
  for (const std::string& text : texts) {
    for (size_t block : {1, 3, 7, 8, 9, 64, 0}) {
      for (size_t batch : {1, 3, 8}) {
        EXPECT_EQ(Values(text, block, true, batch), Values(text, 0, false))
            << text << " in blocks of " << block << ", " << batch;
      }
    }
  }
}

TEST(GetbconTest, ReadsTheLengthCountInBytes) {
  struct Case {
    uint32_t count;
    int32_t bytes;
  } cases[] = {{221, 28}, {224, 28}, {0, 0}, {225, 29}, {0xffffff, 2097152}};
  for (const auto& c : cases) {
    std::string text =
        "hdr\n" + testing_support::HeaderStart(c.count) + "0101\n";
    auto fpi = TextReader::FromString(text);
    ASSERT_EQ(searchd(*fpi), 0);
    EXPECT_EQ(getbcon("x.rbt", *fpi), c.bytes) << c.count;
    // It stands behind the dummy bits again.
    EXPECT_EQ(fpi->Getc(), '0');
    EXPECT_EQ(fpi->Getc(), '0');
    EXPECT_EQ(fpi->Getc(), '1');
  }
}

TEST(GetbconTest, FourDiscardedCharactersNeedNotBeBits) {
  // A line end among the four counts as one of them.
  // The bitstream 0010 then 221 in 24 bits, with a line end after "001":
  // the count is read one bit early, as 221 / 2 = 110 bits, 14 bytes.
  auto fpi = TextReader::FromString("11111111001\n0" +
                                    testing_support::BitString(221, 24));
  ASSERT_EQ(searchd(*fpi), 0);
  EXPECT_EQ(getbcon("x.rbt", *fpi), 14);
}

TEST(GetbconTest, TooShortInputsAreFormatErrors) {
  const std::string full = testing_support::HeaderStart(221);
  for (size_t cut : {8u, 10u, 12u, 19u, 20u, 28u, 35u}) {
    auto fpi = TextReader::FromString(full.substr(0, cut) + "\n");
    ASSERT_EQ(searchd(*fpi), 0);
    try {
      getbcon("demo.rbt", *fpi);
      ADD_FAILURE() << cut;
    } catch (const common::Failure& failure) {
      EXPECT_EQ(failure.text(),
                "*** Error !!  ****  this demo.rbt file format error. \a");
      EXPECT_EQ(failure.status(), 1);
    }
  }
}

}  // namespace
}  // namespace quendar
