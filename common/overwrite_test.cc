/*
 * Checks the overwrite question with fake consoles: the answer, the exact transcript and how many
 * keys are taken.
 */
#include "common/overwrite.h"

#include <gtest/gtest.h>

#include "tests/support/fake_console.h"

namespace common {

namespace {

using testing_support::FakeConsole;

const char kQuestion[] =
    " The out.ebp file has existed, Do you want to overwrite it ?(y/n) \a";

TEST(ConfirmOverwriteTest, GoesOnOnlyForYes) {
  struct Case {
    std::string keys;
    bool go_on;
    std::string echoed;
  } cases[] = {
      {"y", true, "y\n"},
      {"Y", true, "Y\n"},
      {"n", false, "n\n"},
      {"N", false, "N\n"},
      {"x", false, "x\n"},
      {"", false, "\n"},
      {"yes", true, "y\n"},
      // Keys that print nothing are not echoed.
      {"\n", false, "\n"},
      {"\x1b", false, "\n"},
      {"\x03", false, "\n"},
      {"\xc3", false, "\n"},
  };
  for (const Case& c : cases) {
    FakeConsole console(c.keys);
    EXPECT_EQ(ConfirmOverwrite(console, "out.ebp"), c.go_on) << c.keys;
    EXPECT_EQ(console.out(), std::string(kQuestion) + c.echoed) << c.keys;
    // For "yes" only the y is taken; the rest stays for whatever reads next.
    EXPECT_LE(console.keys_read(), 1u);
  }
}

// A key of several bytes, as the real console reports it.
class OtherKeyConsole : public FakeConsole {
 public:
  // Bypasses the queued keys and gives the same value on each call; it must lie outside the
  // printable range to go unechoed.
  int ReadKey() override { return kOtherKey; }
};

TEST(ConfirmOverwriteTest, KeyOfSeveralBytesIsANoAndNotEchoed) {
  OtherKeyConsole console;
  EXPECT_FALSE(ConfirmOverwrite(console, "out.ebp"));
  // Only the line end follows the question.
  EXPECT_EQ(console.out(), std::string(kQuestion) + "\n");
}

}  // namespace
}  // namespace common
