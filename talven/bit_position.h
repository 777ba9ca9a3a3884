#ifndef TALVEN_BIT_POSITION_H_
#define TALVEN_BIT_POSITION_H_

#include <cstdint>

namespace talven {

/// A frame number and a bit position within the frame; in the driver tables
/// a displacement from a record's anchor.
struct XBIT {
  int16_t frame;
  int16_t offset;
};

/// One of the two devices, as found in the LCA file.
struct Device {
  const char* name;  ///< "XC4003"
  const XBIT* base;  ///< base4003 or base4005
  int16_t grid;      ///< CLB rows and columns: 10 or 14
  int16_t BITS_PER_FRAME;
};

extern const XBIT base4003[10];
extern const XBIT base4005[14];
extern const XBIT logicOffset[4][4][2];
extern const XBIT io1Offset[4][4][2];
extern const XBIT io2Offset[4][4][2];

extern const Device kXC4003;
extern const Device kXC4005;

/// Where one configuration bit lies: the three bytes of its EBP line.
struct BitBytes {
  int32_t byteoffseth;
  int32_t byteoffsetl;
  int32_t bitoffset;  ///< bit within the byte, driver kind in the high nibble
};

struct RecordBits {
  BitBytes bit0;
  BitBytes bit1;
};

/// The two programming bits of one record. |nrow| and |ncol| count from 0
/// and must lie inside the device's grid; |nedge| 0-3 (T R B L), |nio| 0-2
/// (IO1 IO2 LOG), |line| 1-4.
RecordBits ComputeRecordBits(const Device& device, int nrow, int ncol,
                             int nedge, int nio, int line);

}  // namespace talven

#endif  // TALVEN_BIT_POSITION_H_
