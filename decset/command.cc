/*
 * Holds the table of options and the lookups, operand counts and usage texts derived from it and
 * from each command's entry. An option is described in two places that are joined by its id:
 * OptionDefs() says what it is to every command, and a command's TakenOption says how that command
 * takes it. OptionUsage() merges the two, and UsageLine() strings the results together with the
 * operands. A command line is refused by throwing a Problem, through Usage().
 */
#include "decset/command.h"

#include <cstdint>

#include "decset/problem.h"
#include "decset/words.h"

namespace decset {

// The order of the rows is the order in which they are listed, and the first row is also what
// DefOf() falls back on. The two flags at the end of a row are repeated and input, both false
// where left out.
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
      {OptionId::kNoFileNames, "no-file-names", 0, nullptr,
       "leave the table's and the bitstream's names out of a settings "
       "file's heading"},
      {OptionId::kHelp, "help", 0, nullptr, "this text"},
      {OptionId::kVersion, "version", 0, nullptr, "the version"},
      {OptionId::kDescribe, "describe", 0, nullptr,
       "the whole interface as JSON, for tools: the commands, their operands "
       "and options, the formats, settings and devices"},
  };
  return options;
}

// A linear search, which returns a reference into the static table that stays valid.
const OptionDef& DefOf(OptionId id) {
  for (const OptionDef& def : OptionDefs()) {
    if (def.id == id) return def;
  }
  // Reached only for an id without a row. It yields the entry of --output instead of failing, so a
  // new OptionId needs its row in the table, or it would pass for that option.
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
  // For a value that is none of the enumerators; each of those returns above.
  return "none";
}

// The fallback is for an option that was not given. One given with an empty value returns the
// empty string.
std::string Parsed::Value(OptionId id, const std::string& otherwise) const {
  const auto found = values.find(id);
  return found == values.end() ? otherwise : found->second;
}

// Reads lists and not values, which Given() and Value() use. An option that was not given yields
// an empty list.
std::vector<std::string> Parsed::List(OptionId id) const {
  const auto found = lists.find(id);
  return found == lists.end() ? std::vector<std::string>{} : found->second;
}

// The pointer leads into this command's own options, so it holds only while that vector is
// unchanged. Null means that the command does not take the option.
const TakenOption* Command::Takes(OptionId id) const {
  for (const TakenOption& option : options) {
    if (option.id == id) return &option;
  }
  return nullptr;
}

size_t Command::MinOperands() const {
  size_t n = 0;
  for (const OperandSpec& operand : operands) {
    // Adds 1 for an operand that must be there and 0 otherwise. A table, a bitstream and a
    // repeated assignment make a minimum of 2.
    n += !operand.optional && !operand.repeated;
  }
  return n;
}

size_t Command::MaxOperands() const {
  size_t n = 0;
  for (const OperandSpec& operand : operands) {
    // One repeated operand lifts the limit wherever it stands in the list, so the count so far is
    // dropped.
    if (operand.repeated) return SIZE_MAX;
    ++n;
  }
  return n;
}

// Matches the whole name exactly; a null result leaves it to the caller to refuse, as
// UnknownCommand() does.
const Command* FindCommand(const std::string& name) {
  for (const Command* command : Commands()) {
    if (name == command->name) return command;
  }
  return nullptr;
}

namespace {

std::string OperandUsage(const OperandSpec& operand) {
  // Tested first, because a repeated operand may be given no times at all and is shown in brackets
  // even if it is not marked optional.
  if (operand.repeated) return std::string("[") + operand.name + "]...";
  if (operand.optional) return std::string("[") + operand.name + "]";
  return operand.name;
}

}  // namespace

std::string OptionUsage(const TakenOption& option) {
  const OptionDef& def = DefOf(option.id);
  // The short name is preferred where there is one, so --output appears as -o.
  std::string text = def.letter != 0 ? std::string("-") + def.letter
                                     : std::string("--") + def.name;
  if (def.value != nullptr) {
    std::string value;
    // The most specific name wins: the command's own, then the words it accepts, then the option's
    // general one. With the words text and json and no name of its own, --format gets "text|json".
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
  // The brackets go on before the dots, so that the dots stand outside them and repeat the whole
  // option, name and value.
  if (!option.required) text = "[" + text + "]";
  if (def.repeated) text += "...";
  return text;
}

std::string UsageLine(const Command& command) {
  std::string line = std::string("decset ") + command.name;
  // The operands are gone through twice, before and after the options, and after_options puts each
  // in exactly one of the two passes. Within a pass they keep the entry's order.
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
  // The hint is part of the problem's text, on a line of its own, so whoever prints the problem
  // shows both.
  throw Problem(text + "\nTry 'decset --help'.");
}

void UnknownCommand(const std::string& name) {
  std::vector<std::string> names;
  for (const Command* command : Commands()) names.push_back(command->name);
  // An empty result means that no name is near enough, and the message then ends without a
  // suggestion.
  const std::string nearest = Nearest(name, names);
  Usage("unknown command '" + name + "'" +
        (nearest.empty() ? "" : "; did you mean '" + nearest + "'?"));
}

}  // namespace decset
