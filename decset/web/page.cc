// decset for the web page: the program's own command line, run on files
// that the page has put into the module's file system. The page's script
// only gathers the files and the clicks; every rule is decset's.

#include <emscripten/bind.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "decset/command_line.h"

namespace {

// |args_json|, a JSON array of the words after "decset", run as the
// program runs them; the result as JSON: {"status", "out", "err"}.
std::string RunDecset(const std::string& args_json) {
  nlohmann::json result;
  std::ostringstream out, err;
  int status = 1;
  try {
    const std::vector<std::string> args =
        nlohmann::json::parse(args_json).get<std::vector<std::string>>();
    status = decset::Run(args, out, err);
  } catch (const std::exception& error) {
    err << "decset: " << error.what() << "\n";
  }
  result["status"] = status;
  result["out"] = out.str();
  result["err"] = err.str();
  return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EMSCRIPTEN_BINDINGS(decset_page) { emscripten::function("run", &RunDecset); }
