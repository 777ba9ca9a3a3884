#include "talven/token_peek.h"

#include <gtest/gtest.h>

#include <string>

namespace talven {
namespace {

using common::TextReader;

// Where the tokens lie in one run with whitespace behind each, the peek
// takes them; anything that lies beyond the run is left to ReadToken().
TEST(PeekTokensTest, TakesRecordsThatTheRunDecides) {
  struct Case {
    const char* text;
    bool taken;
  } cases[] = {
      {"a b c\n", true},
      {"a b c\r\n", true},  // a record's line end
      {"a b c\r\r\n", true},
      {"  a\tb\n\vc\f ", true},
      {"a b c d", true},
      {"a b c", false},  // the last token runs to the end
      {"a b", false},
      {"a b c\r", false},
      {"a b c\rd\n", false},  // "cd" goes on behind the carriage return
      {"a b\rc d\n", false},
      {"a\r\nb c\n", false},  // the run ends between the tokens
      {"a b\x1a c\n", false},
      {"a b c\x1a ", false},
      {"", false},
  };
  for (const Case& c : cases) {
    auto reader = TextReader::FromString(c.text);
    std::string_view views[3];
    const size_t length = PeekTokens(*reader, views, 3);
    EXPECT_EQ(length != 0, c.taken) << c.text;
  }
}

// Whatever the peek takes, the token reads give the same, and what follows
// is the same; in blocks of every size.
TEST(PeekTokensTest, AgreesWithReadToken) {
  const std::string texts[] = {
      "S0 R1C8 IO1 T SELB\r\nS1 R2C7 IO2 T SELA\r\n# block 1\r\n",
      "a b c\n",
      "a b c\r\r\nd",
      " \r a b c ",
      "a b c",
      "a b\rc d\n",
      "a b c\r",
      "a b\x1a c\n",
      "x\ty\vz\fw\n",
      "one two three four",
  };
  for (const std::string& text : texts) {
    for (size_t block : {1, 2, 3, 5, 8, 64, 0}) {
      auto reader = TextReader::FromString(text, block);
      auto again = TextReader::FromString(text, block);
      // Peeks where a record might begin, reading on token by token where
      // the peek declines.
      for (int guard = 0; guard < 100; ++guard) {
        std::string_view views[3];
        const size_t length = PeekTokens(*reader, views, 3);
        if (length != 0) {
          for (const std::string_view& view : views) {
            std::string token;
            ASSERT_TRUE(again->ReadToken(&token)) << text;
            EXPECT_EQ(token, view) << text << " in blocks of " << block;
          }
          reader->Skip(length);
          EXPECT_FALSE(again->eof()) << text;
          continue;
        }
        std::string token, token_again;
        const bool got = reader->ReadToken(&token);
        EXPECT_EQ(again->ReadToken(&token_again), got) << text;
        if (!got) break;
        EXPECT_EQ(token, token_again) << text;
      }
      EXPECT_TRUE(reader->eof()) << text;
      EXPECT_TRUE(again->eof()) << text;
    }
  }
}

}  // namespace
}  // namespace talven
