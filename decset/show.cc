#include <algorithm>

#include "decset/commands.h"
#include "decset/report.h"
#include "decset/settings_file.h"
#include "decset/table_bits.h"

namespace decset {

int Show(const ShowOptions& options, std::ostream& out, std::ostream&) {
  ShownTable t = LoadShown(options.ebp, options.rbt, options.input);
  RequireSignals(t.table, options.ebp, options.signals);
  std::vector<ShownConnection>& shown = t.shown;
  shown.erase(std::remove_if(shown.begin(), shown.end(),
                             [&](const ShownConnection& c) {
                               return !Selected(options.signals, *c.entry);
                             }),
              shown.end());
  if (options.format != Format::kSettings) {
    WriteShow(options.ebp, options.rbt, *t.layout, shown, options.format, out);
    return 0;
  }
  std::vector<SettingLine> lines;
  for (const ShownConnection& c : shown) {
    lines.push_back({c.entry, c.connection.has_value(), c.pair()});
  }
  std::vector<std::string> heading = {
      "decoder settings, as decset set --settings takes them"};
  if (options.file_names) {
    heading.push_back("table      " + SettingsHeadingName(options.ebp));
    heading.push_back("bitstream  " + SettingsHeadingName(options.rbt));
  }
  heading.push_back(std::string("device     ") + t.layout->name);
  WriteSettingsFile(options.ebp, heading, lines, out);
  return 0;
}

}  // namespace decset
