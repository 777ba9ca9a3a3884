/*
 * Turns the argument words into options and operands, checks them against the command's entry and
 * runs the command. Run is the way in: Parse sorts the words, then --help, --version and
 * --describe are answered on the spot and RunParsed takes the rest. Failures travel as exceptions
 * and end in Run, which words them on the error stream and returns 1. What a refusal can say
 * depends on how far Parse had come, since the command is known only once its word has been read.
 */
#include "decset/command_line.h"

#include <new>

#include "common/failure.h"
#include "decset/command.h"
#include "decset/command_options.h"
#include "decset/describe.h"
#include "decset/problem.h"
#include "decset/words.h"

#ifndef DECSET_VERSION
// A build may define this itself; it has to be a string literal, since Run joins it to the
// literals around it when it prints the version.
#define DECSET_VERSION "0"
#endif

namespace decset {

namespace {

// A refusal of the command line: with the command's usage line where the
// command is known by then, else a pointer to --help.
[[noreturn]] void Refuse(const Parsed& parsed, const std::string& text) {
  const Command* command =
      parsed.words.empty() ? nullptr : FindCommand(parsed.words[0]);
  // Usage does not return, so below there is a command to dereference. In "--frobnicate show" no
  // word has been stored yet and this branch is taken; in "show --frobnicate" the usage line of
  // show follows the text.
  if (command == nullptr) Usage(text);
  throw Problem(text + "\nUsage: " + UsageLine(*command));
}

// The long names |parsed|'s command takes, or every one before a command.
std::vector<std::string> LongNames(const Parsed& parsed) {
  const Command* command =
      parsed.words.empty() ? nullptr : FindCommand(parsed.words[0]);
  std::vector<std::string> names;
  for (const OptionDef& def : OptionDefs()) {
    if (command == nullptr || command->Takes(def.id) ||
        def.id == OptionId::kHelp) {
      names.push_back(def.name);
    }
  }
  return names;
}

// The long option that |name| names: itself or an unambiguous prefix.
const OptionDef& LongOption(const Parsed& parsed, const std::string& arg,
                            const std::string& name) {
  const OptionDef* found = nullptr;
  int matches = 0;
  std::string candidates;
  for (const OptionDef& def : OptionDefs()) {
    const std::string full = def.name;
    // An exact name wins at once, even where it also begins a longer one; otherwise a lone prefix
    // will do. "out" finds output, while "fo" fits both force and format and is refused with the
    // two listed. The whole table counts here, not just what the command takes.
    if (full == name) return def;
    if (full.compare(0, name.size(), name) == 0) {
      candidates += " '--" + full + "'";
      found = &def;
      ++matches;
    }
  }
  if (matches == 0) {
    const std::string nearest = Nearest(name, LongNames(parsed));
    Refuse(parsed,
           "unrecognized option '" + arg + "'" +
               (nearest.empty() ? "" : "; did you mean '--" + nearest + "'?"));
  }
  if (matches > 1) {
    Usage("option '" + arg + "' is ambiguous; possibilities:" + candidates);
  }
  return *found;
}

// The option of a short name, such as -o.
const OptionDef* ShortOption(char letter) {
  for (const OptionDef& def : OptionDefs()) {
    if (def.letter != 0 && def.letter == letter) return &def;
  }
  return nullptr;
}

Parsed Parse(const std::vector<std::string>& args) {
  Parsed parsed;
  auto take = [&](const OptionDef& def, const std::string& value) {
    // A plain option given twice keeps its last value; a repeated one also gathers its values in
    // order.
    parsed.values[def.id] = value;
    if (def.repeated) parsed.lists[def.id].push_back(value);
  };
  bool options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is shorter than two characters and so counts as a word, which lets it stand for
    // an input.
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      parsed.words.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg[1] == '-') {
      const size_t equals = arg.find('=');
      // Without '=' the count is npos - 2, still far past the end, so substr gives the whole rest
      // as the name.
      const std::string name = arg.substr(2, equals - 2);
      const OptionDef& def = LongOption(parsed, arg, name);
      const std::string shown = std::string("--") + def.name;
      if (def.value == nullptr) {
        if (equals != std::string::npos) {
          Usage("option '" + shown + "' doesn't allow an argument");
        }
        take(def, "");
      } else if (equals != std::string::npos) {
        take(def, arg.substr(equals + 1));
      } else if (i + 1 < args.size()) {
        // The next word is used up whatever it looks like: in "--format --force" the second word
        // is the value.
        take(def, args[++i]);
      } else {
        Usage("option '" + shown + "' requires an argument");
      }
    } else {
      // A short option takes its value from the rest or the next word.
      const OptionDef* def = ShortOption(arg[1]);
      if (def == nullptr) {
        Refuse(parsed, std::string("invalid option -- '") + arg[1] + "'");
      }
      if (arg.size() > 2) {
        take(*def, arg.substr(2));
      } else if (i + 1 < args.size()) {
        take(*def, args[++i]);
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
  if (command == nullptr) UnknownCommand(p.words[0]);
  // The first option in --help's order that the command does not take.
  for (const OptionDef& def : OptionDefs()) {
    if (p.Given(def.id) && command->Takes(def.id) == nullptr) {
      throw Problem(std::string(command->name) + " does not take --" +
                    def.name + "\nUsage: " + UsageLine(*command));
    }
  }
  const size_t operands = p.Operands();
  if (operands < command->MinOperands() || operands > command->MaxOperands()) {
    throw Problem("wrong number of operands for " + std::string(command->name) +
                  "\nUsage: " + UsageLine(*command));
  }
  for (const TakenOption& option : command->options) {
    if (option.required && !p.Given(option.id)) {
      const OptionDef& def = DefOf(option.id);
      // For map this reads "map needs -o MAP.svg": the letter where there is one, and the
      // command's own value name before the general one.
      Usage(std::string(command->name) + " needs " +
            (def.letter != 0 ? std::string("-") + def.letter
                             : std::string("--") + def.name) +
            " " +
            (option.value_name != nullptr ? option.value_name : def.value));
    }
  }
  if (p.Given(OptionId::kOutput) && p.Value(OptionId::kOutput).empty()) {
    Usage(
        "the output's name is empty: -o takes a file name, or - for "
        "standard output");
  }
  int from_input = 0;
  // Starts at 1 to pass over the command's name. Standard input can be read through just once, so
  // "-" is counted over operands and input options together; "diff - -" gives 2.
  for (size_t i = 1; i < p.words.size(); ++i) from_input += p.words[i] == "-";
  for (const OptionDef& def : OptionDefs()) {
    if (!def.input) continue;
    for (const std::string& value : p.List(def.id)) {
      from_input += value == "-";
    }
  }
  if (from_input > 1) Usage("at most one input can be '-'");
  // A command with an output sees to it there (decset/output.cc).
  if (command->Takes(OptionId::kOutput) == nullptr) RequireStandardOutput();
  if (!command->names_tables) return command->run(p, out, err);
  try {
    return command->run(p, out, err);
  } catch (const Problem& problem) {
    // The operands as the entry names them; an optional one is left out
    // where fewer are given.
    std::string table;
    std::vector<std::string> bitstreams;
    // This cannot wrap below zero, as the operand count was checked against the maximum above. For
    // diff with two operands it is 3 - 2 = 1, so the optional FILE.ebp is skipped and the first
    // word goes to the entry after it.
    size_t left_out = command->MaxOperands() - p.Operands();
    size_t given = 0;
    for (const OperandSpec& operand : command->operands) {
      if (operand.optional && left_out > 0) {
        --left_out;
        continue;
      }
      if (operand.repeated || given == p.Operands()) break;
      const std::string& value = p.Operand(given++);
      if (operand.kind == FileKind::kTable) table = value;
      if (operand.kind == FileKind::kBitstream) bitstreams.push_back(value);
    }
    RefuseTablesAmong(problem, table, bitstreams);
    // Reached when RefuseTablesAmong returns without a refusal of its own; the first problem then
    // goes on unchanged.
    throw;
  }
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  int status = 1;
  try {
    // Parse finishes before a flag is looked at, so an unknown option is refused even beside
    // --help. Where several flags are given, help goes before version and version before describe.
    const Parsed parsed = Parse(args);
    const bool help = parsed.Given(OptionId::kHelp);
    const bool version = parsed.Given(OptionId::kVersion);
    const bool describe = parsed.Given(OptionId::kDescribe);
    if (help || version || describe) RequireStandardOutput();
    if (help) {
      // --help after a command is that command's.
      out << (parsed.words.empty() ? HelpText()
                                   : CommandHelpText(parsed.words[0]));
      status = 0;
    } else if (version) {
      out << "decset (TALVEN/QUENDAR project) " DECSET_VERSION "\n";
      status = 0;
    } else if (describe) {
      if (!parsed.words.empty()) Usage("--describe takes no command");
      Describe(DECSET_VERSION, out);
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
    // This handler has to come after the one for bad_alloc, which derives from std::exception and
    // would end up here.
    err << Message(Place{}, error.what()) << "\n";
    return 1;
  }
  // Buffered output may fail only when it is flushed, so a full disk turns a finished command's 0
  // into 1 here.
  out.flush();
  if (!out) {
    err << Message(Place{}, "cannot write the results") << "\n";
    return 1;
  }
  return status;
}

}  // namespace decset
