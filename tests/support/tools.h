#ifndef TESTS_SUPPORT_TOOLS_H_
#define TESTS_SUPPORT_TOOLS_H_

#include <cstdlib>
#include <string>

namespace testing_support {

/// Whether the system has the program |tool| on its PATH; for tests only.
inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace testing_support

/// A test that an independent tool judges: a missing tool skips it, and
/// fails it under CI, which installs every one.
#define REQUIRE_TOOL(tool)                                            \
  do {                                                                \
    if (!testing_support::HaveTool(tool)) {                           \
      if (std::getenv("CI") != nullptr) FAIL() << tool " is missing"; \
      GTEST_SKIP() << tool " is not installed";                       \
    }                                                                 \
  } while (0)

#endif  // TESTS_SUPPORT_TOOLS_H_
