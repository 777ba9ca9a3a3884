#include "decset/command_line.h"

#include <ctime>
#include <map>
#include <new>

#include "common/failure.h"
#include "common/timestamp.h"
#include "decset/commands.h"
#include "decset/problem.h"
#include "formats/bitstream_file.h"
#include "formats/place.h"

#ifndef DECSET_VERSION
#define DECSET_VERSION "0"
#endif

namespace decset {

namespace {

// The options, each a bit of a command's set of options it takes.
enum Option : unsigned {
  kOutput = 1 << 0,
  kTitle = 1 << 1,
  kForce = 1 << 2,
  kDevice = 1 << 3,
  kFormat = 1 << 4,
  kHelpOption = 1 << 5,
  kVersion = 1 << 6,
  kInputFormat = 1 << 7,
  kBitOrder = 1 << 8,
  kTo = 1 << 9,
  kName = 1 << 10,
};

// What every command that reads a bitstream takes.
constexpr unsigned kInput = kInputFormat | kBitOrder;

struct OptionEntry {
  Option option;
  const char* name;  // the long name
  char letter;       // the short name, or 0
  bool value;        // takes a value
};

const OptionEntry kOptions[] = {
    {kOutput, "output", 'o', true},    {kTitle, "title", 0, true},
    {kForce, "force", 0, false},       {kDevice, "device", 0, true},
    {kFormat, "format", 0, true},      {kHelpOption, "help", 0, false},
    {kVersion, "version", 0, false},   {kInputFormat, "input-format", 0, true},
    {kBitOrder, "bit-order", 0, true}, {kTo, "to", 0, true},
    {kName, "name", 0, true},
};

const OptionEntry& EntryOf(Option option) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.option == option) return entry;
  }
  return kOptions[0];
}

// A command line taken apart as getopt_long takes it: options anywhere
// among the operands, up to "--".
struct Parsed {
  std::vector<std::string> words;  // the command, then its operands
  std::map<Option, std::string> values;
  unsigned given = 0;
  Option first_given_of(unsigned set) const {
    for (const OptionEntry& entry : kOptions) {
      if ((given & set & entry.option) != 0) return entry.option;
    }
    return kOutput;
  }
  std::string value(Option option, const std::string& otherwise = "") const {
    const auto found = values.find(option);
    return found == values.end() ? otherwise : found->second;
  }
};

struct Command {
  const char* name;
  const char* operands;  // as the usage line gives them
  size_t min, max;       // operands
  unsigned options;      // taken
  int (*run)(const Parsed& parsed, std::ostream& out, std::ostream& err);
  const char* summary;  // for --help, its lines indented by the caller
};

[[noreturn]] void Usage(const std::string& text) {
  throw Problem(text + "\nTry 'decset --help'.");
}

Format FormatOf(const Parsed& parsed, bool csv) {
  const std::string format = parsed.value(kFormat, "text");
  if (format == "text") return Format::kText;
  if (format == "json") return Format::kJson;
  if (format == "csv" && csv) return Format::kCsv;
  Usage("unknown format '" + format + "' for " + parsed.words[0]);
}

const char kInputFormats[] = "rbt, bit, bin, mcs, exo, tek or hex";
const char kOutputFormats[] = "rbt, bit, bin, mcs, exo, tek, hex or c";

std::optional<formats::BitOrder> BitOrderOf(const Parsed& parsed) {
  if (!(parsed.given & kBitOrder)) return std::nullopt;
  const auto order = formats::BitOrderNamed(parsed.value(kBitOrder));
  if (!order) {
    Usage("unknown bit order '" + parsed.value(kBitOrder) + "' (msb or lsb)");
  }
  return order;
}

// The format and bit order of the input bitstream, where they are named.
InputChoice InputOf(const Parsed& parsed) {
  InputChoice choice;
  if (parsed.given & kInputFormat) {
    choice.format = formats::FormatNamed(parsed.value(kInputFormat));
    if (!choice.format || *choice.format == formats::FileFormat::kC) {
      Usage("unknown input format '" + parsed.value(kInputFormat) + "' (" +
            kInputFormats + ")");
    }
  }
  // convert's --bit-order is its output's.
  if (parsed.words[0] != "convert") choice.order = BitOrderOf(parsed);
  return choice;
}

const std::string& Operand(const Parsed& parsed, size_t i) {
  return parsed.words[1 + i];
}
size_t Operands(const Parsed& parsed) { return parsed.words.size() - 1; }

int RunCheck(const Parsed& p, std::ostream& out, std::ostream& err) {
  CheckOptions options{Operand(p, 0), nullptr, FormatOf(p, false), InputOf(p)};
  if (p.given & kDevice) {
    options.device = xc4000::FindDevice(p.value(kDevice));
    if (options.device == nullptr) {
      Usage("unknown device '" + p.value(kDevice) +
            "' (XC4003, XC4003H, XC4003A, XC4005, XC4005H or XC4005A)");
    }
  }
  return Check(options, out, err);
}

int RunShow(const Parsed& p, std::ostream& out, std::ostream& err) {
  return Show({Operand(p, 0), Operand(p, 1), FormatOf(p, true), InputOf(p)},
              out, err);
}

int RunLines(const Parsed& p, std::ostream& out, std::ostream& err) {
  return Lines({Operand(p, 0), Operand(p, 1), FormatOf(p, true), InputOf(p)},
               out, err);
}

int RunSet(const Parsed& p, std::ostream& out, std::ostream& err) {
  if (!(p.given & kOutput)) Usage("set needs -o OUT");
  SetOptions options{Operand(p, 0),
                     Operand(p, 1),
                     p.value(kOutput),
                     (p.given & kForce) != 0,
                     {p.words.begin() + 3, p.words.end()},
                     InputOf(p)};
  return Set(options, out, err);
}

int RunDiff(const Parsed& p, std::ostream& out, std::ostream& err) {
  const bool table = Operands(p) == 3;
  DiffOptions options{table ? Operand(p, 0) : "", Operand(p, table ? 1 : 0),
                      Operand(p, table ? 2 : 1), FormatOf(p, true), InputOf(p)};
  return Diff(options, out, err);
}

int RunMap(const Parsed& p, std::ostream& out, std::ostream& err) {
  if (!(p.given & kOutput)) Usage("map needs -o MAP.svg");
  MapOptions options;
  options.ebp = Operand(p, 0);
  options.rbt = Operand(p, 1);
  options.out = p.value(kOutput);
  options.input = InputOf(p);
  if (p.given & kTitle) options.title = p.value(kTitle);
  const std::tm now = common::SystemClock().Now();
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &now);
  options.date = date;
  return Map(options, out, err);
}

int RunConvert(const Parsed& p, std::ostream& out, std::ostream& err) {
  if (!(p.given & kOutput)) Usage("convert needs -o OUT");
  ConvertOptions options;
  options.in = Operand(p, 0);
  options.out = p.value(kOutput);
  options.input = InputOf(p);
  options.order = BitOrderOf(p);
  if (p.given & kTo) {
    options.to = formats::FormatNamed(p.value(kTo));
    if (!options.to) {
      Usage("unknown format '" + p.value(kTo) + "' (" + kOutputFormats + ")");
    }
  }
  options.name = p.value(kName);
  const std::tm now = common::SystemClock().Now();
  char date[16], time[16];
  std::strftime(date, sizeof date, "%Y/%m/%d", &now);
  std::strftime(time, sizeof time, "%H:%M:%S", &now);
  options.date = date;
  options.time = time;
  return Convert(options, out, err);
}

const size_t kAny = ~size_t{0};

const Command kCommands[] = {
    {"check", "BITSTREAM", 1, 1, kDevice | kFormat | kInput, RunCheck,
     "the structure of a bitstream: header, length count, frames,\n"
     "start bits, error-check fields, postamble and fill"},
    {"show", "FILE.ebp BITSTREAM", 2, 2, kFormat | kInput, RunShow,
     "every record block of an .ebp file: the connection it\n"
     "programs, its two bits in the bitstream and their setting"},
    {"lines", "FILE.ebp BITSTREAM", 2, 2, kFormat | kInput, RunLines,
     "what each decoder line that the table taps decodes: its taps\n"
     "and its term, the AND of them"},
    {"set", "FILE.ebp BITSTREAM SIGNAL=SETTING...", 3, kAny,
     kOutput | kForce | kInput, RunSet,
     "a copy of the bitstream, in its format, with the named\n"
     "connections set"},
    {"diff", "[FILE.ebp] A B", 2, 3, kFormat | kInput, RunDiff,
     "every bit where two bitstreams differ; with a table, the\n"
     "terms of the decoder lines that changed"},
    {"map", "FILE.ebp BITSTREAM", 2, 2, kOutput | kTitle | kInput, RunMap,
     "a picture of the connections and their settings, as SVG"},
    {"convert", "BITSTREAM", 1, 1,
     kOutput | kTo | kBitOrder | kName | kInputFormat, RunConvert,
     "the bitstream in another file format"},
};

// "[--device D]", "-o OUT" and the like, for a command's usage line.
std::string OptionsText(const Command& command) {
  std::string text;
  const std::string name = command.name;
  if (command.options & kOutput) {
    text += name == "map" ? " -o MAP.svg" : " -o OUT";
  }
  if (command.options & kTo) text += " [--to FORMAT]";
  if (command.options & kTitle) text += " [--title TEXT]";
  if (command.options & kForce) text += " [--force]";
  if (command.options & kDevice) text += " [--device D]";
  if (command.options & kFormat) {
    text +=
        name == "check" ? " [--format text|json]" : " [--format text|csv|json]";
  }
  // The input's options, which every command takes, are left to --help;
  // convert's --bit-order is its output's.
  if (command.options & kTo) text += " [--bit-order msb|lsb] [--name NAME]";
  return text;
}

std::string UsageLine(const Command& command) {
  std::string operands = command.operands;
  // The assignments come last, after the options.
  std::string assignments;
  const size_t at = operands.find(" SIGNAL=");
  if (at != std::string::npos) {
    assignments = operands.substr(at);
    operands.erase(at);
  }
  return std::string("decset ") + command.name + " " + operands +
         OptionsText(command) + assignments;
}

const Command* FindCommand(const std::string& name) {
  for (const Command& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// The long option that |name| names: itself or an unambiguous prefix.
const OptionEntry& LongOption(const std::string& arg, const std::string& name) {
  const OptionEntry* found = nullptr;
  int matches = 0;
  std::string candidates;
  for (const OptionEntry& entry : kOptions) {
    const std::string full = entry.name;
    if (full == name) return entry;
    if (full.compare(0, name.size(), name) == 0) {
      candidates += " '--" + full + "'";
      found = &entry;
      ++matches;
    }
  }
  if (matches == 0) Usage("unrecognized option '" + arg + "'");
  if (matches > 1) {
    Usage("option '" + arg + "' is ambiguous; possibilities:" + candidates);
  }
  return *found;
}

Parsed Parse(const std::vector<std::string>& args) {
  Parsed parsed;
  auto take = [&](const OptionEntry& entry, const std::string& value) {
    parsed.given |= entry.option;
    parsed.values[entry.option] = value;
  };
  bool options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      parsed.words.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg[1] == '-') {
      const size_t equals = arg.find('=');
      const std::string name = arg.substr(2, equals - 2);
      const OptionEntry& entry = LongOption(arg, name);
      const std::string shown = std::string("--") + entry.name;
      if (!entry.value) {
        if (equals != std::string::npos) {
          Usage("option '" + shown + "' doesn't allow an argument");
        }
        take(entry, "");
      } else if (equals != std::string::npos) {
        take(entry, arg.substr(equals + 1));
      } else if (i + 1 < args.size()) {
        take(entry, args[++i]);
      } else {
        Usage("option '" + shown + "' requires an argument");
      }
    } else {
      // Short options: only -o, whose value is the rest or the next word.
      if (arg[1] != 'o') {
        Usage(std::string("invalid option -- '") + arg[1] + "'");
      }
      if (arg.size() > 2) {
        take(EntryOf(kOutput), arg.substr(2));
      } else if (i + 1 < args.size()) {
        take(EntryOf(kOutput), args[++i]);
      } else {
        Usage("option requires an argument -- 'o'");
      }
    }
  }
  return parsed;
}

int RunParsed(const Parsed& p, std::ostream& out, std::ostream& err) {
  if (p.words.empty()) Usage("no command given");
  const Command* command = FindCommand(p.words[0]);
  if (command == nullptr) Usage("unknown command '" + p.words[0] + "'");
  const unsigned refused = p.given & ~command->options;
  if (refused != 0) {
    const OptionEntry& entry = EntryOf(p.first_given_of(refused));
    throw Problem(std::string(command->name) + " does not take --" +
                  entry.name + "\nUsage: " + UsageLine(*command));
  }
  const size_t operands = Operands(p);
  if (operands < command->min || operands > command->max) {
    throw Problem("wrong number of operands for " + std::string(command->name) +
                  "\nUsage: " + UsageLine(*command));
  }
  int from_input = 0;
  for (size_t i = 1; i < p.words.size(); ++i) from_input += p.words[i] == "-";
  if (from_input > 1) Usage("at most one input can be '-'");
  return command->run(p, out, err);
}

}  // namespace

std::string HelpText() {
  std::string text;
  for (const Command& command : kCommands) {
    text += (text.empty() ? "Usage: " : "       ") + UsageLine(command) + "\n";
  }
  text +=
      "The decoder settings of an XC4003 / XC4005 bitstream, on the host.\n"
      "\n";
  for (const Command& command : kCommands) {
    std::string name = command.name;
    name.resize(8, ' ');
    std::string summary = command.summary;
    for (size_t at = 0; (at = summary.find('\n', at)) != std::string::npos;) {
      summary.insert(at + 1, 10, ' ');
      at += 11;
    }
    text += "  " + name + summary + "\n";
  }
  text +=
      "\n"
      "  -o, --output=FILE     the copy that set writes, the map, or what\n"
      "                        convert writes (replaced whole; - for\n"
      "                        standard output)\n"
      "      --title=TEXT      the map's title\n"
      "      --force           set a bitstream whose error-check fields vary\n"
      "      --device=D        check against XC4003, XC4003H, XC4003A,\n"
      "                        XC4005, XC4005H or XC4005A\n"
      "      --format=F        text (the default), csv or json\n"
      "      --input-format=F  read the bitstream as rbt, bit, bin, mcs, exo,\n"
      "                        tek or hex (found from its content otherwise)\n"
      "      --bit-order=O     msb or lsb: where a byte's first bit stands\n"
      "                        (found from the header otherwise); for\n"
      "                        convert, the output's\n"
      "      --to=F            convert's output format (else from OUT's\n"
      "                        name): rbt, bit, bin, mcs, exo, tek, hex or c\n"
      "      --name=NAME       the C array's name (else OUT's base name)\n"
      "      --help            this text\n"
      "      --version         the version\n"
      "\n"
      "Every command takes --input-format and --bit-order for its bitstreams.\n"
      "A BITSTREAM is a rawbits file (.rbt), a .bit file, a binary image\n"
      "(.bin) or a PROM file (.mcs, .exo, .tek, .hex); set writes its copy in\n"
      "the input's format and bit order; PROM files are written bit-swapped.\n"
      "An input named - is standard input. SETTING is true, complement or\n"
      "dontcare (I/O drivers), or two bits, bit1 first, such as 10.\n"
      "Exit status: 0 done, 1 a fault or an error, 2 for diff when the\n"
      "files differ.\n";
  return text;
}

int Run(const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  int status = 1;
  try {
    const Parsed parsed = Parse(args);
    if (parsed.given & kHelpOption) {
      out << HelpText();
      status = 0;
    } else if (parsed.given & kVersion) {
      out << "decset (TALVEN/QUENDAR project) " DECSET_VERSION "\n";
      status = 0;
    } else {
      status = RunParsed(parsed, out, err);
    }
  } catch (const Problem& problem) {
    err << problem.message() << "\n";
    return 1;
  } catch (const formats::FormatError& error) {
    err << Message(error.place(), error.what()) << "\n";
    return 1;
  } catch (const common::FileFault& fault) {
    err << Worded(fault).message() << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    err << Message(Place{}, "not enough memory") << "\n";
    return 1;
  } catch (const std::exception& error) {
    err << Message(Place{}, error.what()) << "\n";
    return 1;
  }
  out.flush();
  if (!out) {
    err << Message(Place{}, "cannot write the results") << "\n";
    return 1;
  }
  return status;
}

}  // namespace decset
