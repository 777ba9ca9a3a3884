#include "common/place_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace common {
namespace {

// Hands |text| to a counter block by block, as a reader keeps it, and
// calls |ask(counter, offset)| for each offset of a block while it is there.
template <typename Ask>
void CountInBlocks(const std::string& text, size_t block, PlaceCounter& counter,
                   Ask ask) {
  std::vector<unsigned char> buffer(block);
  counter.Reset(buffer.data());
  for (size_t start = 0; start < text.size(); start += block) {
    const size_t size = std::min(block, text.size() - start);
    std::memcpy(buffer.data(), text.data() + start, size);
    counter.Start(buffer.data(), start);
    for (size_t i = start; i < start + size; ++i) ask(counter, i);
    counter.Finish(buffer.data() + size);
  }
}

// The places of "ab\r\ncd\n\nx\ry\r\r\nzz", worked out by hand.
struct Known {
  size_t offset;
  TextPlace place;
};
const std::string kText = "ab\r\ncd\n\nx\ry\r\r\nzz";
const Known kPlaces[] = {
    {0, {1, 1}}, {1, {1, 2}},  {4, {2, 1}},  {5, {2, 2}},
    {8, {4, 1}}, {10, {4, 2}}, {14, {5, 1}}, {15, {5, 2}},
};

TEST(PlaceCounterTest, PlacesAsAnEditorShowsThem) {
  for (size_t block : {1, 2, 3, 5, 64}) {
    PlaceCounter counter;
    std::vector<Known> got;
    CountInBlocks(kText, block, counter, [&](PlaceCounter& c, size_t i) {
      if (kText[i] == '\r' || kText[i] == '\n') return;
      got.push_back({i, c.PlaceOf(i)});
      // Asked again, the same.
      const TextPlace again = c.PlaceOf(i);
      EXPECT_EQ(again.line, got.back().place.line);
      EXPECT_EQ(again.column, got.back().place.column);
    });
    ASSERT_EQ(got.size(), std::size(kPlaces)) << block;
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].offset, kPlaces[k].offset) << block;
      EXPECT_EQ(got[k].place.line, kPlaces[k].place.line)
          << block << " at " << got[k].offset;
      EXPECT_EQ(got[k].place.column, kPlaces[k].place.column)
          << block << " at " << got[k].offset;
    }
  }
}

// Asked only now and then, the counter still counts every line between.
TEST(PlaceCounterTest, PlacesAskedNowAndThen) {
  for (const Known& known : kPlaces) {
    for (size_t block : {1, 2, 3, 64}) {
      PlaceCounter counter;
      TextPlace place;
      CountInBlocks(kText, block, counter, [&](PlaceCounter& c, size_t i) {
        if (i == known.offset) place = c.PlaceOf(i);
      });
      EXPECT_EQ(place.line, known.place.line) << known.offset << " " << block;
      EXPECT_EQ(place.column, known.place.column)
          << known.offset << " " << block;
    }
  }
}

// A mark is worked out when its block goes, when a later place is asked,
// or when it is asked for itself.
TEST(PlaceCounterTest, MarkedPlacesOutliveTheirBlock) {
  struct Case {
    const char* name;
    bool ask_later;  // a later place is asked in the same block
  } cases[] = {{"mark alone", false}, {"later place asked", true}};
  for (const Case& c : cases) {
    for (const Known& known : kPlaces) {
      for (size_t block : {1, 2, 3, 64}) {
        PlaceCounter counter;
        CountInBlocks(kText, block, counter, [&](PlaceCounter& p, size_t i) {
          if (i == known.offset) p.Mark(i);
          if (c.ask_later && i > known.offset && i == kText.size() - 1) {
            p.PlaceOf(i);
          }
        });
        const TextPlace place = counter.MarkedPlace();
        EXPECT_EQ(place.line, known.place.line)
            << c.name << " " << known.offset << " " << block;
        EXPECT_EQ(place.column, known.place.column)
            << c.name << " " << known.offset << " " << block;
      }
    }
  }
}

}  // namespace
}  // namespace common
