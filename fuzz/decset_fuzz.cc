// decset's readers on any bytes: the .ebp reader, and the structure check
// over the bit characters of a rawbits file. Either may refuse the input
// with a Problem; nothing else may happen, and the check's counts must add
// up.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text_reader.h"
#include "decset/ebp_table.h"
#include "decset/problem.h"
#include "decset/rawbits_positions.h"
#include "decset/structure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto reader = common::TextReader::FromString(text, 1 + size % 13);
    const decset::EbpTable table = decset::ReadEbp(*reader, "f.ebp");
    for (const decset::EbpEntry& entry : table.entries) {
      if (entry.bit0.position() > 0xffff * 8 + 7) std::abort();
      if (entry.nio < 0 || entry.nio > 2) std::abort();
    }
  } catch (const decset::Problem&) {
  }

  auto reader = common::TextReader::FromString(text);
  decset::RawbitsPositions bits(*reader);
  if (!bits.FindDummyBits()) return 0;
  decset::StructureCheck check("f.rbt", nullptr);
  decset::BitChar bit;
  decset::Place last{"f.rbt"};
  uint64_t count = 0;
  while (bits.Next(&bit)) {
    if (bit.position != count++) std::abort();
    if (text[bit.offset] != '0' + bit.value) std::abort();
    check.Add(bit);
    last.line = bit.line;
    last.column = bit.column;
  }
  const decset::Structure s = check.Finish(last);
  if (s.bits != count) std::abort();
  if (s.ok() && s.bits < s.layout->total()) std::abort();

  // The bulk read, which passes over groups of bits, finds the same.
  auto again = common::TextReader::FromString(text, 1 + size % 7);
  decset::RawbitsPositions bulk(*again);
  if (!bulk.FindDummyBits()) std::abort();
  decset::StructureCheck bulk_check("f.rbt", nullptr);
  bulk.ReadAll(bulk_check);
  const decset::Structure b = bulk_check.Finish(
      decset::Place{"f.rbt", bulk.last_line(), bulk.last_column()});
  if (b.bits != s.bits || b.fault != s.fault || b.layout != s.layout ||
      b.fault_place.line != s.fault_place.line ||
      b.fault_place.column != s.fault_place.column) {
    std::abort();
  }
  return 0;
}
