#ifndef DECSET_CONNECTIONS_H_
#define DECSET_CONNECTIONS_H_

#include <cstdint>
#include <optional>

#include "talven/bit_position.h"

namespace decset {

/// A decoder connection: the edge (0 T, 1 R, 2 B, 3 L), the decoder line
/// 1-4, and the column (top, bottom) or row (right, left) from 1.
struct Connection {
  int nedge;
  int line;
  int index;
  bool by_column() const { return nedge == 0 || nedge == 2; }
};

/// The edge letter of an edge code.
char EdgeLetter(int nedge);

/// The connection of |device| whose record, for driver |nio|, puts bit0 and
/// bit1 exactly at these positions, by talven's own bit tables; nullopt
/// when the pair is no decoder bit pair of the device.
std::optional<Connection> FindConnection(const talven::Device& device, int nio,
                                         uint64_t bit0, uint64_t bit1);

/// A bit's position from its three EBP bytes.
uint64_t PositionOf(const talven::BitBytes& bytes);

}  // namespace decset

#endif  // DECSET_CONNECTIONS_H_
