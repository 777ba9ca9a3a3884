#ifndef DECSET_COMMAND_H_
#define DECSET_COMMAND_H_

// A command's entry in the table of commands: what its usage, its help, its
// completion and `decset --describe` say of it, and the parse of its
// command line into its options. Each command's file holds its own entry.

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "decset/report.h"

namespace decset {

/// The options decset knows; each command's entry names those it takes.
enum class OptionId {
  kOutput,
  kTitle,
  kForce,
  kDevice,
  kFormat,
  kInputFormat,
  kBitOrder,
  kTo,
  kName,
  kSettings,
  kSignal,
  kNoFileNames,
  kHelp,
  kVersion,
  kDescribe,
};

/// An option as getopt_long reads it, whichever command takes it.
struct OptionDef {
  OptionId id;
  const char* name;       ///< the long name
  char letter;            ///< the short name, or 0
  const char* value;      ///< the value's name in --help; nullptr for none
  const char* help;       ///< for --help, what it is to every command
  bool repeated = false;  ///< each time it is given adds a value
  bool input = false;     ///< its value names an input, "-" standard input
};

/// Every option, in the order --help lists them.
const std::vector<OptionDef>& OptionDefs();
const OptionDef& DefOf(OptionId id);

/// What a file operand or an option's value names, for the completion and
/// --describe: the files it offers.
enum class FileKind {
  kNone,        ///< not a file: a word or free text
  kBitstream,   ///< a bitstream file, of any format decset reads
  kTable,       ///< an .ebp table
  kSettings,    ///< a settings file
  kAssignment,  ///< SIGNAL=SETTING
  kSignal,      ///< a signal of the table
  kCommand,     ///< a command's name
  kOutput,      ///< a file the command writes, of the extensions given
};
const char* FileKindName(FileKind kind);

/// An operand as the usage line gives it.
struct OperandSpec {
  const char* name;  ///< "FILE.ebp", "BITSTREAM"
  FileKind kind;
  bool optional = false;  ///< "[FILE.ebp]"
  bool repeated = false;  ///< "[SIGNAL=SETTING]...", any number
  /// Given after the options in the usage line.
  bool after_options = false;
};

/// An option as one command takes it.
struct TakenOption {
  TakenOption(OptionId option, std::string meaning,
              std::vector<std::string> words = {})
      : id(option), help(std::move(meaning)), values(std::move(words)) {}

  OptionId id;
  /// What it means to this command, for the command's help.
  std::string help;
  /// The words its value takes; empty for any word or a file.
  std::vector<std::string> values;
  bool required = false;
  /// Shown in the usage line (--input-format, which every reader takes,
  /// is told of in --help alone).
  bool in_usage = true;
  /// The value's name in the usage line where it is no list of words:
  /// "MAP.svg" for map's -o; the option's own otherwise.
  const char* value_name = nullptr;
  /// The file its value names, and for an output the extensions its
  /// name takes (without the dot).
  FileKind file = FileKind::kNone;
  std::vector<std::string> extensions;
};

/// A command line taken apart as getopt_long takes it: options anywhere
/// among the operands, up to "--".
class Parsed {
 public:
  std::vector<std::string> words;  ///< the command, then its operands
  std::map<OptionId, std::string> values;
  /// Every value of a repeated option, in the order given.
  std::map<OptionId, std::vector<std::string>> lists;

  bool Given(OptionId id) const { return values.count(id) != 0; }
  std::string Value(OptionId id, const std::string& otherwise = "") const;
  std::vector<std::string> List(OptionId id) const;
  const std::string& Operand(size_t i) const { return words[1 + i]; }
  size_t Operands() const { return words.size() - 1; }
};

/// One command of decset: its entry in the table of commands.
struct Command {
  const char* name = "";
  std::vector<OperandSpec> operands;
  /// The report formats --format takes, the default first; empty for a
  /// command that takes no --format.
  std::vector<Format> reports;
  std::vector<TakenOption> options;
  const char* summary = "";  ///< for --help, one paragraph
  const char* example = "";  ///< a command line on the example files
  /// Parses |parsed| into the command's options and runs it.
  int (*run)(const Parsed& parsed, std::ostream& out,
             std::ostream& err) = nullptr;
  /// Where it fails, a table given among its bitstreams is named as being
  /// in a bitstream's place, unless the fault is of the table operand.
  bool names_tables = false;

  const TakenOption* Takes(OptionId id) const;
  /// The operands it takes at least and at most (SIZE_MAX for any).
  size_t MinOperands() const;
  size_t MaxOperands() const;
};

/// The commands, in the order --help lists them (command_list.cc).
const std::vector<const Command*>& Commands();
const Command* FindCommand(const std::string& name);

/// "decset set FILE.ebp BITSTREAM -o OUT [--to FORMAT] ...".
std::string UsageLine(const Command& command);
/// An option as the usage line shows it: "[--format text|json]", "-o OUT",
/// "[--signal NAME]...".
std::string OptionUsage(const TakenOption& option);

/// Refuses a command line: |text| and a pointer to --help.
[[noreturn]] void Usage(const std::string& text);
/// Refuses a command of no such name, naming the nearest where one is
/// near: "unknown command 'shwo'; did you mean 'show'?".
[[noreturn]] void UnknownCommand(const std::string& name);

}  // namespace decset

#endif  // DECSET_COMMAND_H_
