#ifndef XC4000_DECODER_BITS_H_
#define XC4000_DECODER_BITS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "xc4000/device.h"

namespace xc4000 {

/// The fast decoders: four edges of four decoder lines each, driven by the
/// CLBs along them through two programming bits a connection, from one of
/// three drivers. talven counts them as the DOS program did (edge code 0
/// T, 1 R, 2 B, 3 L; driver code 0 IO1, 1 IO2, 2 LOG); the types below
/// carry the same order.
enum class Edge { kTop, kRight, kBottom, kLeft };
enum class Driver { kIo1, kIo2, kLog };

constexpr Edge kEdges[4] = {Edge::kTop, Edge::kRight, Edge::kBottom,
                            Edge::kLeft};
constexpr Driver kDrivers[3] = {Driver::kIo1, Driver::kIo2, Driver::kLog};

/// The edge code (nedge) and driver code (nio) of talven's records.
inline int CodeOf(Edge edge) { return static_cast<int>(edge); }
inline int CodeOf(Driver driver) { return static_cast<int>(driver); }

/// Whether the driver is one of the CLB's I/O drivers, whose bit pairs
/// have names; a LOG driver's pairs have none.
inline bool IsIoDriver(Driver driver) { return driver != Driver::kLog; }

/// "T", "R", "B", "L" and "top", "right", "bottom", "left".
char EdgeLetter(Edge edge);
const char* EdgeWord(Edge edge);
/// The edge code of a letter ("T"); nullopt for another.
std::optional<int> EdgeCode(std::string_view letter);

/// "IO1", "IO2", "LOG".
const char* DriverName(Driver driver);
/// The driver code of a name ("IO1"); nullopt for another.
std::optional<int> DriverCode(std::string_view name);
/// The driver of a third byte's high nibble (0x00 IO1, 0x80 IO2, 0x40
/// LOG); nullopt for another nibble.
std::optional<Driver> DriverOfNibble(int third);

/// Displacements of bit0 and bit1 from a record's anchor, indexed
/// [decoder line - 1][edge code][bit number].
extern const XBIT logicOffset[4][4][2];
extern const XBIT io1Offset[4][4][2];
extern const XBIT io2Offset[4][4][2];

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

/// A bit's position in the bitstream from its three bytes: (high * 256 +
/// low) * 8 + (third & 7), the driver nibble playing no part.
uint64_t PositionOf(int high, int low, int third);
uint64_t PositionOf(const BitBytes& bytes);

/// A decoder connection: the edge, the decoder line 1-4, and the column
/// (top, bottom) or row (right, left) from 1.
struct Connection {
  Edge edge;
  int line;
  int index;
  bool by_column() const { return edge == Edge::kTop || edge == Edge::kBottom; }
};

/// The connection of |device| whose record, for |driver|, puts bit0 and
/// bit1 exactly at these positions; nullopt when the pair is no decoder
/// bit pair of the device.
std::optional<Connection> FindConnection(const Device& device, Driver driver,
                                         uint64_t bit0, uint64_t bit1);

}  // namespace xc4000

#endif  // XC4000_DECODER_BITS_H_
