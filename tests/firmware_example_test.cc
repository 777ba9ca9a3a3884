// The example program that stands in for the firmware: assembled with NASM
// around talven's table and quendar's listing, it sets a connection in
// memory, and the bytes it writes are those of quendar's listing of the
// copy that decset sets the same way.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/listing.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

TEST(FirmwareExampleTest, SetsWhatDecsetSets) {
#if !defined(__x86_64__) || !defined(__linux__)
  GTEST_SKIP() << "the example is an x86-64 Linux program";
#endif
  if (std::getenv("E2E_WINDOWS")) GTEST_SKIP() << "a Linux program";
  REQUIRE_TOOL("nasm");
  REQUIRE_TOOL("ld");
  testing_support::ScratchDir scratch;
  const fs::path dir = scratch.Path("run");
  fs::create_directories(dir);
  for (const char* name :
       {"decoders.ctl", "decdemo3.lca", "decdemo3.rbt", "firmware.asm"}) {
    fs::copy_file(fs::path(PROJECT_DIR) / "examples" / name, dir / name);
  }
  ASSERT_EQ(RunProgram(dir, "talven", {"decoders.ctl", "decdemo3.lca"}).status,
            0);
  ASSERT_EQ(RunProgram(dir, "quendar", {"decdemo3.rbt"}).status, 0);
  const std::string build =
      "cd '" + dir.string() +
      "' && nasm -f elf64 -I '" PROJECT_DIR
      "/asm/' firmware.asm -o firmware.o && ld -o firmware firmware.o && "
      "./firmware > bytes.bin";
  ASSERT_EQ(std::system(build.c_str()), 0);

  ProgramRun set = RunProgram(dir, "decset",
                              {"set", "decoders.ebp", "decdemo3.rbt", "-o",
                               "patched3.rbt", "IOSEL_T1=complement"});
  ASSERT_EQ(set.status, 0) << set.errors;
  ASSERT_EQ(RunProgram(dir, "quendar", {"patched3.rbt"}).status, 0);
  const std::vector<int> expected =
      testing_support::ListingValues(scratch.Read("run/patched3.asm"));
  const std::string bytes = scratch.Read("run/bytes.bin");
  ASSERT_EQ(bytes.size(), expected.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    ASSERT_EQ(static_cast<unsigned char>(bytes[i]), expected[i])
        << "value " << i;
  }
  // And the setting changed something.
  EXPECT_NE(scratch.Read("run/patched3.rbt"), scratch.Read("run/decdemo3.rbt"));
}

}  // namespace
