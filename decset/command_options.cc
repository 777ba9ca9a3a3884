/*
 * Builds the option entries that commands share and turns the values given for them into formats
 * and bit orders. The functions that return a TakenOption write the help text and the accepted
 * words; those that take a Parsed read the value back and refuse an unknown word through Usage,
 * which does not return. Both sides draw on the same word lists, so help and refusals name the
 * same words. An option that was not given comes back empty, except the report format, which falls
 * back to text.
 */
#include "decset/command_options.h"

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
    // With false, only formats that can be read back are kept; with true, those that can only be
    // written come along.
    if (!c_array && !d.readable) continue;
    for (const char* extension : d.extensions) {
      // A descriptor's array may hold null entries, and a string cannot be built from a null
      // pointer.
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
  // Keeps the option out of the usage line; the command's help still lists it.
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
  // Only the copy is marked, so the accepted words stay bare. FormatOf falls back on "text", so
  // the note is right as long as the list of reports starts with that one.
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
  // RunParsed refuses the command when a required option is missing and then shows value_name, or
  // the option's general value name where this is null.
  option.required = true;
  option.value_name = value_name;
  option.file = FileKind::kOutput;
  option.extensions = extensions;
  return option;
}

Format FormatOf(const Parsed& parsed, const Command& command) {
  const std::string format = parsed.Value(OptionId::kFormat, "text");
  for (Format report : command.reports) {
    // Only the command's own reports are tried, so a format that other commands offer is refused
    // here too.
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
    // A format that is known but can only be written is refused like an unknown one. The test for
    // no value comes first, since the descriptor is looked up through it.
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
  // The clock is read once, so both texts belong to the same moment. A date with a four-digit year
  // takes 10 characters and the time 8, each plus the closing null, which 16 holds.
  const std::tm now = common::ReproducibleClock().Now();
  char day[16], clock[16];
  std::strftime(day, sizeof day, "%Y/%m/%d", &now);
  std::strftime(clock, sizeof clock, "%H:%M:%S", &now);
  *date = day;
  *time = clock;
}

void RefuseTablesAmong(const Problem& problem, const std::string& table,
                       const std::vector<std::string>& bitstreams) {
  for (const std::string& file : bitstreams) {
    // A problem placed in the table itself is left to stand: with t.ebp as table and b.rbt as
    // bitstream, a problem in t.ebp passes b.rbt by, while one in b.rbt has it looked at. A
    // bitstream of the same name as the table is looked at either way.
    if (problem.place().file != table || file == table) {
      RefuseTableAsBitstream(file);
    }
  }
}

}  // namespace decset
