// Detection beside quendar's rawbits reader, on any bytes: a file in
// which quendar finds the dummy bits is never refused, and one that
// detection takes for rawbits gives decset's reader the bits that
// quendar's reads, packed into the same values. Standard input, decided
// on its first block, never finds another format than a file.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text_reader.h"
#include "formats/bitstream_file.h"
#include "formats/rawbits.h"
#include "quendar/rawbits_reader.h"

namespace {

// quendar's values from behind the dummy bits to the end, as its data
// loop takes them one by one.
std::vector<int> QuendarValues(common::TextReader& fpi) {
  std::vector<int> values;
  int16_t gend = 0;
  for (;;) {
    const int byte = quendar::getbyte(fpi, &gend, 'r');
    if (gend == -2) break;
    values.push_back(byte);
    if (gend != 0) break;
  }
  return values;
}

// The same values from decset's reader: eight bits a value, the first in
// bit 0, the bits that no character reached set.
std::vector<int> RawbitsValues(formats::RawbitsPositions& bits) {
  std::vector<int> values;
  formats::BitChar bit;
  for (int dummy = 0; dummy < 8; ++dummy) {
    if (!bits.Next(&bit) || bit.value != 1) std::abort();
  }
  int value = 0xff;
  int filled = 0;
  while (bits.Next(&bit)) {
    if (bit.value == 0) value &= ~(1 << filled);
    if (++filled == 8) {
      values.push_back(value);
      value = 0xff;
      filled = 0;
    }
  }
  if (filled > 0) values.push_back(value);
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto fpi = common::TextReader::FromString(text, 1 + size % 11);
  const bool dummy = quendar::searchd(*fpi) == 0;
  const std::vector<int> values =
      dummy ? QuendarValues(*fpi) : std::vector<int>();

  // As decset reads a file: detection first, then the reader on the same
  // stream, which detection may have read on and rewound.
  auto reader = common::TextReader::FromString(text, size % 2 ? 0 : size % 5);
  const formats::Detected found = formats::DetectFileFormat(*reader, true);
  if (dummy && !found.format) std::abort();
  if (found.format == formats::FileFormat::kRbt) {
    formats::RawbitsPositions bits(*reader);
    if ((bits.FindDummyBits() == formats::DummySearch::kFound) != dummy) {
      std::abort();
    }
    if (dummy && RawbitsValues(bits) != values) std::abort();
  }

  auto piped = common::TextReader::FromString(text);
  const formats::Detected once = formats::DetectFileFormat(*piped, false);
  if (once.format && once.format != formats::DetectFormat(text).format) {
    std::abort();
  }
  return 0;
}
