#ifndef DECSET_SCAN_H_
#define DECSET_SCAN_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/text_reader.h"
#include "decset/bitstream_input.h"
#include "decset/structure.h"
#include "formats/rawbits.h"

namespace decset {

/// |found| position of a wanted position that the data never reached.
constexpr uint64_t kNotFound = ~uint64_t{0};

/// One pass over a bitstream file: its structure (checked as |device|, or
/// as the device it fits when nullptr), and the bits at the |wanted|
/// positions (sorted, each once). |found| gets one entry per wanted
/// position, with position kNotFound where the data ended first;
/// |on_found| sees each as it is met. No dummy bits is a fault of the
/// structure.
Structure ScanBitstream(
    BitstreamInput& input, const xc4000::Device* device,
    const std::vector<uint64_t>& wanted, std::vector<formats::BitChar>* found,
    const std::function<void(const formats::BitChar&)>& on_found = {});

/// ScanBitstream() over the rawbits file that |reader| reads under the
/// name |rbt|.
Structure ScanRawbits(
    common::TextReader& reader, const std::string& rbt,
    const xc4000::Device* device, const std::vector<uint64_t>& wanted,
    std::vector<formats::BitChar>* found,
    const std::function<void(const formats::BitChar&)>& on_found = {});

/// Passes over the text of the rawbits file |rbt| before its dummy bits;
/// false when there are none. A Problem when the search gives up past its
/// limit (Limit::kDummyBitsSearch): the rest of the file, which may have
/// no end, is then left unread.
bool FindDummyBits(formats::RawbitsPositions& bits, const std::string& rbt);

/// The structure of a file with no dummy bits: a rawbits file (|text|)
/// or an image.
Structure NoDummyBits(const std::string& rbt, bool text);

}  // namespace decset

#endif  // DECSET_SCAN_H_
