/*
 * Runs one conversion from the command line to a finished listing and an exit status. Arguments
 * and extension are checked before a file is opened. The reader is then moved behind the dummy
 * bits, the header and the announced byte count are written, and the data loop writes the values
 * and returns the size and checksum for the trailer and the console summary. These steps depend on
 * their order, as the listing is written front to back and getbcon() must start right behind the
 * dummy bits. Failures are thrown out to RunReportingFailures(), together with the file name kept
 * in |working|.
 */
#include "quendar/run.h"

#include <algorithm>

#include "common/console.h"
#include "common/dos_path.h"
#include "common/failure.h"
#include "common/format.h"
#include "common/output_sequence.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "quendar/data_loop.h"
#include "quendar/listing_writer.h"
#include "quendar/rawbits_reader.h"

#ifndef TQ_VERSION
#define TQ_VERSION "0"
#endif

namespace quendar {

const char kUsage[] =
    " ------------------ input argument error ! -------------- \n"
    " command syntax :  \n"
    "                 QUENDAR  inputfile.RBT  [Option]   \n"
    "         Option : Instruction of Assembly [default : DB ] \n"
    " ------------------------------Please keyin again. -------\n \a ";

const char kHelp[] =
    " command syntax :  \n"
    "                 QUENDAR  inputfile.RBT  [Option]   \n"
    "         Option : Instruction of Assembly [default : DB ] \n"
    "Options of this build, anywhere on the command line:\n"
    "  -w, -W     replace an existing listing without asking\n"
    "As the only argument:\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "The manual: man quendar (quendar.1.html beside the program on "
    "Windows).\n";

const char kVersion[] = "quendar (TALVEN/QUENDAR project) " TQ_VERSION "\n";

namespace {

// The status when the listing was written in full but its size is not the announced one.
constexpr int kCountsDiffer = 2;

bool IsOverwriteOption(const std::string& arg) {
  return arg == "-w" || arg == "-W";
}

// |working| follows the file that the run is busy with, for a failure
// report that only knows what went wrong.
int Run(std::vector<std::string> args, common::Console& console,
        common::Clock& clock, std::string* working) {
  // -w replaces an existing listing unasked, wherever it stands; any other
  // word that begins with '-' is a mistyped option, not a directive.
  const size_t given = args.size();
  args.erase(std::remove_if(args.begin(), args.end(), IsOverwriteOption),
             args.end());
  const bool overwrite = args.size() != given;
  if (args.empty() || args.size() > 2) throw common::Failure(kUsage);
  // Only the second word is tested here; the first has to pass the extension check below. An empty
  // second word is let through as an empty directive.
  if (args.size() == 2 && !args[1].empty() && args[1][0] == '-') {
    throw common::Failure(kUsage);
  }
  const std::string& input = args[0];
  const std::string ins = args.size() == 2 ? args[1] : "DB";

  common::DosPath split = common::SplitDosPath(input);
  if (split.ext != ".rbt" && split.ext != ".RBT") {
    throw common::Failure(" ----- input file error ! ------ \n\a");
  }
  const std::string path = common::OutputName(input, ".asm");

  *working = input;
  auto fpi = common::TextReader::Open(input);
  if (fpi == nullptr) {
    throw common::Failure(
        common::Format("input file %s open error \n \a", input.c_str()));
  }
  *working = path;
  // The input is opened first, so a missing input ends the run before the listing is created.
  auto fpo = common::TextWriter::Over(
      common::CreateOutput(path, {input}, overwrite ? nullptr : &console));

  *working = input;
  if (searchd(*fpi) != 0) {
    throw common::Failure(common::Format(
        "** Error **  Can not find the Dummy Bits in %s file.\n\a",
        input.c_str()));
  }
  console.Write(
      common::Format("**  found the Dummy Bits in %s file. \n", input.c_str()));

  ListingWriter listing(*fpo, ins);
  listing.WriteHeader(input, path, common::TimestampLine(clock.Now()));
  int32_t hcont = getbcon(input, *fpi);
  listing.WriteByteCount(hcont);

  listing.OpenFirstLine();
  const DataCounts counts = ConvertData(*fpi, listing, {1, 255});
  const int64_t size = counts.size;
  const int32_t sum = counts.sum;
  listing.WriteTrailer(path, sum);
  fpi.reset();
  *working = path;
  // Closed before the success message, so a failure thrown here names the listing and no line
  // claims that it was made.
  fpo->Close();

  int status = 0;
  // Both sides count the dummy-bit value and a partial last byte: 221 announced bits round up to
  // 28, which matches 0ffH and 27 values behind it.
  if (size != hcont) {
    console.Write("**** Error ***** input file format error.\n\a");
    status = kCountsDiffer;
  }
  console.Write(
      common::Format("---- The %s file has been made. ----- \n", path.c_str()));
  console.Write(SummaryLine(size, sum));
  return status;
}

}  // namespace

std::string SummaryLine(int64_t size, int32_t sum) {
  return common::Format(
      "     It has %llxH (%lld) bytes hex code.  (Chksum : %5xH) \n ",
      static_cast<unsigned long long>(size), static_cast<long long>(size),
      static_cast<unsigned>(sum) & 0xffffu);
}

int RunQuendar(const std::vector<std::string>& args, common::Console& console,
               common::Clock& clock) {
  if (common::AnswerHelpOrVersion(args, console, kHelp, kVersion)) return 0;
  // Declared outside Run(), whose own variables are gone by the time a failure reaches the
  // wrapper.
  std::string working;
  return common::RunReportingFailures(
      console, working, [&] { return Run(args, console, clock, &working); });
}

}  // namespace quendar
