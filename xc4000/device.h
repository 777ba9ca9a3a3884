#ifndef XC4000_DEVICE_H_
#define XC4000_DEVICE_H_

#include <cstdint>
#include <string>

namespace xc4000 {

/// A frame number and a bit position within the frame; in the driver tables
/// a displacement from a record's anchor.
struct XBIT {
  int16_t frame;
  int16_t offset;
};

/// The bitstream of every member: the dummy bits (eight 1s), the preamble
/// 0010, the 24-bit length count and 1111 make the header; then the frames,
/// each a start bit 0, its data and a 4-bit error-check field; then the
/// postamble 01111111, and fill (1s) behind it.
constexpr int kDummyBits = 8;
constexpr int kPreambleStart = 8;  ///< the preamble's bits 8 to 11
constexpr int kLengthCountStart = 12;
constexpr int kLengthCountBits = 24;
constexpr int kOnesStart = 36;  ///< bits 36 to 39 are 1111
constexpr int kHeaderBits = 40;
constexpr int kErrorCheckBits = 4;
constexpr int kPostambleBits = 8;
constexpr uint32_t kPostamblePattern =
    0x7f;  ///< 01111111, its first bit highest

/// A member of the family whose frame layout is known.
struct Device {
  const char* name;  ///< "XC4003"
  /// base4003 or base4005: the decoder bit tables; nullptr for a member
  /// that has none here.
  const XBIT* base;
  int16_t grid;  ///< CLB rows and columns: 10 or 14
  int16_t BITS_PER_FRAME;
  int frames;  ///< configuration frames: 428 or 572
  /// The member whose bitstream has the same layout ("XC4003H"), or
  /// nullptr: a file cannot tell the two apart.
  const char* twin = nullptr;
  bool has_decoder_tables() const { return base != nullptr; }
  int bits_per_frame() const { return BITS_PER_FRAME; }
  /// "XC4003 (or XC4003H)": the names a file of this layout may be of.
  std::string Names() const {
    return twin == nullptr ? std::string(name)
                           : std::string(name) + " (or " + twin + ")";
  }
  /// The bits from the dummy bits to the end of the postamble.
  uint64_t total() const {
    return kHeaderBits + static_cast<uint64_t>(frames) * BITS_PER_FRAME +
           kPostambleBits;
  }
};

/// Entry i is at once the anchor frame of CLB column i+1 and the anchor
/// bit position of CLB row i+1.
extern const XBIT base4003[10];
extern const XBIT base4005[14];

/// The members with decoder tables here.
extern const Device kXC4003;
extern const Device kXC4005;
/// The members of the same layouts without them, and the A members.
extern const Device kXC4003H;
extern const Device kXC4005H;
extern const Device kXC4003A;
extern const Device kXC4005A;
/// One member of each layout, the shortest first: XC4003A, XC4003,
/// XC4005A, XC4005.
extern const Device* const kLayouts[4];

/// Every member, in the order a list of them is given: XC4003, XC4003H,
/// XC4003A, XC4005, XC4005H, XC4005A.
extern const Device* const kDevices[6];

/// The member of the layout whose bitstream, from the dummy bits to the
/// end of the postamble, is |bits| long; nullptr for another length.
const Device* LayoutOfLength(uint64_t bits);

/// The member named so ("XC4003", "xc4005a", any of the six), or nullptr.
const Device* FindDevice(const std::string& name);

}  // namespace xc4000

#endif  // XC4000_DEVICE_H_
