// decset for the web page: the program's own command line, run on files
// that the page has put into the module's file system. The page's script
// only gathers the files and the clicks; every rule is decset's.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "decset/command_line.h"

namespace {

using emscripten::val;

// |args_json|, a JSON array of the words after "decset", run as the
// program runs them. The result: {status, out, err}, with standard output
// as its bytes (a settings file keeps a name's bytes as the table holds
// them) and standard error as text.
val RunDecset(const std::string& args_json) {
  std::ostringstream out, err;
  int status = 1;
  try {
    const std::vector<std::string> args =
        nlohmann::json::parse(args_json).get<std::vector<std::string>>();
    status = decset::Run(args, out, err);
  } catch (const std::exception& error) {
    err << "decset: " << error.what() << "\n";
  }
  const std::string bytes = out.str();
  val result = val::object();
  result.set("status", status);
  result.set("out", val::global("Uint8Array")
                        .new_(emscripten::typed_memory_view(
                            bytes.size(),
                            reinterpret_cast<const uint8_t*>(bytes.data())))
                        .call<val>("slice"));
  result.set("err", common::ToUtf8(err.str()));
  return result;
}

// The characters of code page 437's bytes 0x80-0xff, as JSON and SVG
// write a name: the page turns a name it shows back into the table's
// bytes with them.
std::string CodePage() {
  std::string high;
  for (int byte = 0x80; byte <= 0xff; ++byte) {
    high += common::Cp437ToUtf8(std::string(1, static_cast<char>(byte)));
    high += '\n';
  }
  return high;
}

}  // namespace

EMSCRIPTEN_BINDINGS(decset_page) {
  emscripten::function("run", &RunDecset);
  emscripten::function("codePage", &CodePage);
}
