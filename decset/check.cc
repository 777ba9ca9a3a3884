#include "decset/commands.h"
#include "decset/problem.h"
#include "decset/report.h"
#include "decset/scan.h"
#include "formats/image_file.h"

namespace decset {

int Check(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<formats::BitChar> none;
  BitstreamInput input(options.rbt, options.input);
  const Structure s = ScanBitstream(input, options.device, {}, &none);
  FileFacts facts{input.format(), std::nullopt, std::nullopt};
  if (const formats::ImageFile* image = input.image()) {
    facts.order = input.order();
    facts.bit_header = image->bit_header;
  }
  WriteCheck(options.rbt, facts, s, options.format, out);
  if (s.quendar_length_count) {
    const uint32_t bits = *s.quendar_length_count;
    Warn(err, Place{options.rbt},
         "a line end breaks the header behind the dummy bits: quendar reads "
         "a length count of " +
             std::to_string(bits) + " bits (a byte count of " +
             std::to_string((bits + 7) / 8) + "), not " +
             std::to_string(s.length_count));
  }
  if (s.ok()) return 0;
  err << Message(s.fault_place, s.fault) << "\n";
  return 1;
}

}  // namespace decset
