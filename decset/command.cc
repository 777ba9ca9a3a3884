#include "decset/command.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "common/timestamp.h"
#include "decset/problem.h"
#include "decset/table_bits.h"
#include "decset/words.h"
#include "formats/format_descriptor.h"
#include "xc4000/device.h"

namespace decset {

std::vector<std::string> BitOrderWords() {
  return {formats::BitOrderName(formats::BitOrder::kMsbFirst),
          formats::BitOrderName(formats::BitOrder::kLsbFirst)};
}

const std::vector<OptionDef>& OptionDefs() {
  static const std::vector<OptionDef> options = {
      {OptionId::kOutput, "output", 'o', "FILE",
       "the file the command writes (replaced whole; - for standard "
       "output)"},
      {OptionId::kTitle, "title", 0, "TEXT", "the map's title"},
      {OptionId::kForce, "force", 0, nullptr,
       "set a bitstream whose error-check fields vary"},
      {OptionId::kDevice, "device", 0, "D", "the device to check against"},
      {OptionId::kFormat, "format", 0, "F",
       "the report's format: text (the default) or one that the command's "
       "usage names"},
      {OptionId::kInputFormat, "input-format", 0, "F",
       "the input bitstream's format (found from its content otherwise)"},
      {OptionId::kBitOrder, "bit-order", 0, "O",
       "msb or lsb: where a byte's first bit stands, in the input (found "
       "from its header otherwise) or in the bitstream a command writes"},
      {OptionId::kTo, "to", 0, "F",
       "the format of what the command writes (else from the output's "
       "name)"},
      {OptionId::kName, "name", 0, "NAME",
       "the C array's name (else OUT's base name)"},
      {OptionId::kSettings, "settings", 0, "FILE",
       "set the assignments of a settings file too (repeatable; - for "
       "standard input)",
       true, true},
      {OptionId::kSignal, "signal", 0, "NAME",
       "report only the connections of this signal (repeatable)", true},
      {OptionId::kHelp, "help", 0, nullptr, "this text"},
      {OptionId::kVersion, "version", 0, nullptr, "the version"},
      {OptionId::kDescribe, "describe", 0, nullptr,
       "the whole interface as JSON, for tools: the commands, their operands "
       "and options, the formats, settings and devices"},
  };
  return options;
}

const OptionDef& DefOf(OptionId id) {
  for (const OptionDef& def : OptionDefs()) {
    if (def.id == id) return def;
  }
  return OptionDefs()[0];
}

const char* FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::kNone:
      return "none";
    case FileKind::kBitstream:
      return "bitstream";
    case FileKind::kTable:
      return "table";
    case FileKind::kSettings:
      return "settings";
    case FileKind::kAssignment:
      return "assignment";
    case FileKind::kSignal:
      return "signal";
    case FileKind::kCommand:
      return "command";
    case FileKind::kOutput:
      return "output";
  }
  return "none";
}

std::string Parsed::Value(OptionId id, const std::string& otherwise) const {
  const auto found = values.find(id);
  return found == values.end() ? otherwise : found->second;
}

std::vector<std::string> Parsed::List(OptionId id) const {
  const auto found = lists.find(id);
  return found == lists.end() ? std::vector<std::string>{} : found->second;
}

const TakenOption* Command::Takes(OptionId id) const {
  for (const TakenOption& option : options) {
    if (option.id == id) return &option;
  }
  return nullptr;
}

size_t Command::MinOperands() const {
  size_t n = 0;
  for (const OperandSpec& operand : operands) {
    n += !operand.optional && !operand.repeated;
  }
  return n;
}

size_t Command::MaxOperands() const {
  size_t n = 0;
  for (const OperandSpec& operand : operands) {
    if (operand.repeated) return SIZE_MAX;
    ++n;
  }
  return n;
}

const Command* FindCommand(const std::string& name) {
  for (const Command* command : Commands()) {
    if (name == command->name) return command;
  }
  return nullptr;
}

namespace {

std::string OperandUsage(const OperandSpec& operand) {
  if (operand.repeated) return std::string("[") + operand.name + "]...";
  if (operand.optional) return std::string("[") + operand.name + "]";
  return operand.name;
}

}  // namespace

std::string OptionUsage(const TakenOption& option) {
  const OptionDef& def = DefOf(option.id);
  std::string text = def.letter != 0 ? std::string("-") + def.letter
                                     : std::string("--") + def.name;
  if (def.value != nullptr) {
    std::string value;
    if (option.value_name != nullptr) {
      value = option.value_name;
    } else if (!option.values.empty()) {
      for (const std::string& word : option.values) {
        value += (value.empty() ? "" : "|") + word;
      }
    } else {
      value = def.value;
    }
    text += " " + value;
  }
  if (!option.required) text = "[" + text + "]";
  if (def.repeated) text += "...";
  return text;
}

std::string UsageLine(const Command& command) {
  std::string line = std::string("decset ") + command.name;
  for (const OperandSpec& operand : command.operands) {
    if (!operand.after_options) line += " " + OperandUsage(operand);
  }
  for (const TakenOption& option : command.options) {
    if (option.in_usage) line += " " + OptionUsage(option);
  }
  for (const OperandSpec& operand : command.operands) {
    if (operand.after_options) line += " " + OperandUsage(operand);
  }
  return line;
}

[[noreturn]] void Usage(const std::string& text) {
  throw Problem(text + "\nTry 'decset --help'.");
}

namespace {

// The edits that turn |a| into |b|: a character added, left out, changed,
// or two neighbours swapped.
size_t Edits(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1,
                                     std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string Nearest(const std::string& typed,
                    const std::vector<std::string>& names) {
  // A slip is at most two edits, and fewer than the word has letters.
  const size_t most = std::min<size_t>(2, (typed.size() + 1) / 2);
  std::string nearest;
  size_t best = most + 1;
  for (const std::string& name : names) {
    const size_t edits = Edits(typed, name);
    if (edits < best) {
      best = edits;
      nearest = name;
    }
  }
  return nearest;
}

void UnknownCommand(const std::string& name) {
  std::vector<std::string> names;
  for (const Command* command : Commands()) names.push_back(command->name);
  const std::string nearest = Nearest(name, names);
  Usage("unknown command '" + name + "'" +
        (nearest.empty() ? "" : "; did you mean '" + nearest + "'?"));
}

std::vector<std::string> ReadFormatWords() {
  std::vector<std::string> words;
  for (const formats::FormatDescriptor& d : formats::FormatDescriptors()) {
    if (d.readable) words.push_back(d.name);
  }
  return words;
}

std::vector<std::string> WrittenFormatWords() {
  std::vector<std::string> words;
  for (const formats::FormatDescriptor& d : formats::FormatDescriptors()) {
    words.push_back(d.name);
  }
  return words;
}

namespace {

std::vector<std::string> ExtensionsOf(bool c_array) {
  std::vector<std::string> extensions;
  for (const formats::FormatDescriptor& d : formats::FormatDescriptors()) {
    if (!c_array && !d.readable) continue;
    for (const char* extension : d.extensions) {
      if (extension != nullptr) extensions.push_back(extension);
    }
  }
  return extensions;
}

}  // namespace

std::vector<std::string> BitstreamExtensions() { return ExtensionsOf(false); }
std::vector<std::string> WrittenExtensions() { return ExtensionsOf(true); }

std::vector<std::string> DeviceWords() {
  std::vector<std::string> names;
  for (const xc4000::Device* device : xc4000::kDevices) {
    names.push_back(device->name);
  }
  return names;
}

TakenOption InputFormatOption() {
  TakenOption option{OptionId::kInputFormat,
                     "read the bitstream as " +
                         Listed(ReadFormatWords(), "or") +
                         " (found from its content otherwise)",
                     ReadFormatWords()};
  option.in_usage = false;
  return option;
}

TakenOption InputBitOrderOption() {
  TakenOption option{OptionId::kBitOrder,
                     Listed(BitOrderWords(), "or") +
                         ": where a byte's first bit stands (found from the "
                         "header otherwise)",
                     BitOrderWords()};
  option.in_usage = false;
  return option;
}

TakenOption OutputBitOrderOption(const std::string& written,
                                 const std::string& otherwise) {
  return {OptionId::kBitOrder,
          Listed(BitOrderWords(), "or") +
              ": where a byte's first bit stands in the " + written +
              " (else " + otherwise + ")",
          BitOrderWords()};
}

TakenOption FormatOption(const std::vector<Format>& reports,
                         const std::string& more) {
  std::vector<std::string> words;
  for (Format format : reports) words.push_back(ReportFormatName(format));
  std::vector<std::string> told = words;
  if (!told.empty()) told[0] += " (the default)";
  return {OptionId::kFormat, Listed(told, "or") + more, words};
}

TakenOption SignalOption(const std::string& help) {
  TakenOption option{OptionId::kSignal, help};
  option.file = FileKind::kSignal;
  return option;
}

TakenOption OutputOption(const std::string& help,
                         const std::vector<std::string>& extensions,
                         const char* value_name) {
  TakenOption option{OptionId::kOutput, help};
  option.required = true;
  option.value_name = value_name;
  option.file = FileKind::kOutput;
  option.extensions = extensions;
  return option;
}

Format FormatOf(const Parsed& parsed, const Command& command) {
  const std::string format = parsed.Value(OptionId::kFormat, "text");
  for (Format report : command.reports) {
    if (format == ReportFormatName(report)) return report;
  }
  Usage("unknown format '" + format + "' for " + parsed.words[0]);
}

std::optional<formats::BitOrder> BitOrderOf(const Parsed& parsed) {
  if (!parsed.Given(OptionId::kBitOrder)) return std::nullopt;
  const std::string value = parsed.Value(OptionId::kBitOrder);
  const auto order = formats::BitOrderNamed(value);
  if (!order) {
    Usage("unknown bit order '" + value + "' (" +
          Listed(BitOrderWords(), "or") + ")");
  }
  return order;
}

InputChoice InputFormatOf(const Parsed& parsed) {
  InputChoice choice;
  if (parsed.Given(OptionId::kInputFormat)) {
    const std::string value = parsed.Value(OptionId::kInputFormat);
    choice.format = formats::FormatNamed(value);
    if (!choice.format || !formats::DescriptorOf(*choice.format).readable) {
      Usage("unknown input format '" + value + "' (" +
            Listed(ReadFormatWords(), "or") + ")");
    }
  }
  return choice;
}

InputChoice InputOf(const Parsed& parsed) {
  InputChoice choice = InputFormatOf(parsed);
  choice.order = BitOrderOf(parsed);
  return choice;
}

std::optional<formats::FileFormat> OutputFormatOf(const Parsed& parsed) {
  if (!parsed.Given(OptionId::kTo)) return std::nullopt;
  const std::string value = parsed.Value(OptionId::kTo);
  const auto to = formats::FormatNamed(value);
  if (!to) {
    Usage("unknown format '" + value + "' (" +
          Listed(WrittenFormatWords(), "or") + ")");
  }
  return to;
}

void Dated(std::string* date, std::string* time) {
  const std::tm now = common::ReproducibleClock().Now();
  char day[16], clock[16];
  std::strftime(day, sizeof day, "%Y/%m/%d", &now);
  std::strftime(clock, sizeof clock, "%H:%M:%S", &now);
  *date = day;
  *time = clock;
}

int NamingTables(const std::string& table,
                 const std::vector<std::string>& bitstreams,
                 const std::function<int()>& run) {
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

}  // namespace decset
