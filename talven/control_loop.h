#ifndef TALVEN_CONTROL_LOOP_H_
#define TALVEN_CONTROL_LOOP_H_

#include "common/text_reader.h"
#include "formats/ebp_writer.h"
#include "talven/lca_scan.h"
#include "xc4000/decoder_bits.h"

namespace talven {

/// Reads the control file item by item to its end: "#" comments and ":"
/// labels are carried into |fpo|, "$" lines skipped, and every data record
/// is checked, placed and written as its record block. A bad record ends the
/// run with a Failure; what was written before it stays.
void RunControlLoop(common::TextReader& fpi, formats::EbpWriter& fpo,
                    const DecoderTable& decodertable,
                    const xc4000::Device& device);

}  // namespace talven

#endif  // TALVEN_CONTROL_LOOP_H_
