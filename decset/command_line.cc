#include "decset/command_line.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <initializer_list>
#include <map>
#include <new>

#include "common/failure.h"
#include "common/timestamp.h"
#include "decset/commands.h"
#include "decset/problem.h"
#include "decset/table_bits.h"
#include "decset/words.h"
#include "formats/bitstream_file.h"
#include "formats/place.h"
#include "xc4000/device.h"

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
  kSettings = 1 << 11,
  kSignal = 1 << 12,
  kNoFileNames = 1 << 13,
};

// The format names that --input-format (no C array) and --to take.
std::string InputFormats() { return formats::InputFormatNames(); }
std::string OutputFormats() { return formats::OutputFormatNames(); }

std::string DeviceNames() {
  std::vector<std::string> names;
  for (const xc4000::Device* device : xc4000::kDevices) {
    names.push_back(device->name);
  }
  return Listed(names, "or");
}

struct OptionEntry {
  Option option;
  const char* name;       // the long name
  char letter;            // the short name, or 0
  const char* value;      // the value's name in --help; nullptr for none
  std::string help;       // for --help, one paragraph
  bool repeated = false;  // each time it is given adds a value
  bool input = false;     // its value names an input, "-" standard input
};

const std::vector<OptionEntry>& Options() {
  static const std::vector<OptionEntry> options = {
      {kOutput, "output", 'o', "FILE",
       "the copy that set writes, the map, or what convert or table writes "
       "(replaced whole; - for standard output)"},
      {kTitle, "title", 0, "TEXT", "the map's title"},
      {kForce, "force", 0, nullptr,
       "set a bitstream whose error-check fields vary"},
      {kDevice, "device", 0, "D", "check against " + DeviceNames()},
      {kFormat, "format", 0, "F",
       "text (the default), csv or json; for show and diff also settings, a "
       "settings file"},
      {kInputFormat, "input-format", 0, "F",
       "read the bitstream as " + InputFormats() +
           " (found from its content otherwise)"},
      {kBitOrder, "bit-order", 0, "O",
       "msb or lsb: where a byte's first bit stands (found from the header "
       "otherwise); for convert and set, the output's (else the format's own "
       "for convert, the input's for set)"},
      {kTo, "to", 0, "F",
       "the output's format: " + OutputFormats() +
           " (else from OUT's name for convert, the input's for set); for "
           "table " +
           TableFormatNames() +
           " (else from OUT's name: " + TableFormatExtensions() + ")"},
      {kName, "name", 0, "NAME", "the C array's name (else OUT's base name)"},
      {kSettings, "settings", 0, "FILE",
       "set the assignments of a settings file too, one SIGNAL=SETTING a "
       "line, as show writes it in the settings format (repeatable; - for "
       "standard input)",
       true, true},
      {kSignal, "signal", 0, "NAME",
       "report only the connections of this signal (repeatable)", true},
      {kNoFileNames, "no-file-names", 0, nullptr,
       "leave the table's and the bitstream's names out of a settings "
       "file's heading (for git's textconv, whose copies have names of "
       "their own)"},
      {kHelpOption, "help", 0, nullptr, "this text"},
      {kVersion, "version", 0, nullptr, "the version"},
  };
  return options;
}

const OptionEntry& EntryOf(Option option) {
  for (const OptionEntry& entry : Options()) {
    if (entry.option == option) return entry;
  }
  return Options()[0];
}

// A command line taken apart as getopt_long takes it: options anywhere
// among the operands, up to "--".
struct Parsed {
  std::vector<std::string> words;  // the command, then its operands
  std::map<Option, std::string> values;
  /// Every value of a repeated option, in the order given.
  std::map<Option, std::vector<std::string>> lists;
  unsigned given = 0;
  Option first_given_of(unsigned set) const {
    for (const OptionEntry& entry : Options()) {
      if ((given & set & entry.option) != 0) return entry.option;
    }
    return kOutput;
  }
  std::string value(Option option, const std::string& otherwise = "") const {
    const auto found = values.find(option);
    return found == values.end() ? otherwise : found->second;
  }
  std::vector<std::string> list(Option option) const {
    const auto found = lists.find(option);
    return found == lists.end() ? std::vector<std::string>{} : found->second;
  }
};

// An option as a command takes it: how its usage line shows it (nullptr
// for one that --help alone tells of), and whether the command needs it.
struct Taken {
  Option option;
  const char* usage;
  bool required = false;
};

struct Command {
  const char* name;
  const char* operands;  // as the usage line gives them, before the options
  const char* trailing;  // the operands the usage line gives after them
  size_t min, max;       // operands
  std::vector<Taken> options;
  int (*run)(const Parsed& parsed, std::ostream& out, std::ostream& err);
  const char* summary;  // for --help, one paragraph
  const char* example;  // a command line on the example files
  unsigned taken() const {
    unsigned set = 0;
    for (const Taken& option : options) set |= option.option;
    return set;
  }
};

[[noreturn]] void Usage(const std::string& text) {
  throw Problem(text + "\nTry 'decset --help'.");
}

// The report's format, one of those a command writes.
Format FormatOf(const Parsed& parsed, std::initializer_list<Format> taken) {
  static const std::pair<const char*, Format> kNames[] = {
      {"text", Format::kText},
      {"csv", Format::kCsv},
      {"json", Format::kJson},
      {"settings", Format::kSettings}};
  const std::string format = parsed.value(kFormat, "text");
  for (const auto& [name, named] : kNames) {
    if (format == name &&
        std::find(taken.begin(), taken.end(), named) != taken.end()) {
      return named;
    }
  }
  Usage("unknown format '" + format + "' for " + parsed.words[0]);
}

constexpr std::initializer_list<Format> kReports = {Format::kText, Format::kCsv,
                                                    Format::kJson};
constexpr std::initializer_list<Format> kReportsAndSettings = {
    Format::kText, Format::kCsv, Format::kJson, Format::kSettings};

std::optional<formats::BitOrder> BitOrderOf(const Parsed& parsed) {
  if (!(parsed.given & kBitOrder)) return std::nullopt;
  const auto order = formats::BitOrderNamed(parsed.value(kBitOrder));
  if (!order) {
    Usage("unknown bit order '" + parsed.value(kBitOrder) + "' (msb or lsb)");
  }
  return order;
}

// The format of the input bitstream, where it is named.
InputChoice InputFormatOf(const Parsed& parsed) {
  InputChoice choice;
  if (parsed.given & kInputFormat) {
    choice.format = formats::FormatNamed(parsed.value(kInputFormat));
    if (!choice.format || *choice.format == formats::FileFormat::kC) {
      Usage("unknown input format '" + parsed.value(kInputFormat) + "' (" +
            InputFormats() + ")");
    }
  }
  return choice;
}

// The format and bit order of the input bitstream, where they are named.
InputChoice InputOf(const Parsed& parsed) {
  InputChoice choice = InputFormatOf(parsed);
  choice.order = BitOrderOf(parsed);
  return choice;
}

// Runs a command whose |bitstreams| are operands: where it fails, a table
// among them is named as being in a bitstream's place, unless the fault is
// of the |table| that comes first.
template <typename Command>
int NamingTables(const std::string& table,
                 const std::vector<std::string>& bitstreams, Command run) {
  try {
    return run();
  } catch (const Problem& problem) {
    for (const std::string& file : bitstreams) {
      if (problem.place().file != table || file == table) {
        RefuseTableAsBitstream(file);
      }
    }
    throw;
  }
}

// The format that --to names, where it is given.
std::optional<formats::FileFormat> OutputFormatOf(const Parsed& parsed) {
  if (!(parsed.given & kTo)) return std::nullopt;
  const auto to = formats::FormatNamed(parsed.value(kTo));
  if (!to) {
    Usage("unknown format '" + parsed.value(kTo) + "' (" + OutputFormats() +
          ")");
  }
  return to;
}

// The date and time a written .bit file names: SOURCE_DATE_EPOCH's where
// that is set.
void Dated(std::string* date, std::string* time) {
  const std::tm now = common::ReproducibleClock().Now();
  char day[16], clock[16];
  std::strftime(day, sizeof day, "%Y/%m/%d", &now);
  std::strftime(clock, sizeof clock, "%H:%M:%S", &now);
  *date = day;
  *time = clock;
}

const std::string& Operand(const Parsed& parsed, size_t i) {
  return parsed.words[1 + i];
}
size_t Operands(const Parsed& parsed) { return parsed.words.size() - 1; }

int RunCheck(const Parsed& p, std::ostream& out, std::ostream& err) {
  CheckOptions options{Operand(p, 0), nullptr,
                       FormatOf(p, {Format::kText, Format::kJson}), InputOf(p)};
  if (p.given & kDevice) {
    options.device = xc4000::FindDevice(p.value(kDevice));
    if (options.device == nullptr) {
      Usage("unknown device '" + p.value(kDevice) + "' (" + DeviceNames() +
            ")");
    }
  }
  return Check(options, out, err);
}

int RunShow(const Parsed& p, std::ostream& out, std::ostream& err) {
  ShowOptions options{Operand(p, 0), Operand(p, 1),
                      FormatOf(p, kReportsAndSettings), InputOf(p),
                      p.list(kSignal)};
  if (p.given & kNoFileNames) {
    if (options.format != Format::kSettings) {
      Usage("--no-file-names is for --format settings");
    }
    options.file_names = false;
  }
  return NamingTables(options.ebp, {options.rbt},
                      [&] { return Show(options, out, err); });
}

int RunLines(const Parsed& p, std::ostream& out, std::ostream& err) {
  const ShowOptions options{Operand(p, 0), Operand(p, 1), FormatOf(p, kReports),
                            InputOf(p), p.list(kSignal)};
  return NamingTables(options.ebp, {options.rbt},
                      [&] { return Lines(options, out, err); });
}

int RunSet(const Parsed& p, std::ostream& out, std::ostream& err) {
  SetOptions options;
  options.ebp = Operand(p, 0);
  options.rbt = Operand(p, 1);
  options.out = p.value(kOutput);
  options.force = (p.given & kForce) != 0;
  options.assignments = {p.words.begin() + 3, p.words.end()};
  options.settings = p.list(kSettings);
  if (options.assignments.empty() && options.settings.empty()) {
    Usage("set needs SIGNAL=SETTING or --settings FILE");
  }
  // --to and --bit-order are the copy's.
  options.input = InputFormatOf(p);
  options.to = OutputFormatOf(p);
  options.order = BitOrderOf(p);
  Dated(&options.date, &options.time);
  return NamingTables(options.ebp, {options.rbt},
                      [&] { return Set(options, out, err); });
}

int RunDiff(const Parsed& p, std::ostream& out, std::ostream& err) {
  const bool table = Operands(p) == 3;
  DiffOptions options{table ? Operand(p, 0) : "", Operand(p, table ? 1 : 0),
                      Operand(p, table ? 2 : 1),
                      FormatOf(p, kReportsAndSettings), InputOf(p)};
  return NamingTables(options.ebp, {options.a, options.b},
                      [&] { return Diff(options, out, err); });
}

int RunMap(const Parsed& p, std::ostream& out, std::ostream& err) {
  MapOptions options;
  options.ebp = Operand(p, 0);
  options.rbt = Operand(p, 1);
  options.out = p.value(kOutput);
  options.input = InputOf(p);
  if (p.given & kTitle) options.title = p.value(kTitle);
  // The caption's date is SOURCE_DATE_EPOCH's where that is set.
  const std::tm now = common::ReproducibleClock().Now();
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &now);
  options.date = date;
  return NamingTables(options.ebp, {options.rbt},
                      [&] { return Map(options, out, err); });
}

int RunConvert(const Parsed& p, std::ostream& out, std::ostream& err) {
  ConvertOptions options;
  options.in = Operand(p, 0);
  options.out = p.value(kOutput);
  // --bit-order is the output's.
  options.input = InputFormatOf(p);
  options.order = BitOrderOf(p);
  options.to = OutputFormatOf(p);
  options.name = p.value(kName);
  Dated(&options.date, &options.time);
  return NamingTables("", {options.in},
                      [&] { return Convert(options, out, err); });
}

int RunTable(const Parsed& p, std::ostream& out, std::ostream& err) {
  TableOptions options;
  options.ebp = Operand(p, 0);
  options.out = p.value(kOutput);
  // --to names the table's format here, not a bitstream's.
  if (p.given & kTo) {
    options.to = TableFormatNamed(p.value(kTo));
    if (!options.to) {
      Usage("unknown format '" + p.value(kTo) + "' for table (" +
            TableFormatNames() + ")");
    }
  }
  return Table(options, out, err);
}

// decset help [COMMAND].
int RunHelp(const Parsed& p, std::ostream& out, std::ostream& err);

const size_t kAny = ~size_t{0};

// What every command that reads a bitstream takes; --help tells of them.
const Taken kInputFormatTaken = {kInputFormat, nullptr};
const Taken kBitOrderTaken = {kBitOrder, nullptr};

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"check",
       "BITSTREAM",
       "",
       1,
       1,
       {{kDevice, "[--device D]"},
        {kFormat, "[--format text|json]"},
        kInputFormatTaken,
        kBitOrderTaken},
       RunCheck,
       "the structure of a bitstream: header, length count, frames, start "
       "bits, error-check fields, postamble and fill",
       "decset check decdemo3.rbt"},
      {"show",
       "FILE.ebp BITSTREAM",
       "",
       2,
       2,
       {{kFormat, "[--format text|csv|json|settings]"},
        {kSignal, "[--signal NAME]..."},
        {kNoFileNames, nullptr},
        kInputFormatTaken,
        kBitOrderTaken},
       RunShow,
       "every record block of an .ebp file: the connection it programs, its "
       "two bits in the bitstream and their setting; as a settings file, one "
       "SIGNAL=SETTING a line, that set takes back",
       "decset show decoders.ebp decdemo3.rbt --format=csv"},
      {"lines",
       "FILE.ebp BITSTREAM",
       "",
       2,
       2,
       {{kFormat, "[--format text|csv|json]"},
        {kSignal, "[--signal NAME]..."},
        kInputFormatTaken,
        kBitOrderTaken},
       RunLines,
       "what each decoder line that the table taps decodes: its taps and its "
       "term, the AND of them",
       "decset lines decoders.ebp decdemo3.rbt"},
      {"set",
       "FILE.ebp BITSTREAM",
       "[SIGNAL=SETTING]...",
       2,
       kAny,
       {{kOutput, "-o OUT", true},
        {kTo, "[--to FORMAT]"},
        {kBitOrder, "[--bit-order msb|lsb]"},
        {kForce, "[--force]"},
        {kSettings, "[--settings FILE]..."},
        kInputFormatTaken},
       RunSet,
       "a copy of the bitstream, in its format, with the connections set "
       "that the command line and the settings files name",
       "decset set decoders.ebp decdemo3.rbt -o patched3.rbt "
       "IOSEL_T1=complement"},
      {"diff",
       "[FILE.ebp] A B",
       "",
       2,
       3,
       {{kFormat, "[--format text|csv|json|settings]"},
        kInputFormatTaken,
        kBitOrderTaken},
       RunDiff,
       "every bit where two bitstreams differ; with a table, the terms of the "
       "decoder lines that changed, or as a settings file B's settings where "
       "they differ, which set applies to another bitstream",
       "decset diff decoders.ebp decdemo3.rbt patched3.rbt"},
      {"map",
       "FILE.ebp BITSTREAM",
       "",
       2,
       2,
       {{kOutput, "-o MAP.svg", true},
        {kTitle, "[--title TEXT]"},
        kInputFormatTaken,
        kBitOrderTaken},
       RunMap,
       "a picture of the connections and their settings, as SVG",
       "decset map decoders.ebp patched3.rbt -o decoders.svg"},
      {"convert",
       "BITSTREAM",
       "",
       1,
       1,
       {{kOutput, "-o OUT", true},
        {kTo, "[--to FORMAT]"},
        {kBitOrder, "[--bit-order msb|lsb]"},
        {kName, "[--name NAME]"},
        kInputFormatTaken},
       RunConvert,
       "the bitstream in another file format",
       "decset convert decdemo3.rbt -o decdemo3.mcs"},
      {"table",
       "FILE.ebp",
       "",
       1,
       1,
       {{kOutput, "-o OUT", true}, {kTo, "[--to c|json|csv]"}},
       RunTable,
       "the table for C firmware: a C header with every connection's bytes "
       "and masks in the binary image, its setting pairs and a function that "
       "sets it; or the same table as JSON or CSV",
       "decset table decoders.ebp -o decoders.h"},
      {"help",
       "[COMMAND]",
       "",
       0,
       1,
       {},
       RunHelp,
       "this text, or a command's usage, options and an example",
       "decset help set"},
  };
  return commands;
}

std::string UsageLine(const Command& command) {
  std::string line = std::string("decset ") + command.name;
  line += std::string(" ") + command.operands;
  for (const Taken& option : command.options) {
    if (option.usage != nullptr) line += std::string(" ") + option.usage;
  }
  if (*command.trailing != '\0') line += std::string(" ") + command.trailing;
  return line;
}

const Command* FindCommand(const std::string& name) {
  for (const Command& command : Commands()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// The long option that |name| names: itself or an unambiguous prefix.
const OptionEntry& LongOption(const std::string& arg, const std::string& name) {
  const OptionEntry* found = nullptr;
  int matches = 0;
  std::string candidates;
  for (const OptionEntry& entry : Options()) {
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

// The option of a short name, such as -o.
const OptionEntry* ShortOption(char letter) {
  for (const OptionEntry& entry : Options()) {
    if (entry.letter != 0 && entry.letter == letter) return &entry;
  }
  return nullptr;
}

Parsed Parse(const std::vector<std::string>& args) {
  Parsed parsed;
  auto take = [&](const OptionEntry& entry, const std::string& value) {
    parsed.given |= entry.option;
    parsed.values[entry.option] = value;
    if (entry.repeated) parsed.lists[entry.option].push_back(value);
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
      if (entry.value == nullptr) {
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
      // A short option takes its value from the rest or the next word.
      const OptionEntry* entry = ShortOption(arg[1]);
      if (entry == nullptr) {
        Usage(std::string("invalid option -- '") + arg[1] + "'");
      }
      if (arg.size() > 2) {
        take(*entry, arg.substr(2));
      } else if (i + 1 < args.size()) {
        take(*entry, args[++i]);
      } else {
        Usage(std::string("option requires an argument -- '") + arg[1] + "'");
      }
    }
  }
  return parsed;
}

int RunParsed(const Parsed& p, std::ostream& out, std::ostream& err) {
  if (p.words.empty()) Usage("no command given");
  const Command* command = FindCommand(p.words[0]);
  if (command == nullptr) Usage("unknown command '" + p.words[0] + "'");
  const unsigned refused = p.given & ~command->taken();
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
  for (const Taken& option : command->options) {
    if (option.required && !(p.given & option.option)) {
      Usage(std::string(command->name) + " needs " + option.usage);
    }
  }
  if ((p.given & kOutput) && p.value(kOutput).empty()) {
    Usage(
        "the output's name is empty: -o takes a file name, or - for "
        "standard output");
  }
  int from_input = 0;
  for (size_t i = 1; i < p.words.size(); ++i) from_input += p.words[i] == "-";
  for (const OptionEntry& entry : Options()) {
    if (!entry.input) continue;
    for (const std::string& value : p.list(entry.option)) {
      from_input += value == "-";
    }
  }
  if (from_input > 1) Usage("at most one input can be '-'");
  // A command with an output sees to it there (decset/output.cc).
  if (!(command->taken() & kOutput)) RequireStandardOutput();
  return command->run(p, out, err);
}

// The help's columns: a command's summary, an option's help.
constexpr size_t kSummaryColumn = 10;
constexpr size_t kOptionColumn = 24;
constexpr size_t kHelpWidth = 72;

// "  -o, --output=FILE" and the like, with its help beside it.
std::string OptionHelp(const OptionEntry& entry) {
  std::string head =
      entry.letter != 0 ? std::string("  -") + entry.letter + ", " : "      ";
  head += std::string("--") + entry.name;
  if (entry.value != nullptr) head += std::string("=") + entry.value;
  return Columned(head, entry.help, kOptionColumn, kHelpWidth);
}

}  // namespace

std::string CommandHelpText(const std::string& name) {
  const Command* command = FindCommand(name);
  if (command == nullptr) Usage("unknown command '" + name + "'");
  std::string text = "Usage: " + UsageLine(*command) + "\n";
  // The summary as a sentence of its own.
  std::string summary = command->summary;
  summary[0] =
      static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  text += Columned("", summary + ".", 0, kHelpWidth);
  const unsigned taken = command->taken() | kHelpOption;
  text += "\n";
  for (const OptionEntry& entry : Options()) {
    if ((taken & entry.option) != 0) text += OptionHelp(entry);
  }
  text += std::string("\nExample:\n  ") + command->example + "\n";
  return text;
}

namespace {

int RunHelp(const Parsed& p, std::ostream& out, std::ostream&) {
  out << (Operands(p) == 0 ? HelpText() : CommandHelpText(Operand(p, 0)));
  return 0;
}

}  // namespace

std::string HelpText() {
  std::string text;
  for (const Command& command : Commands()) {
    text += (text.empty() ? "Usage: " : "       ") + UsageLine(command) + "\n";
  }
  text +=
      "The decoder settings of an XC4003 / XC4005 bitstream, on the host.\n"
      "\n";
  for (const Command& command : Commands()) {
    text += Columned(std::string("  ") + command.name, command.summary,
                     kSummaryColumn, kHelpWidth);
  }
  text += "\n";
  for (const OptionEntry& entry : Options()) text += OptionHelp(entry);
  text +=
      "\n"
      "Every command takes --input-format and --bit-order for its bitstreams\n"
      "(for set and convert, --bit-order is the output's). A BITSTREAM is a\n"
      "rawbits file (.rbt), a .bit file, a binary image (.bin) or a PROM\n"
      "file (.mcs, .exo, .tek, .hex); set writes its copy in the input's\n"
      "format and bit order unless --to or --bit-order names another; PROM\n"
      "files are written bit-swapped.\n"
      "An input named - is standard input. SETTING is true, complement or\n"
      "dontcare (I/O drivers), or two bits, bit1 first, such as 10. A\n"
      "settings file holds one SIGNAL=SETTING a line; blank lines and lines\n"
      "that begin with # are passed over.\n"
      "Exit status: 0 done, 1 a fault or an error, 2 for diff when the\n"
      "files differ.\n";
  return text;
}

int Run(const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  int status = 1;
  try {
    const Parsed parsed = Parse(args);
    if (parsed.given & (kHelpOption | kVersion)) RequireStandardOutput();
    if (parsed.given & kHelpOption) {
      // --help after a command is that command's.
      out << (parsed.words.empty() ? HelpText()
                                   : CommandHelpText(parsed.words[0]));
      status = 0;
    } else if (parsed.given & kVersion) {
      out << "decset (TALVEN/QUENDAR project) " DECSET_VERSION "\n";
      status = 0;
    } else {
      status = RunParsed(parsed, out, err);
    }
  } catch (const Problem& problem) {
    err << Message(problem) << "\n";
    return 1;
  } catch (const common::FileFault& fault) {
    err << Message(Worded(fault)) << "\n";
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
