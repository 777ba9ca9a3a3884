#ifndef DECSET_SETTINGS_FILE_H_
#define DECSET_SETTINGS_FILE_H_

// A settings file: a configuration of the decoders as text, one
// SIGNAL=SETTING a line, that show and diff write and set applies.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/text_reader.h"
#include "decset/problem.h"
#include "formats/ebp_reader.h"
#include "xc4000/setting.h"

namespace decset {

/// One SIGNAL=SETTING and where it was given: a settings file's name and
/// line, or no file for the command line.
struct Assignment {
  std::string signal;
  std::string setting;
  Place place;
};

/// Where |assignment| was given, as a message names it: "at FILE:LINE" or
/// "on the command line".
std::string Origin(const Assignment& assignment);

/// The SIGNAL=SETTING of |text|, split at its last '=' (a setting holds
/// none) with the blanks around either side left out; a Problem at
/// |place| where it is none.
Assignment ParseAssignment(const std::string& text, const Place& place);

/// Hands each assignment of the settings file |file| to |take| in the
/// order of its lines, and returns how many there were; blank lines and
/// lines that begin with '#' (after blanks) are passed over, as is a UTF-8
/// byte-order mark before the first. Lines end at LF, CR LF or a lone CR.
/// A Ctrl-Z ends the text, and an assignment behind it is refused rather
/// than lost. A Problem names the file and the line of a fault.
uint64_t ReadSettingsFile(common::TextReader& reader, const std::string& file,
                          const std::function<void(const Assignment&)>& take);

/// A connection of the table and its pair, for a settings file.
struct SettingLine {
  const formats::EbpEntry* entry;
  bool decoder_pair;  ///< its bits are a decoder bit pair of the device
  xc4000::Pair pair;
};

/// Writes a settings file: |heading| as '#' lines, then SIGNAL=SETTING for
/// each of |lines| in their order, the name's bytes as the table holds
/// them. A record block whose bits are no decoder bit pair is a '#' line,
/// as set would refuse it. A signal that the table names more than once
/// is written once; a Problem at |ebp|'s line where its record blocks
/// hold different pairs, or where a name cannot be read back as written.
void WriteSettingsFile(const std::string& ebp,
                       const std::vector<std::string>& heading,
                       const std::vector<SettingLine>& lines,
                       std::ostream& out);

/// A file's name for a heading line of a settings file: "standard input"
/// for "-", and no control character that would end the comment.
std::string SettingsHeadingName(const std::string& file);

}  // namespace decset

#endif  // DECSET_SETTINGS_FILE_H_
