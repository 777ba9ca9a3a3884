#include "talven/command_line.h"

#ifndef TQ_VERSION
// Must be a string literal, since kVersion joins it to its neighbours at compile time.
#define TQ_VERSION "0"
#endif

namespace talven {

const char kUsage[] =
    "Input argument error \n"
    "--------------------------------------------------- \n"
    "   This is a Program that can compute the position  \n"
    "   of XILINX XC4003/XC4005 fast decoder bit mapped. \n"
    "   Syntax as below :                                \n"
    "       TALVEN file1 file2.lca [-oOutput] [-w]       \n"
    "   file1 :  Control Input file                      \n"
    "   file2 :  XILINX LCA file                         \n"
    "      -o :  output file name,                       \n"
    "            if no specific filename,default         \n"
    "            output file is as file1.EBP             \n"
    "      -w :  the output file allow be overwritten    \n"
    "                                                    \n"
    " Version :  V1.3                                    \n"
    "   Written by the TALVEN project, free to use and   \n"
    "   to share; rebuilt for today's systems.           \n"
    "--------------------------------------------------- \n";

std::string HelpText() {
  // The DOS usage banner behind its first line, then what this build adds.
  static const char kFirst[] = "Input argument error \n";
  return std::string(kUsage + sizeof kFirst - 1) +
         "A lone -o takes the next argument as the output name: -o NAME.\n"
         "As the only argument:\n"
         "  --help     this text\n"
         "  --version  the version\n"
         "The manual: man talven (talven.1.html beside the program on "
         "Windows).\n";
}

const char kVersion[] = "talven (TALVEN/QUENDAR project) " TQ_VERSION "\n";

// The cut is at the third character wherever the "-o" stands, so "x-oname" gives "oname". A bare
// "-o" gives an empty path, not the default.
void SetOutputFile(const std::string& argv, std::string* path) {
  *path = argv.size() > 2 ? argv.substr(2) : std::string();
}

Options ScanOptions(const std::vector<std::string>& args,
                    const std::string& default_path) {
  Options options;
  options.path = default_path;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone -o or -O takes the next argument whole as the name, as other
    // programs take -o (on DOS it named an empty output, which no run
    // could create).
    if ((arg == "-o" || arg == "-O") && i + 1 < args.size()) {
      options.path = args[++i];
      continue;
    }
    const bool names_output = arg.find("-o") != std::string::npos ||
                              arg.find("-O") != std::string::npos;
    if (names_output) SetOutputFile(arg, &options.path);
    // An output name such as fpga-work/dec.ebp is no overwrite option: in
    // an argument that names the output, only a "-w" that begins in its
    // first two characters counts.
    const std::string searched = names_output ? arg.substr(0, 3) : arg;
    if (searched.find("-w") != std::string::npos) options.overwrite = true;
    if (searched.find("-W") != std::string::npos) options.overwrite = true;
  }
  return options;
}

}  // namespace talven
