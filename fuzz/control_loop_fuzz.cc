// Fuzzes the control-file loop with the bit computation and the EBP writer:
// the first byte picks the device and a block size, the rest is the control
// file. Read whole or in small blocks, it must write the same bytes and end
// the same way, and every record block must stay within the bitstream.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/failure.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "talven/control_loop.h"

namespace {

const talven::DecoderTable kNets = {{"SEL", 1}, {"IOS", 3}, {"MID", 2},
                                    {"HI", 4},  {"", 1},    {"SEL", 2}};

struct Outcome {
  std::string body;
  std::string failure;
};

Outcome Run(const std::string& control, const xc4000::Device& device,
            size_t block) {
  Outcome outcome;
  auto fpi = common::TextReader::FromString(control, block);
  auto fpo = common::TextWriter::ToString(&outcome.body);
  formats::EbpWriter writer(*fpo);
  try {
    talven::RunControlLoop(*fpi, writer, kNets, device);
  } catch (const common::Failure& failure) {
    outcome.failure = failure.text();
    if (failure.status() != 1) std::abort();
  }
  fpo->Close();
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const xc4000::Device& device =
      data[0] & 1 ? xc4000::kXC4005 : xc4000::kXC4003;
  const size_t block = 1 + (data[0] >> 1) % 31;
  const std::string control(reinterpret_cast<const char*>(data + 1), size - 1);
  Outcome whole = Run(control, device, 0);
  Outcome blocks = Run(control, device, block);
  if (whole.body != blocks.body || whole.failure != blocks.failure) {
    std::abort();
  }
  // Every line of a record block (the only lines that begin with blanks)
  // names a byte of the device's bitstream.
  size_t at = 0;
  while ((at = whole.body.find("\n         DB     ", at)) !=
         std::string::npos) {
    unsigned high = std::strtoul(whole.body.c_str() + at + 17, nullptr, 16);
    if (high > 46) std::abort();
    at += 17;
  }
  return 0;
}
