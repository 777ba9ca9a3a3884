/*
 * Runs one table of paths through all three functions, so that each row pins how they cut the same
 * name.
 */
#include "common/file_name.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(FileNameTest, PartsOfAName) {
  // Stem and extension may overlap: ".settings" keeps its whole name as stem and still gives
  // "settings" as extension.
  const struct {
    const char* path;
    const char* name;
    const char* stem;
    const char* extension;
  } cases[] = {
      {"decoders.ebp", "decoders.ebp", "decoders", "ebp"},
      {"boards/decoders.H", "decoders.H", "decoders", "h"},
      {"C:\\boards\\board.MCS", "board.MCS", "board", "mcs"},
      {"dir.d/board", "board", "board", ""},
      {"dir.d\\board", "board", "board", ""},
      {"a.tar.gz", "a.tar.gz", "a.tar", "gz"},
      {".settings", ".settings", ".settings", "settings"},
      {"board.", "board.", "board", ""},
      {"dir/", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    // Names the row's path in a failure, since the loop shares its expectations.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameOf(c.path), c.name);
    EXPECT_EQ(StemOf(c.path), c.stem);
    EXPECT_EQ(LowerExtensionOf(c.path), c.extension);
  }
}

}  // namespace
}  // namespace common
