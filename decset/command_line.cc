#include "decset/command_line.h"

#include <ctime>
#include <filesystem>
#include <new>

#include "common/failure.h"
#include "common/timestamp.h"
#include "decset/commands.h"
#include "decset/problem.h"

#ifndef DECSET_VERSION
#define DECSET_VERSION "0"
#endif

namespace decset {

const char kHelp[] =
    "Usage: decset check FILE.rbt [--device D] [--format text|json]\n"
    "       decset show  FILE.ebp FILE.rbt [--format text|csv|json]\n"
    "       decset set   FILE.ebp FILE.rbt -o OUT.rbt [--force] "
    "SIGNAL=SETTING...\n"
    "       decset diff  [FILE.ebp] A.rbt B.rbt [--format text|csv|json]\n"
    "       decset map   FILE.ebp FILE.rbt -o MAP.svg [--title TEXT]\n"
    "The decoder settings of an XC4003 / XC4005 bitstream, on the host.\n"
    "\n"
    "  check   the structure of a rawbits file: header, length count, frames,\n"
    "          start bits, error-check fields, postamble and fill\n"
    "  show    every record block of an .ebp file: the connection it\n"
    "          programs, its two bits in the rawbits file and their setting\n"
    "  set     a copy of the rawbits file with the named connections set\n"
    "  diff    every bit where two rawbits files differ\n"
    "  map     a picture of the connections and their settings, as SVG\n"
    "\n"
    "  -o, --output=FILE     the copy that set writes, or the map (replaced\n"
    "                        whole)\n"
    "      --title=TEXT      the map's title\n"
    "      --force           set a bitstream whose error-check fields vary\n"
    "      --device=D        check against XC4003 or XC4005\n"
    "      --format=F        text (the default), csv or json\n"
    "      --help            this text\n"
    "      --version         the version\n"
    "\n"
    "SETTING is true, complement or dontcare (I/O drivers), or two bits,\n"
    "bit1 first, such as 10. Exit status: 0 done, 1 a fault or an error,\n"
    "2 for diff when the files differ.\n";

namespace {

struct Parsed {
  std::string command;
  std::vector<std::string> operands;
  std::string format = "text";
  std::string output;
  std::string device;
  std::string title;
  bool force = false;
  bool help = false;
  bool version = false;
};

[[noreturn]] void Usage(const std::string& text) {
  throw Problem("decset: " + text + "\nTry 'decset --help'.");
}

Parsed Parse(const std::vector<std::string>& args) {
  Parsed parsed;
  bool options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const std::string& name) -> std::string {
      const std::string with = name + "=";
      if (arg.compare(0, with.size(), with) == 0)
        return arg.substr(with.size());
      if (i + 1 >= args.size()) Usage("option '" + name + "' needs a value");
      return args[++i];
    };
    auto is = [&](const std::string& name) {
      return arg == name || arg.compare(0, name.size() + 1, name + "=") == 0;
    };
    if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
      if (parsed.command.empty()) {
        parsed.command = arg;
      } else {
        parsed.operands.push_back(arg);
      }
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--help") {
      parsed.help = true;
    } else if (arg == "--version") {
      parsed.version = true;
    } else if (arg == "--force") {
      parsed.force = true;
    } else if (is("--format")) {
      parsed.format = value("--format");
    } else if (is("--device")) {
      parsed.device = value("--device");
    } else if (is("--title")) {
      parsed.title = value("--title");
    } else if (is("--output")) {
      parsed.output = value("--output");
    } else if (arg.compare(0, 2, "-o") == 0) {
      parsed.output = arg.size() > 2 ? arg.substr(2) : value("-o");
    } else {
      Usage("unknown option '" + arg + "'");
    }
  }
  return parsed;
}

Format FormatOf(const Parsed& parsed, bool csv) {
  if (parsed.format == "text") return Format::kText;
  if (parsed.format == "json") return Format::kJson;
  if (parsed.format == "csv" && csv) return Format::kCsv;
  Usage("unknown format '" + parsed.format + "' for " + parsed.command);
}

int RunParsed(const Parsed& p, std::ostream& out, std::ostream& err) {
  auto operands = [&](size_t low, size_t high) {
    if (p.operands.size() < low || p.operands.size() > high) {
      Usage("wrong number of files for " + p.command);
    }
  };
  if (p.command == "check") {
    operands(1, 1);
    CheckOptions options{p.operands[0], nullptr, FormatOf(p, false)};
    if (!p.device.empty()) {
      options.device = FindLayout(p.device);
      if (options.device == nullptr) Usage("unknown device '" + p.device + "'");
    }
    return Check(options, out, err);
  }
  if (p.command == "show") {
    operands(2, 2);
    return Show({p.operands[0], p.operands[1], FormatOf(p, true)}, out, err);
  }
  if (p.command == "set") {
    if (p.operands.size() < 3)
      Usage("set needs FILE.ebp FILE.rbt SIGNAL=SETTING...");
    if (p.output.empty()) Usage("set needs -o OUT.rbt");
    SetOptions options{p.operands[0],
                       p.operands[1],
                       p.output,
                       p.force,
                       {p.operands.begin() + 2, p.operands.end()}};
    return Set(options, out, err);
  }
  if (p.command == "diff") {
    operands(2, 3);
    const bool table = p.operands.size() == 3;
    DiffOptions options{table ? p.operands[0] : "", p.operands[table ? 1 : 0],
                        p.operands[table ? 2 : 1], FormatOf(p, true)};
    return Diff(options, out, err);
  }
  if (p.command == "map") {
    operands(2, 2);
    if (p.output.empty()) Usage("map needs -o MAP.svg");
    MapOptions options;
    options.ebp = p.operands[0];
    options.rbt = p.operands[1];
    options.out = p.output;
    if (!p.title.empty()) options.title = p.title;
    const std::tm now = common::SystemClock().Now();
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &now);
    options.date = date;
    return Map(options, out, err);
  }
  if (p.command.empty()) Usage("no command given");
  Usage("unknown command '" + p.command + "'");
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  int status = 1;
  try {
    const Parsed parsed = Parse(args);
    if (parsed.help) {
      out << kHelp;
      status = 0;
    } else if (parsed.version) {
      out << "decset (TALVEN/QUENDAR project) " DECSET_VERSION "\n";
      status = 0;
    } else {
      status = RunParsed(parsed, out, err);
    }
  } catch (const Problem& problem) {
    err << problem.what() << "\n";
    return 1;
  } catch (const common::Failure& failure) {
    // A read that failed, in the words of the shared reader.
    std::string text = failure.text();
    while (!text.empty() &&
           (text.back() == '\a' || text.back() == '\n' || text.back() == ' ')) {
      text.pop_back();
    }
    err << "decset: " << text << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    err << "decset: not enough memory\n";
    return 1;
  } catch (const std::exception& error) {
    err << "decset: " << error.what() << "\n";
    return 1;
  }
  out.flush();
  if (!out) {
    err << "decset: cannot write the results\n";
    return 1;
  }
  return status;
}

}  // namespace decset
