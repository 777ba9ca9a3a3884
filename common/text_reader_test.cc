#include "common/text_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>

#include "common/reader_bytes.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using testing_support::ScratchDir;

// Reads every token and reports each with the condition after its read.
std::vector<std::string> Tokens(std::string_view text) {
  auto reader = TextReader::FromString(text);
  std::vector<std::string> out;
  std::string token = "old";
  while (true) {
    bool got = reader->ReadToken(&token);
    out.push_back((got ? token : "-") + (reader->eof() ? "|eof" : ""));
    if (!got) break;
  }
  return out;
}

TEST(TextReaderTest, TokenReadSetsEndOfFileLikeScanf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Tokens("a b\n"), (V{"a", "b", "-|eof"}));
  // A token that runs into the end sets the condition itself.
  EXPECT_EQ(Tokens("a b"), (V{"a", "b|eof", "-|eof"}));
  EXPECT_EQ(Tokens(""), (V{"-|eof"}));
  EXPECT_EQ(Tokens(" \t\v\f\n "), (V{"-|eof"}));
  EXPECT_EQ(Tokens("a\r\nb\r\n"), (V{"a", "b", "-|eof"}));
  EXPECT_EQ(Tokens("a\rb"), (V{"ab|eof", "-|eof"}));
  // Ctrl-Z ends the data as the physical end does.
  EXPECT_EQ(Tokens("a\x1a b c"), (V{"a|eof", "-|eof"}));
  EXPECT_EQ(Tokens("a \x1a b c"), (V{"a", "-|eof"}));
}

// ReadToken() and the readers that peek at tokens share one whitespace:
// C's, less the carriage return, which is dropped instead.
TEST(TextReaderTest, WhitespaceIsCsLessTheCarriageReturn) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(TextReader::IsSpace(c), c != '\r' && std::isspace(c) != 0) << c;
  }
  EXPECT_FALSE(TextReader::IsSpace(TextReader::kEof));
  EXPECT_FALSE(TextReader::IsSpace(static_cast<char>(0x89)));
}

TEST(TextReaderTest, TokenLeavesTheFollowingBlankForALineRead) {
  auto reader = TextReader::FromString("#   x\r\nnext");
  std::string token, line;
  ASSERT_TRUE(reader->ReadToken(&token));
  EXPECT_EQ(token, "#");
  ASSERT_TRUE(reader->ReadLine(&line));
  EXPECT_EQ(line, "   x\n");
  ASSERT_TRUE(reader->ReadToken(&token));
  EXPECT_EQ(token, "next");
  EXPECT_TRUE(reader->eof());
}

TEST(TextReaderTest, TokensOfAnyLengthAreKeptWhole) {
  std::string big(1 << 20, 'x');
  auto reader = TextReader::FromString(big + " y");
  std::string token;
  ASSERT_TRUE(reader->ReadToken(&token));
  EXPECT_EQ(token, big);
}

// Of a token past the limit one character more is read, the rest stays
// for the next read, wherever the blocks end; carriage returns in it are
// dropped as ever.
TEST(TextReaderTest, ATokenPastTheLimitIsReadOneCharacterPastIt) {
  for (size_t block : {1, 2, 3, 5, 0}) {
    SCOPED_TRACE(block);
    auto reader = TextReader::FromString("  ab\rcdef gh", block);
    std::string token;
    ASSERT_TRUE(reader->ReadToken(&token, 3));
    EXPECT_EQ(token, "abcd");
    ASSERT_TRUE(reader->ReadToken(&token, 3));
    EXPECT_EQ(token, "ef");
    ASSERT_TRUE(reader->ReadToken(&token, 2));
    EXPECT_EQ(token, "gh");
    EXPECT_TRUE(reader->eof());
  }
}

TEST(TextReaderTest, LineReadSetsEndOfFileLikeFgets) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;  // "|eof" marks the condition set
  } cases[] = {
      {"one\ntwo\n", {"one\n", "two\n", "|eof"}},
      {"one\ntwo", {"one\n", "two|eof"}},
      {"one\r\ntwo\r\n", {"one\n", "two\n", "|eof"}},
      {"one\n\x1atwo\n", {"one\n", "|eof"}},
      {"", {"|eof"}},
  };
  for (const Case& c : cases) {
    auto reader = TextReader::FromString(c.text);
    std::vector<std::string> got;
    while (true) {
      std::string line;
      reader->ReadLine(&line);
      got.push_back(line + (reader->eof() ? "|eof" : ""));
      if (reader->eof()) break;
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(TextReaderTest, LineReadTakesAtMost249Characters) {
  std::string text(300, 'a');
  auto reader = TextReader::FromString(text + "\n");
  std::string line;
  ASSERT_TRUE(reader->ReadLine(&line));
  EXPECT_EQ(line, std::string(249, 'a'));
  ASSERT_TRUE(reader->ReadLine(&line));
  EXPECT_EQ(line, std::string(51, 'a') + "\n");
  EXPECT_FALSE(reader->eof());
}

// offset() tells where each character read stood, carriage returns and

// The lines of a text that any editor wrote, each as "NUMBER:text", with
// "|cut" where the limit came first and "|behind" behind the Ctrl-Z.
std::vector<std::string> TextLines(std::string_view text, size_t limit,
                                   size_t block) {
  auto reader = TextReader::FromString(text, block);
  std::vector<std::string> got;
  TextReader::TextLine line;
  while (reader->ReadTextLine(&line, limit)) {
    got.push_back(std::to_string(line.number) + ":" + line.text +
                  (line.cut ? "|cut" : "") +
                  (line.behind_end ? "|behind" : ""));
  }
  EXPECT_TRUE(reader->eof());
  return got;
}

TEST(TextReaderTest, TextLinesEndAtLineFeedsReturnsAndBoth) {
  using V = std::vector<std::string>;
  const struct {
    std::string text;
    V lines;
  } cases[] = {
      {"", {}},
      {"a\nb\n", {"1:a", "2:b"}},
      {"a\r\nb\r\n", {"1:a", "2:b"}},
      {"a\rb\r", {"1:a", "2:b"}},
      {"a\rb", {"1:a", "2:b"}},
      {"a\n\nb", {"1:a", "2:", "3:b"}},
      {"\rb", {"1:", "2:b"}},
      // Returns before a line feed are one line end with it, as are the
      // blanks among them; each return before more text ends a line.
      {"a\r\r\nb", {"1:a", "2:b"}},
      {"a \r \t\r\nb", {"1:a ", "2:b"}},
      {"a\r\rb", {"1:a", "3:b"}},
      {"a\r  b c\n", {"1:a", "2:b c"}},
      {"a  b\r\n", {"1:a  b"}},
      // A Ctrl-Z ends the data; the text behind it is marked.
      {"a\n\x1a"
       "b\rc\x1a\n",
       {"1:a", "2:b|behind", "3:c\x1a|behind"}},
      {"a\x1a"
       "b\n",
       {"1:a", "1:b|behind"}},
      {"a\r\x1a\r\n", {"1:a", "2:|behind"}},
      {"a\x1a", {"1:a"}},
      {std::string("a\0b\n", 4), {std::string("1:a\0b", 5)}},
      // Up to |limit| - 1 characters a read.
      {"abcdef\ngh\n", {"1:abcd|cut", "1:ef", "2:gh"}},
      {"abcd\n", {"1:abcd"}},
      {"ab\x1a"
       "cdefg",
       {"1:ab", "1:cdef|cut|behind", "1:g|behind"}},
  };
  for (const auto& c : cases) {
    // However the blocks fall.
    for (size_t block : {0, 1, 2, 3}) {
      EXPECT_EQ(TextLines(c.text, 5, block), c.lines)
          << c.text << ", blocks of " << block;
    }
  }
}
// block ends included.
TEST(TextReaderTest, OffsetsOfTheCharactersRead) {
  const std::string text = "ab\r\ncd\r\r\nef";
  for (size_t block : {1, 2, 3, 64}) {
    auto reader = TextReader::FromString(text, block);
    EXPECT_EQ(reader->offset(), 0u);
    for (int c; (c = reader->Getc()) != TextReader::kEof;) {
      EXPECT_EQ(text[reader->offset() - 1], c) << block;
    }
    EXPECT_EQ(reader->offset(), text.size()) << block;
  }
}

// Texts with stops and line ends anywhere, for the peeks to agree with
// the character reads on.
const std::string kPeekTexts[] = {
    "0101\r\n1100\r\n",
    "0101\n\r\r\n11",
    "ab\x1a"
    "cd",
    "\r\r\r",
    std::string(100, '1') + "\r\n" + std::string(70, '0'),
    "a\rb\r\rc\x1a\rd",
    "",
};
const size_t kPeekBlocks[] = {1, 3, 7, 64, 0};

// What Getc() reads of |text| in blocks of |block|.
std::string ByGetc(const std::string& text, size_t block) {
  auto reader = TextReader::FromString(text, block);
  std::string read;
  for (int c; (c = reader->Getc()) != TextReader::kEof;) read += c;
  return read;
}

// What PeekPlain() and Skip() hand out, run by run, is what Getc() reads,
// and offset() tells where each run stands in the text.
TEST(TextReaderTest, PeekPlainAgreesWithGetc) {
  for (const std::string& text : kPeekTexts) {
    for (size_t block : kPeekBlocks) {
      auto reader = TextReader::FromString(text, block);
      std::string by_peek;
      for (;;) {
        std::string_view run = reader->PeekPlain();
        if (run.empty()) break;
        EXPECT_EQ(run.find('\r'), std::string_view::npos);
        EXPECT_EQ(text.substr(reader->offset(), run.size()), run);
        // A run taken in two steps.
        const size_t first = run.size() / 2 + 1;
        by_peek.append(run.substr(0, first));
        reader->Skip(first);
        if (run.size() > first) {
          by_peek.append(reader->PeekPlain());
          reader->Skip(run.size() - first);
        }
      }
      EXPECT_EQ(by_peek, ByGetc(text, block))
          << text << " in blocks of " << block;
      EXPECT_EQ(reader->Getc(), TextReader::kEof);
    }
  }
}

// What PeekAhead() and Skip() hand out, taking every character up to the
// first stop and peeking again there, is what Getc() reads.
TEST(TextReaderTest, PeekAheadAgreesWithGetc) {
  for (const std::string& text : kPeekTexts) {
    for (size_t block : kPeekBlocks) {
      auto reader = TextReader::FromString(text, block);
      std::string by_peek;
      for (;;) {
        const std::string_view ahead = reader->PeekAhead();
        // A stop stands behind every view, the empty one too.
        ASSERT_NE(ahead.data(), nullptr);
        EXPECT_TRUE(TextReader::IsStop(ahead.data()[ahead.size()]));
        if (ahead.empty()) break;
        EXPECT_EQ(ahead.find('\x1a'), std::string_view::npos);
        EXPECT_EQ(text.substr(reader->offset(), ahead.size()), ahead);
        EXPECT_FALSE(TextReader::IsStop(ahead[0])) << text;
        size_t taken = 0;
        while (taken < ahead.size() && !TextReader::IsStop(ahead[taken])) {
          ++taken;
        }
        by_peek.append(ahead.substr(0, taken));
        reader->Skip(taken);
      }
      EXPECT_EQ(by_peek, ByGetc(text, block))
          << text << " in blocks of " << block;
      EXPECT_EQ(reader->Getc(), TextReader::kEof);
    }
  }
}

// The stops are the carriage return and the Ctrl-Z alone.
TEST(TextReaderTest, StopsAreTheCarriageReturnAndCtrlZ) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(TextReader::IsStop(c), c == 0x0d || c == 0x1a) << c;
  }
  EXPECT_FALSE(TextReader::IsStop(TextReader::kEof));
}

// What PeekAt() tells of the character at a stop or a view's end: what
// Getc() gives there, when the block holds it.
TEST(TextReaderTest, PeekAtTellsWhatFollowsAStop) {
  struct Case {
    const char* text;
    size_t block;
    int at_two;  // PeekAt() two characters into the view
  } cases[] = {
      {"ab\r\ncd", 0, '\n'},
      {"ab\r\r\r x", 0, ' '},
      {"ab\rcd", 0, 'c'},  // the carriage return is dropped inside a word
      {"ab", 0, TextReader::kEof},
      {"ab\x1a", 0, TextReader::kEof},
      {"ab\r\x1a\n", 0, TextReader::kEof},
      {"ab\r", 0, TextReader::kEof},
      {"ab\r\n", 3, TextReader::kEof},  // the block ends behind the return
      {"abcd", 2, TextReader::kEof},    // the view ends with the block
  };
  for (const Case& c : cases) {
    auto reader = TextReader::FromString(c.text, c.block);
    const std::string_view ahead = reader->PeekAhead();
    ASSERT_GE(ahead.size(), 2u) << c.text;
    EXPECT_EQ(reader->PeekAt(ahead.data() + 2), c.at_two) << c.text;
    const std::string_view plain = reader->PeekPlain();
    EXPECT_EQ(plain, "ab") << c.text;
    EXPECT_EQ(reader->PeekAt(plain.data() + plain.size()), c.at_two) << c.text;
  }
}

// The place of each character read, as an editor shows it: lines from 1
// after each line feed, columns from 1, a carriage return taking none.
TEST(TextReaderTest, PlacesOfTheCharactersRead) {
  const std::string text =
      "ab\r\ncd\n\nx\ry\r\r\n" + std::string(100, '1') + "\n0\x1a" + "zz\n";
  for (size_t block : {1, 2, 3, 7, 64, 0}) {
    auto reader = TextReader::FromString(text, block);
    CountPlaces(*reader);
    uint64_t line = 1, column = 0;
    for (size_t i = 0; i < text.size() && text[i] != '\x1a'; ++i) {
      if (text[i] == '\r') continue;
      const int c = reader->Getc();
      ASSERT_EQ(c, static_cast<unsigned char>(text[i])) << i;
      if (c == '\n') {
        ++line;
        column = 0;
        continue;
      }
      ++column;
      const TextReader::TextPlace place = reader->PlaceOf(reader->offset() - 1);
      EXPECT_EQ(place.line, line) << block << " " << i;
      EXPECT_EQ(place.column, column) << block << " " << i;
      // Asked again, the same.
      EXPECT_EQ(reader->PlaceOf(reader->offset() - 1).column, column);
    }
    EXPECT_EQ(reader->Getc(), TextReader::kEof);
  }
  // A marked place is worked out when its block goes, or when asked.
  for (size_t block : {1, 2, 3, 7, 64, 0}) {
    auto marking = TextReader::FromString(text, block);
    CountPlaces(*marking);
    int c;
    while ((c = marking->Getc()) != 'y') {
    }
    marking->Mark(marking->offset() - 1);
    while (marking->Getc() != TextReader::kEof) {
    }
    EXPECT_EQ(marking->MarkedPlace().line, 4u) << block;
    EXPECT_EQ(marking->MarkedPlace().column, 2u) << block;
  }
  // Places asked only now and then: the lines between are counted still.
  auto reader = TextReader::FromString(text, 3);
  CountPlaces(*reader);
  while (reader->Getc() != '0') {
  }
  const TextReader::TextPlace place = reader->PlaceOf(reader->offset() - 1);
  EXPECT_EQ(place.line, 6u);
  EXPECT_EQ(place.column, 1u);
}

TEST(TextReaderTest, RewindStartsAgainAfterCtrlZ) {
  auto reader = TextReader::FromString(
      "ab\x1a"
      "c");
  EXPECT_EQ(reader->Getc(), 'a');
  EXPECT_EQ(reader->Getc(), 'b');
  EXPECT_EQ(reader->Getc(), TextReader::kEof);
  EXPECT_EQ(reader->Getc(), TextReader::kEof);
  EXPECT_TRUE(reader->eof());
  reader->Rewind();
  EXPECT_FALSE(reader->eof());
  EXPECT_EQ(reader->Getc(), 'a');
}

// Collects what a reader copies, checking that the blocks follow each other.
class Collected : public CopySink {
 public:
  void Bytes(uint64_t start, std::string_view bytes) override {
    EXPECT_EQ(start, text.size());
    text.append(bytes);
  }
  std::string text;
};

TEST(TextReaderTest, CopyHoldsEveryByteHoweverFarTheReadsWent) {
  const std::string text = "01\r\n1111\r\n11110\r\n\x1a after the end\r\n";
  // How far each reader reads before the copy is finished.
  struct Case {
    const char* name;
    void (*read)(TextReader&);
  } cases[] = {
      {"nothing", [](TextReader&) {}},
      {"three characters",
       [](TextReader& r) {
         for (int i = 0; i < 3; ++i) r.Getc();
       }},
      {"up to the Ctrl-Z",
       [](TextReader& r) {
         while (r.Getc() != TextReader::kEof) {
         }
       }},
      {"plain runs",
       [](TextReader& r) {
         for (auto run = r.PeekPlain(); !run.empty(); run = r.PeekPlain()) {
           r.Skip(run.size());
         }
       }},
  };
  for (size_t block : {1, 2, 5, 64}) {
    for (const Case& c : cases) {
      auto reader = TextReader::FromString(text, block);
      Collected copy;
      CopyTo(*reader, &copy);
      c.read(*reader);
      FinishCopy(*reader);
      EXPECT_EQ(copy.text, text) << c.name << ", blocks of " << block;
      EXPECT_EQ(reader->Getc(), TextReader::kEof);
    }
  }
}

// The raw read takes every byte as it stands, a peeked block too, up to
// its limit: past it, the read stops within a block of it.
TEST(TextReaderTest, RawReadStopsAtItsLimit) {
  const std::string text =
      "ab\r\ncd\x1a"
      "ef";  // 9 bytes
  struct Case {
    size_t block;
    bool peek;  // PeekRaw() first
    size_t limit;
    bool whole;
    const char* bytes;
  } cases[] = {
      {3, false, 9, true,
       "ab\r\ncd\x1a"
       "ef"},
      {3, true, 9, true,
       "ab\r\ncd\x1a"
       "ef"},
      {64, false, 9, true,
       "ab\r\ncd\x1a"
       "ef"},
      {3, false, 8, false, "ab\r\ncd"},
      {3, true, 6, false, "ab\r\ncd"},
      {3, false, 5, false, "ab\r"},
      {3, true, 2, false, ""},
      {64, false, 8, false, ""},
      {1, false, 0, false, ""},
  };
  for (const Case& c : cases) {
    auto reader = TextReader::FromString(text, c.block);
    if (c.peek) PeekRaw(*reader);
    std::string bytes;
    EXPECT_EQ(ReadRaw(*reader, &bytes, c.limit), c.whole)
        << c.block << " " << c.limit;
    EXPECT_EQ(bytes, c.bytes) << c.block << " " << c.limit;
    EXPECT_EQ(reader->Getc(), TextReader::kEof);
  }
  // An empty file is whole at any limit.
  std::string none;
  EXPECT_TRUE(ReadRaw(*TextReader::FromString(""), &none, 0));
}

class TextReaderFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    return dir_.Write(name, bytes);
  }
  ScratchDir dir_;
};

TEST_F(TextReaderFileTest, ReadsAFileAcrossBlocksAndRewinds) {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += "tok\r\n";
  auto reader = TextReader::Open(Write("blocks.txt", bytes));
  ASSERT_NE(reader, nullptr);
  std::string token;
  int count = 0;
  while (reader->ReadToken(&token)) {
    ASSERT_EQ(token, "tok");
    ++count;
  }
  EXPECT_EQ(count, 100000);
  reader->Rewind();
  ASSERT_TRUE(reader->ReadToken(&token));
  EXPECT_EQ(token, "tok");
}

TEST_F(TextReaderFileTest, LongLinesAcrossBlocks) {
  std::string line(300, 'x');
  line[100] = '\r';  // dropped, so the line holds 299 characters
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += line + "\r\n";
  auto reader = TextReader::Open(Write("long-lines.txt", bytes));
  ASSERT_NE(reader, nullptr);
  std::string got;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(reader->ReadLine(&got));
    ASSERT_EQ(got, std::string(249, 'x'));
    ASSERT_TRUE(reader->ReadLine(&got));
    ASSERT_EQ(got, std::string(50, 'x') + "\n");
  }
  EXPECT_FALSE(reader->ReadLine(&got));
  EXPECT_TRUE(reader->eof());
}

// The byte source's refusals reach the reader's callers, with the reason.
TEST_F(TextReaderFileTest, RefusesWhatTheSourceRefuses) {
  int error = 0;
  EXPECT_EQ(TextReader::Open(dir_.Path(), &error), nullptr);
  EXPECT_EQ(error, EISDIR);
}

TEST_F(TextReaderFileTest, CopiesAFileOfManyBlocks) {
  std::string bytes;
  for (int i = 0; i < 30000; ++i) bytes += "0110\r\n";
  bytes += "\x1a" + std::string(70000, 'z');
  auto reader = TextReader::Open(Write("copied.rbt", bytes));
  ASSERT_NE(reader, nullptr);
  Collected copy;
  CopyTo(*reader, &copy);
  while (reader->Getc() != TextReader::kEof) {
  }
  FinishCopy(*reader);
  EXPECT_EQ(copy.text, bytes);
}

}  // namespace
}  // namespace common
