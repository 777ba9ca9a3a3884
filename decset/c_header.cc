#include "decset/c_header.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "common/file_name.h"
#include "common/format.h"
#include "common/hex_digits.h"
#include "decset/problem.h"
#include "decset/settings.h"
#include "xc4000/setting.h"

namespace decset {

namespace {

// The drivers whose pairs have names.
constexpr xc4000::Driver kIoDrivers[] = {xc4000::Driver::kIo1,
                                         xc4000::Driver::kIo2};

// The header's own names of the drivers, the edges and the named
// settings. Firmware is written against them, so they are identifiers of
// the header's own, not made of the words the chip library or the command
// line use, which may change.
std::string DriverEnumerator(xc4000::Driver driver) {
  switch (driver) {
    case xc4000::Driver::kIo1:
      return "DECSET_IO1";
    case xc4000::Driver::kIo2:
      return "DECSET_IO2";
    case xc4000::Driver::kLog:
      return "DECSET_LOG";
  }
  return "";
}
std::string EdgeEnumerator(xc4000::Edge edge) {
  switch (edge) {
    case xc4000::Edge::kTop:
      return "DECSET_TOP";
    case xc4000::Edge::kRight:
      return "DECSET_RIGHT";
    case xc4000::Edge::kBottom:
      return "DECSET_BOTTOM";
    case xc4000::Edge::kLeft:
      return "DECSET_LEFT";
  }
  return "";
}
// "DECSET_IO1_DONTCARE": the macro of a named pair of an I/O driver.
std::string PairMacro(xc4000::Driver driver, xc4000::Setting setting) {
  const char* name = "";
  switch (setting) {
    case xc4000::Setting::kTrue:
      name = "TRUE";
      break;
    case xc4000::Setting::kComplement:
      name = "COMPLEMENT";
      break;
    case xc4000::Setting::kDontCare:
      name = "DONTCARE";
      break;
    case xc4000::Setting::kUndefined:
    case xc4000::Setting::kLogBits:
      break;  // no pair of its own
  }
  return DriverEnumerator(driver) + "_" + name;
}

// The include guard: the device and a hash of the connections (FNV-1a of
// 64 bits over each one's signal, driver and bit positions), so that the
// headers of two tables never share one, whatever their files are named,
// while one table's header is guarded wherever it lies.
std::string IncludeGuard(const FirmwareTable& table) {
  std::string described;
  for (const TableConnection& c : table.connections) {
    described += c.entry->signal + '\0' + xc4000::DriverName(c.entry->driver) +
                 ' ' + std::to_string(c.entry->bit0.position()) + ' ' +
                 std::to_string(c.entry->bit1.position()) + '\n';
  }
  uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : described) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  }
  return common::Format("DECSET_%s_%08X%08X", table.device->name,
                        static_cast<unsigned>(hash >> 32),
                        static_cast<unsigned>(hash & 0xffffffffu));
}

// "a, b, c".
std::string Joined(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    list += (list.empty() ? "" : ", ") + name;
  }
  return list;
}

// |text| with each slot "@NAME@" in it replaced by what |slots| gives the
// NAME, in one pass: what a slot is filled with is not read for slots.
std::string Filled(const char* text,
                   const std::map<std::string, std::string>& slots) {
  std::string filled;
  for (const char* at = text; *at != '\0';) {
    const char* slot = std::strchr(at, '@');
    if (slot == nullptr) {
      filled += at;
      break;
    }
    const char* end = std::strchr(slot + 1, '@');
    const auto value =
        end ? slots.find(std::string(slot + 1, end)) : slots.end();
    if (value == slots.end()) {
      throw std::logic_error(std::string("a template slot without a value: ") +
                             slot);
    }
    filled.append(at, slot);
    filled += value->second;
    at = end + 1;
  }
  return filled;
}

// The C header: its slots are filled by CHeader().
const char kCHeaderText[] =
    R"(/* The fast decoder connections of an .ebp table, for firmware in C
 * that sets them in an image of the bitstream. Written by decset
 * table: C89 and every later C, and C++ from C++98 on, take it; it
 * needs no other header.
 *
 * Table:  @TABLE@
 * Device: @DEVICE@, whose bitstream is @BITS@ bits long
 * Image:  the binary image that "decset convert --to bin" writes,
 *         @BYTES@ bytes: the bitstream from its first dummy bit on (the 40
 *         bits of its header first), the first bit of each byte in
 *         its most significant bit. A byte's index counts from the
 *         image's first byte.
 *
 * An image whose bytes are bit-swapped, the first bit of each in its
 * least significant bit as PROM files hold the stream ("decset
 * convert --to bin --bit-order lsb"), has the bits in the same bytes
 * under other masks: define DECSET_BIT_SWAPPED before including this
 * file.
 */
#ifndef @GUARD@
#define @GUARD@

/* One program holds one table: the header of another table (of another
   device, or other connections) included before this one is an error. */
#ifdef DECSET_DEVICE
#error "a header of another decset table is included before this one"
#endif

/* decset_set() is inline where the compiler has a word for it; define
   DECSET_INLINE before including this file to name another. */
#ifndef DECSET_INLINE
#if defined(__cplusplus) || \
    (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define DECSET_INLINE inline
#elif defined(__GNUC__)
#define DECSET_INLINE __inline__
#elif defined(_MSC_VER)
#define DECSET_INLINE __inline
#else
#define DECSET_INLINE
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define DECSET_DEVICE "@DEVICE@"
#define DECSET_IMAGE_BITS @BITS@
#define DECSET_IMAGE_BYTES @BYTES@

/* A bit's mask in its byte: the first in an image of the stream as it
   stands, the second in a bit-swapped one. */
#ifdef DECSET_BIT_SWAPPED
#define DECSET_MASK(msb_first, bit_swapped) (bit_swapped)
#else
#define DECSET_MASK(msb_first, bit_swapped) (msb_first)
#endif

/* The drivers, and the edges (@EDGE_LETTERS@). */
enum decset_driver { @DRIVERS@ };
enum decset_edge { @EDGES@ };

/* A setting as its two bits, bit1 << 1 | bit0; the named settings of
   the I/O drivers. A LOG driver's four pairs have no names. */
#define DECSET_PAIR(bit1, bit0) (((bit1) << 1) | (bit0))
@PAIRS@
/* The connections, in the table's order. */
enum decset_signal {
@SIGNALS@  DECSET_CONNECTIONS
};

/* One of a connection's two bits: its byte in the image, its mask in
   the byte. */
struct decset_bit {
  unsigned short byte;
  unsigned char mask;
};

struct decset_connection {
  const char *signal;         /* as the table names it */
  unsigned char driver;       /* enum decset_driver */
  unsigned char edge;         /* enum decset_edge */
  unsigned char decoder_line; /* 1 to 4 */
  unsigned char column;       /* from 1 on the top and bottom edges, else 0 */
  unsigned char row;          /* from 1 on the right and left edges, else 0 */
  struct decset_bit bit0;
  struct decset_bit bit1;
};

static const struct decset_connection decset_connections[DECSET_CONNECTIONS] = {
@CONNECTIONS@};

/* Sets connection |which| in |image| to |pair|, such as
   DECSET_IO1_COMPLEMENT or DECSET_PAIR(0, 1): its bit0 to the pair's
   bit 0, its bit1 to the pair's bit 1 (0xffu ^ mask: the byte's other
   bits). */
static DECSET_INLINE void decset_set(unsigned char *image,
                                     enum decset_signal which, unsigned pair) {
  const struct decset_connection *c = &decset_connections[which];
  if (pair & 1u) {
    image[c->bit0.byte] |= c->bit0.mask;
  } else {
    image[c->bit0.byte] &= 0xffu ^ c->bit0.mask;
  }
  if (pair & 2u) {
    image[c->bit1.byte] |= c->bit1.mask;
  } else {
    image[c->bit1.byte] &= 0xffu ^ c->bit1.mask;
  }
}

#ifdef __cplusplus
}
#endif

#endif /* @GUARD@ */
)";

std::string Hex2(unsigned value) {
  return std::string("0x") + common::HexDigit(value >> 4, false) +
         common::HexDigit(value, false);
}

// The columns of a text table, each padded to its widest cell. A cell
// wider than any real name's is no measure: padding every row to it would
// make a header of a long name's size times the rows.
std::string Aligned(const std::vector<std::vector<std::string>>& rows,
                    const std::string& indent) {
  constexpr size_t kWidestPadded = 64;
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i].size() <= kWidestPadded) {
        widths[i] = std::max(widths[i], row[i].size());
      }
    }
  }
  std::string text;
  for (const auto& row : rows) {
    text += indent;
    for (size_t i = 0; i < row.size(); ++i) {
      text += row[i];
      if (i + 1 < row.size()) {
        text.append(widths[i] - std::min(widths[i], row[i].size()) + 1, ' ');
      }
    }
    text += '\n';
  }
  return text;
}

// "{5878, DECSET_MASK(0x02, 0x40)}".
std::string BitInitializer(const formats::EbpBit& bit) {
  const ImageBit b = ImageBitOf(bit.position());
  return "{" + std::to_string(b.byte) + ", DECSET_MASK(" + Hex2(b.mask) + ", " +
         Hex2(b.swapped_mask) + ")}";
}

std::string ColumnOf(const xc4000::Connection& k) {
  return std::to_string(k.by_column() ? k.index : 0);
}
std::string RowOf(const xc4000::Connection& k) {
  return std::to_string(k.by_column() ? 0 : k.index);
}

}  // namespace

std::string CStringLiteral(const std::string& bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '?') {
      text += "\\?";
    } else if (b < 0x20 || b > 0x7e || b == '"' || b == '\\') {
      // Three digits always: a digit behind the escape stays a character.
      text += '\\';
      text += static_cast<char>('0' + (b >> 6));
      text += static_cast<char>('0' + (b >> 3 & 7));
      text += static_cast<char>('0' + (b & 7));
    } else {
      text += c;
    }
  }
  return text + "\"";
}

bool IsCHeader(std::string_view head) {
  // The device macro that the template below defines in every header.
  return head.find("#define DECSET_DEVICE \"") != std::string_view::npos;
}

namespace {

// A table C can hold: a connection at least, and names no longer than the
// longest string every C compiler takes.
void RequireCHeader(const FirmwareTable& table) {
  // C has no array of no elements.
  if (table.connections.empty()) {
    throw Problem(Place{table.ebp},
                  "no record block: a C header needs a connection at least");
  }
  for (const TableConnection& c : table.connections) {
    const size_t length = c.entry->signal.size();
    if (length > kCLongestString) {
      throw Problem(Place{table.ebp, c.entry->bit0.line},
                    "a signal name of " + std::to_string(length) +
                        " bytes: a C header holds at most " +
                        std::to_string(kCLongestString) +
                        ", the longest string every C89 compiler takes");
    }
  }
}

}  // namespace

std::string CHeader(const FirmwareTable& table) {
  RequireCHeader(table);
  const xc4000::Device& device = *table.device;
  std::vector<std::string> drivers, edges, letters;
  for (const xc4000::Driver driver : xc4000::kDrivers) {
    drivers.push_back(DriverEnumerator(driver));
  }
  for (const xc4000::Edge edge : xc4000::kEdges) {
    edges.push_back(EdgeEnumerator(edge));
    letters.push_back(std::string(1, xc4000::EdgeLetter(edge)));
  }
  std::vector<std::vector<std::string>> pairs;
  for (const xc4000::Driver driver : kIoDrivers) {
    for (const xc4000::Setting setting : xc4000::kNamedSettings) {
      const xc4000::Pair pair = *xc4000::PairOf(driver, setting);
      pairs.push_back({"#define", PairMacro(driver, setting),
                       "DECSET_PAIR(" + std::to_string(pair.bit1) + ", " +
                           std::to_string(pair.bit0) + ")"});
    }
  }
  std::string signals;
  std::vector<std::vector<std::string>> rows = {
      {"/* signal", "driver", "edge", "line", "col", "row", "bit0", "bit1 */"}};
  for (const TableConnection& c : table.connections) {
    signals += "  " + c.identifier + ",\n";
    rows.push_back({"{" + CStringLiteral(c.entry->signal) + ",",
                    DriverEnumerator(c.entry->driver) + ",",
                    EdgeEnumerator(c.connection.edge) + ",",
                    std::to_string(c.connection.line) + ",",
                    ColumnOf(c.connection) + ",", RowOf(c.connection) + ",",
                    BitInitializer(c.entry->bit0) + ",",
                    BitInitializer(c.entry->bit1) + "},"});
  }
  return Filled(
      kCHeaderText,
      {
          {"TABLE", table.ebp == "-" ? std::string("standard input")
                                     : CStringLiteral(std::string(
                                           common::FileNameOf(table.ebp)))},
          {"DEVICE", device.name},
          {"BITS", std::to_string(device.total())},
          {"BYTES", std::to_string((device.total() + 7) / 8)},
          {"GUARD", IncludeGuard(table)},
          {"EDGE_LETTERS", Joined(letters)},
          {"DRIVERS", Joined(drivers)},
          {"EDGES", Joined(edges)},
          {"PAIRS", Aligned(pairs, "")},
          {"SIGNALS", signals},
          {"CONNECTIONS", Aligned(rows, "  ")},
      });
}

}  // namespace decset
