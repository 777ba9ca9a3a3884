/*
 * Turns the exceptions that end a run into console text and an exit status. Failure brings both
 * with it; a FileFault is worded by DosText, and other standard exceptions by ProcessError.
 */
#include "common/failure.h"

#include <filesystem>
#include <new>
#include <utility>

#include "common/format.h"

namespace common {

// The base class is initialised before the members, so it copies the text before text_ takes it by
// move.
Failure::Failure(std::string console_text, int status)
    : std::runtime_error(console_text),
      text_(std::move(console_text)),
      status_(status) {}

FileFault::FileFault(FileFaultKind kind, std::string path, int error)
    : std::runtime_error("file fault: " + path),
      kind_(kind),
      path_(std::move(path)),
      error_(error) {}

std::string DosText(const FileFault& fault) {
  const char* format = "";
  switch (fault.kind()) {
    case FileFaultKind::kRead:
      format = "Can not read the %s file ! \n\a";
      break;
    case FileFaultKind::kWrite:
      format = "Can not write the %s output file ! \n\a";
      break;
    case FileFaultKind::kCreate:
      format = "Can not create this %s output file ! \n \a";
      break;
    case FileFaultKind::kIsInput:
      format = "The output file %s is an input file ! \n \a";
      break;
    // Returns ahead of Format, so nothing is printed, though the run still ends with status 1.
    case FileFaultKind::kDeclined:
      return "";
  }
  return Format(format, fault.path().c_str());
}

namespace {

std::string ProcessError(const std::string& file, const std::string& reason) {
  return Format("Can not process the %s file : %s ! \n\a", file.c_str(),
                reason.c_str());
}

}  // namespace

// The handlers are tried in order, and the other types caught here all derive from std::exception,
// so that one must stay last.
int RunReportingFailures(Console& console, const std::string& file,
                         const std::function<int()>& body) {
  try {
    return body();
  } catch (const Failure& failure) {
    console.Write(failure.text());
    return failure.status();
  } catch (const FileFault& fault) {
    console.Write(DosText(fault));
  } catch (const std::bad_alloc&) {
    console.Write(ProcessError(file, "not enough memory"));
  } catch (const std::filesystem::filesystem_error& error) {
    // The path that the exception carries is preferred; |file| stands in when it has none.
    const std::string named =
        error.path1().empty() ? file : error.path1().string();
    console.Write(ProcessError(named, error.code().message()));
  } catch (const std::exception& error) {
    console.Write(ProcessError(file, error.what()));
  }
  // Reached from every handler except Failure's, which returns a status of its own.
  return 1;
}

}  // namespace common
