// Fills the blocks of the shipped files that are made from decset's
// description of its interface (decset --describe): the bash completion's
// word lists, the manual's synopsis and the lists in its options.
//
//   interface_files DESCRIBE.json --check FILE...   1 where a block differs
//   interface_files DESCRIBE.json --write FILE...   writes the blocks anew
//   interface_files DESCRIBE.json --options         "COMMAND OPTION..." lines
//
// A block is the lines between a line that ends "BEGIN describe NAME" and
// the next that ends "END describe"; NAME says what goes between them.

#include <cctype>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

std::vector<std::string> Strings(const Json& list) {
  std::vector<std::string> words;
  for (const Json& word : list) words.push_back(word.get<std::string>());
  return words;
}

std::string Joined(const std::vector<std::string>& words,
                   const std::string& between) {
  std::string text;
  for (const std::string& word : words) {
    text += (text.empty() ? "" : between) + word;
  }
  return text;
}

// "a, b or c".
std::string Listed(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

// Each word once, in the order first met.
void AddNew(std::vector<std::string>* words,
            const std::vector<std::string>& more) {
  for (const std::string& word : more) {
    bool known = false;
    for (const std::string& w : *words) known = known || w == word;
    if (!known) words->push_back(word);
  }
}

std::vector<std::string> Spellings(const Json& option) {
  std::vector<std::string> spellings;
  if (!option["letter"].is_null()) {
    spellings.push_back("-" + option["letter"].get<std::string>());
  }
  spellings.push_back("--" + option["name"].get<std::string>());
  return spellings;
}

// What the completion offers for an option's value: "words", "signal",
// "file", "output" or "none".
std::string ValueKind(const Json& option) {
  const std::string file = option["file"];
  if (!option["values"].empty()) return "words";
  if (file == "signal") return "signal";
  if (file == "output") return "output";
  if (file == "settings" || file == "bitstream" || file == "table") {
    return "file";
  }
  return "none";
}

// The bash completion's word lists, as functions and variables that the
// completion's own code reads.
std::string CompletionWords(const Json& d) {
  std::ostringstream out;
  std::vector<std::string> commands, valued, top, settings;
  for (const Json& command : d["commands"]) commands.push_back(command["name"]);
  for (const Json& option : d["options"]) {
    if (!option["value"].is_null()) AddNew(&valued, Spellings(option));
  }
  // The options of the program, which no command takes for its own.
  for (const Json& option : d["options"]) {
    bool taken = false;
    for (const Json& command : d["commands"]) {
      for (const Json& o : command["options"]) {
        taken = taken || o["name"] == option["name"];
      }
    }
    if (!taken) top.push_back("--" + option["name"].get<std::string>());
  }
  for (const Json& setting : d["settings"]) settings.push_back(setting["word"]);
  AddNew(&settings, Strings(d["pairs"]));
  out << "_decset_commands='" << Joined(commands, " ") << "'\n";
  out << "_decset_top_options='" << Joined(top, " ") << "'\n";
  out << "_decset_settings='" << Joined(settings, " ") << "'\n";
  // How a table's bit0 line names its signal.
  out << "_decset_signal_before='"
      << d["table"]["signal_before"].get<std::string>() << "'\n";
  out << "_decset_signal_after='"
      << d["table"]["signal_after"].get<std::string>() << "'\n";
  out << "# Whether the option $1 takes a value.\n"
         "_decset_valued() {\n"
         "  case $1 in\n"
         "    "
      << Joined(valued, "|")
      << ") return 0 ;;\n"
         "  esac\n"
         "  return 1\n"
         "}\n";
  out << "# The options command $1 takes.\n"
         "_decset_options() {\n"
         "  case $1 in\n";
  for (const Json& command : d["commands"]) {
    std::vector<std::string> options;
    for (const Json& option : command["options"]) {
      AddNew(&options, Spellings(option));
    }
    out << "    " << command["name"].get<std::string>() << ") echo '"
        << Joined(options, " ") << "' ;;\n";
  }
  out << "  esac\n"
         "}\n";
  // Every value an option takes, for each command; the words of every
  // command where none is given yet.
  out << "# What the value of option $2 takes for command $1 (\"\" before\n"
         "# the command): the kind, then its words.\n"
         "_decset_value() {\n"
         "  case $1:$2 in\n";
  // Before the command: the words (or the files) that the option takes
  // for any command.
  struct Any {
    std::string pattern, kind;
    std::vector<std::string> words;
  };
  std::vector<Any> any;
  for (const Json& command : d["commands"]) {
    for (const Json& option : command["options"]) {
      const std::string kind = ValueKind(option);
      if (option["value"].is_null()) continue;
      std::vector<std::string> words =
          Strings(kind == "output" ? option["extensions"] : option["values"]);
      const std::string name = "--" + option["name"].get<std::string>();
      const std::string letter =
          option["letter"].is_null()
              ? ""
              : "-" + option["letter"].get<std::string>();
      const std::string command_name = command["name"];
      std::string pattern = command_name + ":" + name;
      if (!letter.empty()) pattern += "|" + command_name + ":" + letter;
      out << "    " << pattern << ") echo '" << kind
          << (words.empty() ? "" : " " + Joined(words, " ")) << "' ;;\n";
      if (kind != "words" && kind != "output") continue;
      std::string unnamed = ":" + name;
      if (!letter.empty()) unnamed += "|:" + letter;
      bool found = false;
      for (Any& known : any) {
        if (known.pattern == unnamed && known.kind == kind) {
          AddNew(&known.words, words);
          found = true;
        }
      }
      if (!found) any.push_back({unnamed, kind, words});
    }
  }
  for (const Any& known : any) {
    out << "    " << known.pattern << ") echo '" << known.kind << " "
        << Joined(known.words, " ") << "' ;;\n";
  }
  out << "    *) echo none ;;\n"
         "  esac\n"
         "}\n";
  out << "# What the operands of command $1 are, in order; the last one\n"
         "# stands for all that follow where it is repeated.\n"
         "_decset_operands() {\n"
         "  case $1 in\n";
  for (const Json& command : d["commands"]) {
    std::vector<std::string> kinds;
    for (const Json& operand : command["operands"]) {
      kinds.push_back(operand["kind"]);
    }
    out << "    " << command["name"].get<std::string>() << ") echo '"
        << Joined(kinds, " ") << "' ;;\n";
  }
  out << "  esac\n"
         "}\n";
  return out.str();
}

// A word for roff: its dashes as minus signs, a dot that begins a line
// made plain.
std::string Roff(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '-') out += '\\';
    out += c;
  }
  return out;
}

std::string Lower(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(c));
  return lower;
}

// A value's name as the synopsis gives it: in lower case, but for a
// letter ("D").
std::string LowerName(const std::string& name) {
  return name.size() == 1 ? name : Lower(name);
}

// The manual's synopsis: a paragraph a command.
std::string ManSynopsis(const Json& d) {
  std::ostringstream out;
  bool first = true;
  for (const Json& command : d["commands"]) {
    if (!first) out << ".PP\n";
    first = false;
    out << ".B decset " << command["name"].get<std::string>() << "\n";
    // The operands before the options, then the options, then the rest.
    std::vector<std::string> before, after;
    std::vector<std::string> plain;
    for (const Json& operand : command["operands"]) {
      std::string name = Lower(operand["name"]);
      std::string line;
      const size_t equals = name.find('=');
      if (operand["repeated"]) {
        line = equals != std::string::npos
                   ? ".RI [ " + name.substr(0, equals) + " = " +
                         name.substr(equals + 1) + " ]..."
                   : ".RI [ " + name + " ]...";
        after.push_back(line);
      } else if (operand["optional"]) {
        if (!plain.empty()) before.push_back(".I " + Joined(plain, " "));
        plain.clear();
        before.push_back(".RI [ " + Roff(name) + " ]");
      } else {
        plain.push_back(Roff(name));
      }
    }
    if (!plain.empty()) before.push_back(".I " + Joined(plain, " "));
    for (const std::string& line : before) out << line << "\n";
    for (const Json& option : command["options"]) {
      // As the usage line shows it: "[--to c|json|csv]", "-o OUT",
      // "[--settings FILE]...".
      if (option["usage"].is_null()) continue;
      std::string usage = option["usage"];
      const bool repeated =
          usage.size() > 3 && usage.compare(usage.size() - 3, 3, "...") == 0;
      if (repeated) usage.erase(usage.size() - 3);
      const bool required = usage[0] != '[';
      if (!required) usage = usage.substr(1, usage.size() - 2);
      const size_t blank = usage.find(' ');
      const std::string spelled = usage.substr(0, blank);
      const std::string more = repeated ? "..." : "";
      if (blank == std::string::npos) {
        out << ".RB [ " << Roff(spelled) << " ]" << more << "\n";
        continue;
      }
      std::vector<std::string> words;
      std::string value = usage.substr(blank + 1);
      for (size_t at = 0;;) {
        const size_t bar = value.find('|', at);
        words.push_back(LowerName(value.substr(at, bar - at)));
        if (bar == std::string::npos) break;
        at = bar + 1;
      }
      value = Roff(Joined(words, " | "));
      if (required) {
        out << ".B " << Roff(spelled) << "\n.I " << value << "\n";
      } else {
        out << ".RB [ " << Roff(spelled) << "\n.IR " << value << " ]" << more
            << "\n";
      }
    }
    for (const std::string& line : after) out << line << "\n";
  }
  return out.str();
}

const Json* CommandNamed(const Json& d, const std::string& name) {
  for (const Json& command : d["commands"]) {
    if (command["name"] == name) return &command;
  }
  return nullptr;
}

const Json* OptionOf(const Json& command, const std::string& name) {
  for (const Json& option : command["options"]) {
    if (option["name"] == name) return &option;
  }
  return nullptr;
}

// A list as a line of roff text: "\&" before a line's leading dot.
std::string TextLine(const std::string& text) {
  return (text.empty() || text[0] != '.' ? "" : "\\&") + text + "\n";
}

std::string Dotted(const std::vector<std::string>& words) {
  std::vector<std::string> dotted;
  for (const std::string& word : words) dotted.push_back("." + word);
  return Listed(dotted);
}

// A block's lines anew; false for a name of no block.
bool Block(const Json& d, const std::string& name, std::string* text) {
  std::vector<std::string> read, written, settings, devices;
  for (const Json& format : d["formats"]) {
    if (format["read"]) read.push_back(format["name"]);
    if (format["written"]) written.push_back(format["name"]);
  }
  for (const Json& setting : d["settings"]) settings.push_back(setting["word"]);
  devices = Strings(d["devices"]);
  const Json* table = CommandNamed(d, "table");
  const Json* convert = CommandNamed(d, "convert");
  if (name == "completion-words") {
    *text = CompletionWords(d);
  } else if (name == "man-synopsis") {
    *text = ManSynopsis(d);
  } else if (name == "man-devices") {
    *text = TextLine(Listed(devices));
  } else if (name == "man-read-formats") {
    *text = TextLine(Listed(read));
  } else if (name == "man-written-formats") {
    *text = TextLine(Listed(written));
  } else if (name == "man-settings") {
    *text = TextLine(Listed(settings));
  } else if (name == "man-table-formats" && table) {
    *text = TextLine(Listed(Strings((*OptionOf(*table, "to"))["values"])));
  } else if (name == "man-table-extensions" && table) {
    *text =
        TextLine(Dotted(Strings((*OptionOf(*table, "output"))["extensions"])));
  } else if (name == "man-convert-extensions" && convert) {
    *text = TextLine(
        Dotted(Strings((*OptionOf(*convert, "output"))["extensions"])));
  } else if (name == "man-report-formats") {
    // Each command's report formats, as one sentence.
    std::vector<std::string> each;
    for (const Json& command : d["commands"]) {
      if (command["formats"].empty()) continue;
      each.push_back("for " + command["name"].get<std::string>() + " " +
                     Listed(Strings(command["formats"])));
    }
    *text = TextLine(Joined(each, "; ") + ".");
  } else {
    return false;
  }
  return true;
}

// |file|'s text with every block made anew; an error on |err| and false
// for a block of no known name or one that does not end.
bool Filled(const Json& d, const std::string& file, const std::string& in,
            std::string* out) {
  std::istringstream lines(in);
  std::string line;
  size_t number = 0;
  bool inside = false;
  while (std::getline(lines, line)) {
    ++number;
    const std::string begin = "BEGIN describe ";
    const size_t at = line.find(begin);
    if (!inside && at != std::string::npos) {
      *out += line + "\n";
      std::string text;
      const std::string name = line.substr(at + begin.size());
      if (!Block(d, name, &text)) {
        std::cerr << file << ":" << number << ": no block named '" << name
                  << "'\n";
        return false;
      }
      *out += text;
      inside = true;
    } else if (inside) {
      if (line.size() >= 12 &&
          line.compare(line.size() - 12, 12, "END describe") == 0) {
        *out += line + "\n";
        inside = false;
      }
    } else {
      *out += line + "\n";
    }
  }
  if (inside) {
    std::cerr << file << ": a block without its END describe\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: interface_files DESCRIBE.json --check|--write "
                 "FILE... | --options\n";
    return 2;
  }
  std::ifstream described(argv[1], std::ios::binary);
  Json d;
  try {
    d = Json::parse(described);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 2;
  }
  const std::string mode = argv[2];
  if (mode == "--options") {
    for (const Json& command : d["commands"]) {
      std::cout << command["name"].get<std::string>();
      for (const Json& option : command["options"]) {
        std::cout << " --" << option["name"].get<std::string>();
      }
      std::cout << "\n";
    }
    return 0;
  }
  int status = 0;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string filled;
    if (!in || !Filled(d, argv[i], text.str(), &filled)) return 2;
    if (filled == text.str()) continue;
    if (mode == "--write") {
      std::ofstream(argv[i], std::ios::binary) << filled;
      std::cout << "written anew: " << argv[i] << "\n";
    } else {
      std::cerr
          << argv[i]
          << ": its blocks differ from what decset --describe gives; "
             "build the target interface_files_write to write them anew\n";
      status = 1;
    }
  }
  return status;
}
