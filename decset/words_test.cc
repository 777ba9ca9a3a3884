#include "decset/words.h"

#include <gtest/gtest.h>

namespace decset {
namespace {

TEST(WordsTest, CountsAndHeadingNames) {
  EXPECT_EQ(Counted(1, "frame carries", "frames carry"), "1 frame carries");
  EXPECT_EQ(Counted(0, "frame", "frames"), "0 frames");
  EXPECT_EQ(Counted(12, "frame", "frames"), "12 frames");
  EXPECT_EQ(HeadingName("-"), "standard input");
  EXPECT_EQ(HeadingName("./-"), "./-");
  EXPECT_EQ(HeadingName("x.rbt"), "x.rbt");
}

TEST(WordsTest, ListsWithTheirLastJoinedByAWord) {
  EXPECT_EQ(Listed({}, "or"), "");
  EXPECT_EQ(Listed({"rbt"}, "or"), "rbt");
  EXPECT_EQ(Listed({"the XC4003", "the XC4005"}, "and"),
            "the XC4003 and the XC4005");
  EXPECT_EQ(Listed({"msb", "lsb", "both"}, "or"), "msb, lsb or both");
}

// Lines of at most the width, broken at blanks; a word wider than a line
// is cut; the help's columns line up under the first line's text.
TEST(WordsTest, WrappedAndColumned) {
  struct Case {
    const char* text;
    size_t width;
    const char* wrapped;
  } cases[] = {
      {"", 10, "\n"},
      {"one two three", 7, "one two\nthree\n"},
      {"one two three", 8, "one two\nthree\n"},
      {"one two three", 13, "one two three\n"},
      {"a muchlongerword b", 5, "a\nmuchl\nonger\nword\nb\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Columned("", c.text, 0, c.width), c.wrapped) << c.text << c.width;
  }
  EXPECT_EQ(Columned("  -o", "the copy that set writes", 8, 21),
            "  -o    the copy that\n"
            "        set writes\n");
  EXPECT_EQ(Columned("  convert", "the bitstream", 9, 40),
            "  convert the bitstream\n");
}

}  // namespace
}  // namespace decset
