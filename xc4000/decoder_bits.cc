#include "xc4000/decoder_bits.h"

#include <cassert>

namespace xc4000 {

// Displacements of bit0 and bit1 from the anchor, indexed
// [decoder line - 1][edge code][bit number].
const XBIT logicOffset[4][4][2] = {
    {
        {{6, 4}, {6, 3}},    // 0 top
        {{1, 6}, {1, 7}},    // 1 right
        {{12, 4}, {12, 5}},  // 2 bottom
        {{13, 7}, {13, 6}},  // 3 left
    },
    {
        {{5, 4}, {5, 3}},    // 0 top
        {{4, 5}, {4, 4}},    // 1 right
        {{11, 4}, {11, 5}},  // 2 bottom
        {{19, 6}, {19, 7}},  // 3 left
    },
    {
        {{11, 4}, {11, 3}},  // 0 top
        {{2, 6}, {2, 7}},    // 1 right
        {{5, 4}, {5, 5}},    // 2 bottom
        {{17, 5}, {17, 4}},  // 3 left
    },
    {
        {{12, 4}, {12, 3}},  // 0 top
        {{8, 7}, {8, 6}},    // 1 right
        {{6, 4}, {6, 5}},    // 2 bottom
        {{20, 6}, {20, 7}},  // 3 left
    },
};

const XBIT io1Offset[4][4][2] = {
    {
        {{8, 3}, {8, 4}},    // 0 top
        {{1, 4}, {1, 5}},    // 1 right
        {{14, 5}, {14, 4}},  // 2 bottom
        {{13, 4}, {13, 5}},  // 3 left
    },
    {
        {{3, 3}, {3, 4}},    // 0 top
        {{6, 4}, {6, 5}},    // 1 right
        {{9, 5}, {9, 4}},    // 2 bottom
        {{19, 5}, {19, 4}},  // 3 left
    },
    {
        {{9, 3}, {9, 4}},    // 0 top
        {{2, 5}, {2, 4}},    // 1 right
        {{3, 5}, {3, 4}},    // 2 bottom
        {{15, 4}, {15, 5}},  // 3 left
    },
    {
        {{14, 3}, {14, 4}},  // 0 top
        {{8, 4}, {8, 5}},    // 1 right
        {{8, 5}, {8, 4}},    // 2 bottom
        {{20, 4}, {20, 5}},  // 3 left
    },
};

const XBIT io2Offset[4][4][2] = {
    {
        {{7, 3}, {7, 4}},    // 0 top
        {{0, 5}, {0, 6}},    // 1 right
        {{13, 5}, {13, 4}},  // 2 bottom
        {{14, 5}, {14, 6}},  // 3 left
    },
    {
        {{4, 3}, {4, 4}},    // 0 top
        {{5, 6}, {5, 5}},    // 1 right
        {{10, 5}, {10, 4}},  // 2 bottom
        {{18, 6}, {18, 5}},  // 3 left
    },
    {
        {{10, 3}, {10, 4}},  // 0 top
        {{3, 6}, {3, 5}},    // 1 right
        {{4, 5}, {4, 4}},    // 2 bottom
        {{16, 6}, {16, 5}},  // 3 left
    },
    {
        {{13, 3}, {13, 4}},  // 0 top
        {{7, 5}, {7, 6}},    // 1 right
        {{7, 5}, {7, 4}},    // 2 bottom
        {{21, 5}, {21, 6}},  // 3 left
    },
};

namespace {

struct EdgeNames {
  char letter;
  const char* word;
};
const EdgeNames kEdgeNames[4] = {
    {'T', "top"}, {'R', "right"}, {'B', "bottom"}, {'L', "left"}};

struct DriverNames {
  const char* name;
  int nibble;  // the driver kind in the third byte of an .ebp line
};
const DriverNames kDriverNames[3] = {
    {"IO1", 0x00}, {"IO2", 0x80}, {"LOG", 0x40}};

// The header bits of the bitstream stand ahead of frame 0.
BitBytes Locate(const Device& device, int32_t frame, int32_t offset, int nio) {
  int32_t totalbit = frame * device.BITS_PER_FRAME + offset + kHeaderBits;
  int32_t byte = totalbit / 8;
  BitBytes bytes;
  bytes.byteoffseth = byte / 256;
  bytes.byteoffsetl = byte % 256;
  bytes.bitoffset = totalbit % 8 + kDriverNames[nio].nibble;
  return bytes;
}

}  // namespace

char EdgeLetter(Edge edge) { return kEdgeNames[CodeOf(edge)].letter; }
const char* EdgeWord(Edge edge) { return kEdgeNames[CodeOf(edge)].word; }

std::optional<int> EdgeCode(std::string_view letter) {
  for (int nedge = 0; nedge < 4; ++nedge) {
    if (letter.size() == 1 && letter[0] == kEdgeNames[nedge].letter) {
      return nedge;
    }
  }
  return std::nullopt;
}

const char* DriverName(Driver driver) {
  return kDriverNames[CodeOf(driver)].name;
}

std::optional<int> DriverCode(std::string_view name) {
  // The names are three letters each: compared as they are, for the record
  // reader that asks for every record.
  if (name.size() != 3) return std::nullopt;
  for (int nio = 0; nio < 3; ++nio) {
    const char* driver = kDriverNames[nio].name;
    if (name[0] == driver[0] && name[1] == driver[1] && name[2] == driver[2]) {
      return nio;
    }
  }
  return std::nullopt;
}

std::optional<Driver> DriverOfNibble(int third) {
  for (const Driver driver : kDrivers) {
    if ((third & 0xf0) == kDriverNames[CodeOf(driver)].nibble) return driver;
  }
  return std::nullopt;
}

uint64_t PositionOf(int high, int low, int third) {
  return (static_cast<uint64_t>(high) * 256 + static_cast<uint64_t>(low)) * 8 +
         static_cast<uint64_t>(third & 7);
}

uint64_t PositionOf(const BitBytes& bytes) {
  return PositionOf(bytes.byteoffseth, bytes.byteoffsetl, bytes.bitoffset);
}

RecordBits ComputeRecordBits(const Device& device, int nrow, int ncol,
                             int nedge, int nio, int line) {
  assert(nrow >= 0 && nrow < device.grid && ncol >= 0 && ncol < device.grid);
  assert(nedge >= 0 && nedge < 4 && nio >= 0 && nio < 3);
  assert(line >= 1 && line <= 4);
  const XBIT* base = device.base;
  int32_t fx = 0;
  int32_t ox = 0;
  switch (nedge) {
    case 0:  // top: the column's frame, above row 1
      fx = base[ncol].frame;
      ox = static_cast<int16_t>(base[0].offset + 10);
      break;
    case 1:  // right
      fx = 4;
      ox = base[nrow].offset;
      break;
    case 2:  // bottom
      fx = base[ncol].frame;
      ox = 0;
      break;
    default:  // left: beyond column 1
      fx = static_cast<int16_t>(base[0].frame + 36);
      ox = base[nrow].offset;
      break;
  }
  const XBIT(*table)[4][2] = nio == 0   ? io1Offset
                             : nio == 1 ? io2Offset
                                        : logicOffset;
  const XBIT& e0 = table[line - 1][nedge][0];
  const XBIT& e1 = table[line - 1][nedge][1];
  RecordBits bits;
  bits.bit0 = Locate(device, fx + e0.frame, ox + e0.offset, nio);
  bits.bit1 = Locate(device, fx + e1.frame, ox + e1.offset, nio);
  return bits;
}

std::optional<Connection> FindConnection(const Device& device, Driver driver,
                                         uint64_t bit0, uint64_t bit1) {
  for (const Edge edge : kEdges) {
    for (int line = 1; line <= 4; ++line) {
      for (int index = 1; index <= device.grid; ++index) {
        const Connection connection{edge, line, index};
        // The edge takes its place from the column or from the row only.
        const int nrow = connection.by_column() ? 0 : index - 1;
        const int ncol = connection.by_column() ? index - 1 : 0;
        const RecordBits bits = ComputeRecordBits(
            device, nrow, ncol, CodeOf(edge), CodeOf(driver), line);
        if (PositionOf(bits.bit0) == bit0 && PositionOf(bits.bit1) == bit1) {
          return connection;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace xc4000
