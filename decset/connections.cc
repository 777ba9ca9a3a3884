/*
 * Inverts talven's bit tables by search: FindConnection tries edge, line and index in turn, and
 * compares each computed record with the wanted pair through PositionOf.
 */
#include "decset/connections.h"

namespace decset {

char EdgeLetter(int nedge) { return "TRBL"[nedge]; }

uint64_t PositionOf(const talven::BitBytes& bytes) {
  // For example, high byte 1, low byte 2 and bit offset 3 give (256 + 2) * 8 + 3 = 2067.
  return (static_cast<uint64_t>(bytes.byteoffseth) * 256 + bytes.byteoffsetl) *
             8 +
         (bytes.bitoffset & 7);
}

std::optional<Connection> FindConnection(const talven::Device& device, int nio,
                                         uint64_t bit0, uint64_t bit1) {
  for (int nedge = 0; nedge < 4; ++nedge) {
    for (int line = 1; line <= 4; ++line) {
      for (int index = 1; index <= device.grid; ++index) {
        const Connection connection{nedge, line, index};
        // The edge takes its place from the column or from the row only.
        const int nrow = connection.by_column() ? 0 : index - 1;
        const int ncol = connection.by_column() ? index - 1 : 0;
        const talven::RecordBits bits =
            talven::ComputeRecordBits(device, nrow, ncol, nedge, nio, line);
        // The order counts: the same two positions swapped do not match this connection.
        if (PositionOf(bits.bit0) == bit0 && PositionOf(bits.bit1) == bit1) {
          return connection;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace decset
