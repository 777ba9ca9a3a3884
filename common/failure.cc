#include "common/failure.h"

#include <filesystem>
#include <new>
#include <utility>

#include "common/format.h"

namespace common {

Failure::Failure(std::string console_text, int status)
    : std::runtime_error(console_text),
      text_(std::move(console_text)),
      status_(status) {}

namespace {

std::string ProcessError(const std::string& file, const std::string& reason) {
  return Format("Can not process the %s file : %s ! \n\a", file.c_str(),
                reason.c_str());
}

}  // namespace

int RunReportingFailures(Console& console, const std::string& file,
                         const std::function<int()>& body) {
  try {
    return body();
  } catch (const Failure& failure) {
    console.Write(failure.text());
    return failure.status();
  } catch (const std::bad_alloc&) {
    console.Write(ProcessError(file, "not enough memory"));
  } catch (const std::filesystem::filesystem_error& error) {
    const std::string named =
        error.path1().empty() ? file : error.path1().string();
    console.Write(ProcessError(named, error.code().message()));
  } catch (const std::exception& error) {
    console.Write(ProcessError(file, error.what()));
  }
  return 1;
}

}  // namespace common
