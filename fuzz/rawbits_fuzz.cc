// Fuzzes the rawbits reader with the listing writer: any bytes go through
// the dummy-bit search, the length count and the data loop, read whole and
// in small blocks, and against the loop that takes one value at a time;
// all three must write the same listing with the same counts.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/failure.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "quendar/data_loop.h"
#include "quendar/listing_writer.h"
#include "quendar/rawbits_reader.h"
#include "tests/support/quendar_reference.h"

namespace {

struct Outcome {
  std::string listing;
  std::string failure;
  quendar::DataCounts counts{0, 0};
};

Outcome Convert(const std::string& text, size_t block, bool value_by_value) {
  Outcome out;
  auto fpi = common::TextReader::FromString(text, block);
  auto fpo = common::TextWriter::ToString(&out.listing);
  if (quendar::searchd(*fpi) != 0) return out;
  quendar::ListingWriter listing(*fpo, "DB");
  try {
    listing.WriteByteCount(quendar::getbcon("x.rbt", *fpi));
  } catch (const common::Failure& failure) {
    out.failure = failure.text();
    fpo->Close();
    return out;
  }
  listing.OpenFirstLine();
  if (value_by_value) {
    out.counts = testing_support::ConvertValueByValue(*fpi, listing, {1, 255});
  } else {
    out.counts = quendar::ConvertData(*fpi, listing, {1, 255});
  }
  if (out.counts.sum < 1 || out.counts.sum > 65535) std::abort();
  listing.WriteTrailer("x.asm", out.counts.sum);
  fpo->Close();
  return out;
}

bool Same(const Outcome& a, const Outcome& b) {
  return a.listing == b.listing && a.failure == b.failure &&
         a.counts.size == b.counts.size && a.counts.sum == b.counts.sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Outcome reference = Convert(text, 0, true);
  if (!Same(Convert(text, 0, false), reference)) std::abort();
  if (!Same(Convert(text, 1 + size % 17, false), reference)) std::abort();
  return 0;
}
