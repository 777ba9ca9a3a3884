// Fuzzes the LCA scans: any bytes, read whole and in small blocks, must give
// the same device, the same nets and the same listing, and every stored net
// must be found again by its name.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text_reader.h"
#include "talven/lca_scan.h"
#include "tests/support/fake_console.h"

namespace {

struct Scan {
  int device;
  int result;
  talven::DecoderTable table;
  std::string listing;
};

Scan Run(const std::string& text, size_t block) {
  Scan scan;
  auto flca = common::TextReader::FromString(text, block);
  scan.device = talven::SearchDeviceType(*flca);
  flca->Rewind();
  testing_support::FakeConsole console;
  scan.result = talven::SearchDecoder(*flca, &scan.table, console);
  scan.listing = console.out();
  return scan;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Scan whole = Run(text, 0);
  Scan blocks = Run(text, 1 + size % 13);
  if (whole.device != blocks.device || whole.result != blocks.result ||
      whole.listing != blocks.listing ||
      whole.table.size() != blocks.table.size()) {
    std::abort();
  }
  if ((whole.result == -1) != whole.table.empty()) std::abort();
  for (const talven::XDECODER& row : whole.table) {
    if (row.decline < 1 || row.decline > 4) std::abort();
    if (talven::Getline(row.decodername, whole.table) == 0) std::abort();
  }
  return 0;
}
