/*
 * Turns a control file and an LCA file into an .ebp table. The LCA file is read twice, first for
 * the device and then for the decoder nets; both results go to the control loop, which writes the
 * records behind the header. Errors travel as common::Failure up to RunTalven(), which makes them
 * the exit status.
 */
#include "talven/run.h"

#include "common/console.h"
#include "common/dos_path.h"
#include "common/failure.h"
#include "common/format.h"
#include "common/output_sequence.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "formats/ebp_writer.h"
#include "talven/command_line.h"
#include "talven/control_loop.h"
#include "talven/lca_scan.h"

namespace talven {

namespace {

// Turns the null of a failed open into a Failure, so callers may use the reader unchecked.
std::unique_ptr<common::TextReader> OpenInput(const std::string& name) {
  auto reader = common::TextReader::Open(name);
  if (reader == nullptr) {
    throw common::Failure(common::Format(
        "Can not open this %s input file ! \n \a", name.c_str()));
  }
  return reader;
}

// |working| follows the file that the run is busy with, for a failure
// report that only knows what went wrong.
void Run(const std::vector<std::string>& args, common::Console& console,
         common::Clock& clock, std::string* working) {
  if (args.size() < 2) throw common::Failure(kUsage);
  const std::string& file1 = args[0];
  const std::string& file2 = args[1];
  console.Write(" Processing ......... \n");

  std::string path = common::OutputName(file1, ".ebp");
  *working = file1;
  // Opened before the options are scanned, so a first argument such as -w is reported as a file
  // that cannot be opened.
  auto fpi = OpenInput(file1);
  Options options = ScanOptions(args, path);
  path = options.path;
  *working = path;

  // Both inputs are passed along so that an output naming one of them is refused. A null console
  // means that the overwrite question is not asked.
  auto fpo = common::TextWriter::Over(common::CreateOutput(
      path, {file1, file2}, options.overwrite ? nullptr : &console));

  *working = file2;
  auto filca = OpenInput(file2);
  const xc4000::Device* device = nullptr;
  switch (SearchDeviceType(*filca)) {
    case 1:
      device = &xc4000::kXC4003;
      break;
    case 2:
      device = &xc4000::kXC4005;
      break;
    default:
      throw common::Failure(common::Format(
          "UnKnow device type in the %s input file ! \n \a", file2.c_str()));
  }
  console.Write(common::Format(" The device %s chip is selected in %s file. \n",
                               device->name, file2.c_str()));
  // The device search stopped in the middle of the file, and the net search must begin at its
  // start.
  filca.reset();

  filca = OpenInput(file2);
  DecoderTable decodertable;
  if (SearchDecoder(*filca, &decodertable, console) == -1) {
    throw common::Failure(common::Format(
        " Input  LCA file  is incorrect !!  \n Please Check this %s file. \n",
        file2.c_str()));
  }
  filca.reset();

  formats::EbpHeader header{path, file1, file2, device,
                            common::TimestampLine(clock.Now())};
  formats::EbpWriter ebp(*fpo);
  // The header must be written before the loop, whose records follow it in the same writer.
  ebp.WriteHeader(header);
  *working = file1;
  RunControlLoop(*fpi, ebp, decodertable, *device);

  fpi.reset();
  *working = path;
  // Closed before success is announced, so a write that fails here ends the run without the
  // Finished line.
  fpo->Close();
  console.Write("....... Finished ....... \n");
}

}  // namespace

int RunTalven(const std::vector<std::string>& args, common::Console& console,
              common::Clock& clock) {
  if (common::AnswerHelpOrVersion(args, console, HelpText(), kVersion))
    return 0;
  // Declared outside the lambda so that the name set last is still there after a failure has left
  // Run().
  std::string working;
  return common::RunReportingFailures(console, working, [&] {
    Run(args, console, clock, &working);
    return 0;
  });
}

}  // namespace talven
