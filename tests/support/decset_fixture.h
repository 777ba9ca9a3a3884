#ifndef TESTS_SUPPORT_DECSET_FIXTURE_H_
#define TESTS_SUPPORT_DECSET_FIXTURE_H_

// decset's commands run as the program runs them, on files of a scratch
// directory: a bitstream of the XC4003 and a small table over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "decset/command.h"
#include "decset/command_line.h"
#include "formats/format_descriptor.h"
#include "tests/support/bitstream.h"
#include "tests/support/ebp_text.h"
#include "tests/support/scratch_dir.h"
#include "xc4000/decoder_bits.h"

namespace decset {
namespace fixture {

using testing_support::Bitstream;
using testing_support::BitstreamShape;

inline std::string Block(const std::string& signal,
                         const xc4000::RecordBits& bits) {
  return testing_support::EbpBlock(signal, bits);
}

inline std::string Ebp(const std::string& device, const std::string& body) {
  return testing_support::EbpText(device, body);
}

// The extensions of the files a test names: every format's, every
// command's outputs', and the table's and the settings file's, so that a
// name of any of them lies in the scratch directory.
inline const std::vector<std::string>& FileExtensions() {
  static const std::vector<std::string> extensions = [] {
    // The table's, the settings file's, and .out, which the tests name
    // what a command writes whatever its format.
    std::vector<std::string> all = {".ebp", ".settings", ".out"};
    for (const formats::FormatDescriptor& d : formats::FormatDescriptors()) {
      for (const char* extension : d.extensions) {
        if (extension != nullptr) all.push_back(std::string(".") + extension);
      }
    }
    for (const Command* command : Commands()) {
      for (const TakenOption& option : command->options) {
        for (const std::string& extension : option.extensions) {
          all.push_back("." + extension);
        }
      }
    }
    return all;
  }();
  return extensions;
}

class DecsetTest : public ::testing::Test {
 protected:
  DecsetTest() {
    rbt_ = Bitstream(BitstreamShape());
    dir_.Write("x.rbt", rbt_);
    // IOSEL: row 1, column 1, top edge, IO1, decoder line 3, as in the
    // worked example; RAMSEL the LOG driver of line 1 there.
    dir_.Write("x.ebp",
               Ebp("XC4003",
                   "TOPTAB label  byte \r\n" +
                       Block("IOSEL", xc4000::ComputeRecordBits(
                                          xc4000::kXC4003, 0, 0, 0, 0, 3)) +
                       Block("RAMSEL", xc4000::ComputeRecordBits(
                                           xc4000::kXC4003, 0, 0, 0, 2, 1))));
  }

  int Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    // File names lie in the scratch directory.
    for (std::string& arg : args) {
      bool file = false;
      for (const std::string& extension : FileExtensions()) {
        file |= arg.find(extension) != std::string::npos;
      }
      if (!file) continue;
      for (const std::string option : {"--output=", "--out=", "-o", ""}) {
        if (arg.compare(0, option.size(), option) == 0) {
          arg = option + dir_.Path(arg.substr(option.size()));
          break;
        }
      }
    }
    int status = decset::Run(args, out, err);
    out_ = out.str();
    err_ = err.str();
    // Messages name the files as given: shorten them to their names.
    for (std::string* text : {&out_, &err_}) {
      const std::string prefix = dir_.Path("");
      for (size_t at; (at = text->find(prefix)) != std::string::npos;) {
        text->erase(at, prefix.size());
      }
    }
    return status;
  }

  /// A command line that must be refused with |message|.
  struct Refusal {
    std::vector<std::string> args;
    std::string message;
  };
  /// Each is refused with its one message and status 1, and writes
  /// nothing, neither on standard output nor into the directory.
  void ExpectRefused(const std::vector<Refusal>& refusals) {
    const std::vector<std::string> files = dir_.List();
    for (const Refusal& r : refusals) {
      EXPECT_EQ(Run(r.args), 1) << r.message;
      EXPECT_EQ(out_, "") << r.message;
      EXPECT_EQ(err_, r.message);
      EXPECT_EQ(dir_.List(), files) << r.message;
    }
  }

  testing_support::ScratchDir dir_;
  std::string rbt_;
  std::string out_;
  std::string err_;
};

}  // namespace fixture
}  // namespace decset

#endif  // TESTS_SUPPORT_DECSET_FIXTURE_H_
