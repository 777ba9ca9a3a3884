/*
 * Writes the program's interface as one JSON object, piece by piece, straight to the stream.
 * Describe opens the object and fills its keys in a fixed order from the tables that hold the
 * commands, options, formats and settings, so a new table entry shows up here without a change.
 * Lists are opened with Key and Array and closed with End, while each small record is built whole
 * as a Json value and then handed to Value. WriteCommand adds one command to the list that
 * Describe has open.
 */
#include "decset/describe.h"

#include "decset/command_options.h"
#include "decset/json_writer.h"
#include "decset/settings.h"
#include "formats/ebp_tokens.h"
#include "formats/format_descriptor.h"

namespace decset {

namespace {

using Json = JsonWriter::Json;

Json Words(const std::vector<std::string>& words) {
  Json list = Json::array();
  for (const std::string& word : words) list.push_back(word);
  return list;
}

// A null pointer becomes JSON null, so a reader can tell a missing text from an empty one.
Json OrNull(const char* text) { return text ? Json(text) : Json(nullptr); }

// Letter 0 marks an option without a short form and gives null; 'o' gives the one-character string
// "o".
Json Letter(char letter) {
  return letter != 0 ? Json(std::string(1, letter)) : Json(nullptr);
}

Json OperandJson(const OperandSpec& operand) {
  Json json;
  json["name"] = operand.name;
  json["kind"] = FileKindName(operand.kind);
  json["optional"] = operand.optional;
  json["repeated"] = operand.repeated;
  return json;
}

// Joins what the command says of an option with the shared definition found by its id: name,
// letter and repeated come from the definition, the rest from the command.
Json TakenJson(const TakenOption& option) {
  const OptionDef& def = DefOf(option.id);
  Json json;
  json["name"] = def.name;
  json["letter"] = Letter(def.letter);
  // The command's own name for the value goes before the definition's; with neither, the value is
  // null.
  json["value"] = OrNull(option.value_name ? option.value_name : def.value);
  json["values"] = Words(option.values);
  json["file"] = FileKindName(option.file);
  json["extensions"] = Words(option.extensions);
  json["required"] = option.required;
  json["repeated"] = def.repeated;
  json["usage"] = option.in_usage ? Json(OptionUsage(option)) : Json(nullptr);
  json["help"] = option.help;
  return json;
}

// Needs an array open in the writer, and leaves it open: each Object and Array begun here is ended
// here.
void WriteCommand(JsonWriter& json, const Command& command) {
  json.Object();
  json.Field("name", command.name);
  json.Field("usage", UsageLine(command));
  json.Field("summary", command.summary);
  json.Field("example", command.example);
  json.Key("operands");
  json.Array();
  for (const OperandSpec& operand : command.operands) {
    json.Value(OperandJson(operand));
  }
  json.End();
  std::vector<std::string> reports;
  for (Format format : command.reports) {
    reports.push_back(ReportFormatName(format));
  }
  json.Field("formats", Words(reports));
  json.Key("options");
  json.Array();
  for (const TakenOption& option : command.options) {
    json.Value(TakenJson(option));
  }
  json.End();
  json.End();
}

}  // namespace

void Describe(const std::string& version, std::ostream& out) {
  JsonWriter json(out);
  json.Object();
  json.Field("program", "decset");
  json.Field("version", version);
  json.Key("commands");
  json.Array();
  for (const Command* command : Commands()) WriteCommand(json, *command);
  json.End();
  json.Key("options");
  json.Array();
  // These are the definitions alone. Keys that depend on a command, such as required, file and
  // usage, stand only in the commands' lists.
  for (const OptionDef& def : OptionDefs()) {
    Json option;
    option["name"] = def.name;
    option["letter"] = Letter(def.letter);
    option["value"] = OrNull(def.value);
    option["repeated"] = def.repeated;
    option["help"] = def.help;
    json.Value(option);
  }
  json.End();
  json.Key("formats");
  json.Array();
  for (const formats::FormatDescriptor& d : formats::FormatDescriptors()) {
    Json format;
    format["name"] = d.name;
    format["description"] = d.description;
    Json extensions = Json::array();
    for (const char* extension : d.extensions) {
      // A slot of the extension list may be null; those are passed over.
      if (extension != nullptr) extensions.push_back(extension);
    }
    format["extensions"] = extensions;
    format["read"] = d.readable;
    // Rawbits is written from the input's head, by a writer of its own.
    format["written"] =
        d.write != nullptr || d.kind == formats::FormatKind::kRawbits;
    json.Value(format);
  }
  json.End();
  json.Key("settings");
  json.Array();
  for (const Setting named : xc4000::kNamedSettings) {
    Json setting;
    setting["word"] = SettingWord(named);
    setting["name"] = SettingName(named);
    json.Value(setting);
  }
  json.End();
  std::vector<std::string> pairs;
  // bit1 is the outer loop and comes first in the pair, so the order is 00, 01, 10, 11 by bit1 and
  // bit0.
  for (int bit1 = 0; bit1 < 2; ++bit1) {
    for (int bit0 = 0; bit0 < 2; ++bit0)
      pairs.push_back(PairText({bit1, bit0}));
  }
  json.Field("pairs", Words(pairs));
  json.Field("bit_orders", Words(BitOrderWords()));
  json.Field("devices", Words(DeviceWords()));
  // How a table names a record block's signal, for a tool that reads
  // tables: "; bit0 of NAME Signal." on its bit0 line.
  Json table;
  table["signal_before"] = std::string(formats::kEbpSignalBefore);
  table["signal_after"] = std::string(formats::kEbpSignalAfter);
  json.Field("table", table);
  json.End();
}

}  // namespace decset
