// decset's help: --help, "decset help [COMMAND]" and COMMAND --help, all
// made from the table of commands and the options' entries.

#include <cctype>

#include "decset/command.h"
#include "decset/command_line.h"
#include "decset/problem.h"
#include "decset/settings.h"
#include "decset/words.h"
#include "formats/format_descriptor.h"

namespace decset {

namespace {

// The help's columns: a command's summary, an option's help.
constexpr size_t kSummaryColumn = 10;
constexpr size_t kOptionColumn = 24;
constexpr size_t kHelpWidth = 72;

// "  -o, --output=FILE" and the like, with its help beside it.
std::string OptionHelp(const OptionDef& def, const std::string& help) {
  // An option without a letter gets six spaces, just the width of "  -o, ", so the long names line
  // up whether or not a letter stands before them.
  std::string head =
      def.letter != 0 ? std::string("  -") + def.letter + ", " : "      ";
  head += std::string("--") + def.name;
  // A null value marks an option that takes none; its head ends at the name, without "=".
  if (def.value != nullptr) head += std::string("=") + def.value;
  return Columned(head, help, kOptionColumn, kHelpWidth);
}

// What the usage lines leave to be said: the bitstreams, the settings, the
// exit status.
std::string Notes() {
  // The BITSTREAM list comes from the format descriptors, and only from the readable ones, so a
  // format that can't be read is not offered here as an input.
  std::vector<std::string> bitstreams;
  for (const formats::FormatDescriptor& d : formats::FormatDescriptors()) {
    if (d.readable) bitstreams.push_back(d.description);
  }
  // The two names are looked up in the option table, so these sentences follow it if an option is
  // renamed. The --to further down is spelled out by hand and does not.
  const std::string input_format = DefOf(OptionId::kInputFormat).name;
  const std::string bit_order = DefOf(OptionId::kBitOrder).name;
  return Columned("",
                  "Every command that reads a bitstream takes --" +
                      input_format + " and --" + bit_order +
                      " for it; a command that writes one takes --" +
                      bit_order + " for what it writes. A BITSTREAM is " +
                      Listed(bitstreams, "or") +
                      "; a copy keeps the input's format and bit order "
                      "unless --to or --" +
                      bit_order +
                      " names another; PROM files are written bit-swapped.",
                  0, kHelpWidth) +
         Columned("",
                  "An input named - is standard input. SETTING is " +
                      Listed(SettingWords(), "or") +
                      " (I/O drivers), or two bits, bit1 first, such as 10. "
                      "A settings file holds one SIGNAL=SETTING a line; blank "
                      "lines and lines that begin with # are passed over.",
                  0, kHelpWidth) +
         Columned("",
                  "Exit status: 0 done, 1 a fault or an error, 2 for diff "
                  "when the files differ.",
                  0, kHelpWidth);
}

// Operand 0 is read only when there is one; without it the general text is printed. The text goes
// to the output stream, and the status is 0.
int RunHelp(const Parsed& p, std::ostream& out, std::ostream&) {
  out << (p.Operands() == 0 ? HelpText() : CommandHelpText(p.Operand(0)));
  return 0;
}

}  // namespace

std::string CommandHelpText(const std::string& name) {
  const Command* command = FindCommand(name);
  // UnknownCommand must not return, since the lines below dereference the pointer, which is null
  // here.
  if (command == nullptr) UnknownCommand(name);
  std::string text = "Usage: " + UsageLine(*command) + "\n";
  // The summary as a sentence of its own.
  std::string summary = command->summary;
  // The cast to unsigned char comes first because toupper is undefined for a negative char other
  // than EOF. "this text, or" becomes "This text, or".
  summary[0] =
      static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  text += Columned("", summary + ".", 0, kHelpWidth);
  text += "\n";
  // In the order --help lists the options, each as this command means it.
  for (const OptionDef& def : OptionDefs()) {
    // An option the command takes is shown with the command's own wording, which goes before the
    // general one. --help is listed even where the command has no entry for it; other options it
    // does not take are left out.
    if (const TakenOption* taken = command->Takes(def.id)) {
      text += OptionHelp(def, taken->help);
    } else if (def.id == OptionId::kHelp) {
      text += OptionHelp(def, def.help);
    }
  }
  text += std::string("\nExample:\n  ") + command->example + "\n";
  return text;
}

std::string HelpText() {
  std::string text;
  for (const Command* command : Commands()) {
    // The text is empty only on the first pass, so the first command gets "Usage: " and later ones
    // seven spaces, the same width, which keeps the usage lines aligned.
    text += (text.empty() ? "Usage: " : "       ") + UsageLine(*command) + "\n";
  }
  text +=
      "The decoder settings of an XC4003 / XC4005 bitstream, on the host.\n"
      "\n";
  for (const Command* command : Commands()) {
    text += Columned(std::string("  ") + command->name, command->summary,
                     kSummaryColumn, kHelpWidth);
  }
  text += "\n";
  for (const OptionDef& def : OptionDefs()) text += OptionHelp(def, def.help);
  text += "\n" + Notes();
  return text;
}

const Command& HelpCommand() {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference.
  static const Command command = [] {
    Command c;
    c.name = "help";
    c.operands = {{"COMMAND", FileKind::kCommand, true}};
    c.summary = "this text, or a command's usage, options and an example";
    c.example = "decset help set";
    c.run = RunHelp;
    return c;
  }();
  return command;
}

}  // namespace decset
