#ifndef DECSET_COMMAND_OPTIONS_H_
#define DECSET_COMMAND_OPTIONS_H_

// What the commands' entries share: the options several commands take,
// the words their values take (from the format descriptors, the devices,
// the bit orders), and the parse of those values.

#include <optional>
#include <string>
#include <vector>

#include "decset/bitstream_input.h"
#include "decset/command.h"
#include "decset/problem.h"
#include "decset/report.h"
#include "formats/bitstream_file.h"

namespace decset {

/// The options every command that reads a bitstream takes.
TakenOption InputFormatOption();
/// --bit-order of the input bitstream, which --help alone tells of.
TakenOption InputBitOrderOption();
/// --bit-order of what the command writes, its |written| ("copy"),
/// |otherwise| ("the input's") where it is not given.
TakenOption OutputBitOrderOption(const std::string& written,
                                 const std::string& otherwise);
/// The words of the bit orders, in the order --bit-order lists them.
std::vector<std::string> BitOrderWords();
/// --format, taking the report formats |reports|: its help lists them,
/// the first the default, and goes on with |more|.
TakenOption FormatOption(const std::vector<Format>& reports,
                         const std::string& more = "");
/// --signal, with the command's meaning.
TakenOption SignalOption(const std::string& help);
/// An option that names a file the command writes, of |extensions|.
TakenOption OutputOption(const std::string& help,
                         const std::vector<std::string>& extensions,
                         const char* value_name = "OUT");
/// The names of the formats a bitstream is read from, and of those written.
std::vector<std::string> ReadFormatWords();
std::vector<std::string> WrittenFormatWords();
/// The extensions of the formats written as bitstreams, and of those
/// written at all (the C array's too).
std::vector<std::string> BitstreamExtensions();
std::vector<std::string> WrittenExtensions();
/// The names of the devices --device takes.
std::vector<std::string> DeviceWords();

/// The report format of --format, one of |command|'s.
Format FormatOf(const Parsed& parsed, const Command& command);
/// The bit order of --bit-order, where it is given.
std::optional<formats::BitOrder> BitOrderOf(const Parsed& parsed);
/// The format of the input bitstream, where --input-format names it.
InputChoice InputFormatOf(const Parsed& parsed);
/// The format and the bit order of the input bitstream, where named.
InputChoice InputOf(const Parsed& parsed);
/// The format that --to names, where it is given.
std::optional<formats::FileFormat> OutputFormatOf(const Parsed& parsed);
/// The date and time a written .bit file names: SOURCE_DATE_EPOCH's where
/// that is set.
void Dated(std::string* date, std::string* time);

/// Where |problem| stopped a command whose |bitstreams| are operands: a
/// table among them is named as being in a bitstream's place, unless the
/// fault is of the |table| that comes first.
void RefuseTablesAmong(const Problem& problem, const std::string& table,
                       const std::vector<std::string>& bitstreams);
}  // namespace decset

#endif  // DECSET_COMMAND_OPTIONS_H_
