#ifndef TALVEN_COMMAND_LINE_H_
#define TALVEN_COMMAND_LINE_H_

#include <string>
#include <vector>

namespace talven {

/// "Input argument error \n" and the usage banner, for fewer than two
/// arguments.
extern const char kUsage[];
/// What --help and --version print, each as the only argument.
std::string HelpText();
extern const char kVersion[];

/// Copies |argv| from its third character on into |path|.
void SetOutputFile(const std::string& argv, std::string* path);

/// What the third and later arguments say.
struct Options {
  std::string path;        ///< the output name: the default unless -o/-O
  bool overwrite = false;  ///< -w/-W: replace an existing output unasked
};

/// Searches each argument after file1 and file2 for "-o", "-O", "-w", "-W",
/// anywhere inside it, except that a "-w" or "-W" inside the output name
/// (from the argument's third character on) does not count; a lone "-o" or
/// "-O" takes the argument after it, whole and unsearched, as the name.
/// Later output options replace earlier ones.
Options ScanOptions(const std::vector<std::string>& args,
                    const std::string& default_path);

}  // namespace talven

#endif  // TALVEN_COMMAND_LINE_H_
