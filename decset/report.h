#ifndef DECSET_REPORT_H_
#define DECSET_REPORT_H_

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "decset/connections.h"
#include "decset/ebp_table.h"
#include "decset/structure.h"

namespace decset {

enum class Format { kText, kCsv, kJson };

/// One of the two bits of a connection, as it stands in a bitstream.
struct ShownBit {
  uint64_t position = 0;
  std::optional<FramePlace> frame;
  uint64_t rbt_line = 0;
  uint64_t rbt_column = 0;
  int value = 0;
};

/// A record block of the .ebp with what it programs and how it is set.
struct ShownConnection {
  const EbpEntry* entry;
  std::optional<Connection> connection;
  ShownBit bit0;
  ShownBit bit1;
  std::optional<std::string> setting;  ///< nullopt for a LOG driver
};

/// One bit where two bitstreams differ; a value of -1 where one has ended.
struct Difference {
  uint64_t position = 0;
  std::optional<FramePlace> frame;
  int a = -1;
  int b = -1;
  uint64_t a_line = 0, a_column = 0, b_line = 0, b_column = 0;
  const EbpEntry* entry = nullptr;  ///< the record block the bit belongs to
  int which = 0;                    ///< 0 bit0, 1 bit1
  std::optional<std::string> a_setting, b_setting;
};

void WriteCheck(const std::string& rbt, const Structure& s, Format format,
                std::ostream& out);
void WriteShow(const std::string& ebp, const std::string& rbt,
               const Layout& layout, const std::vector<ShownConnection>& shown,
               Format format, std::ostream& out);
void WriteDiff(const std::string& a, const std::string& b,
               const std::vector<Difference>& differences, Format format,
               std::ostream& out);

/// A CSV field, quoted when it must be.
std::string CsvField(const std::string& text);

}  // namespace decset

#endif  // DECSET_REPORT_H_
