#ifndef TALVEN_LCA_SCAN_H_
#define TALVEN_LCA_SCAN_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/text_reader.h"

namespace talven {

/// One fast decoder net of the LCA file: its stored name (the last `/`
/// component, up to the first blank or underscore) and its decoder line.
struct XDECODER {
  std::string decodername;
  int16_t decline;  ///< 1 to 4
};

/// The fast decoder nets in LCA file order; repeats are kept.
using DecoderTable = std::vector<XDECODER>;

/// Device code from lines 2 to 7 of the LCA file: 0 none, 1 XC4003,
/// 2 XC4005. |flca| must stand at the start of the file.
int SearchDeviceType(common::TextReader& flca);

/// Reads the whole LCA file into |decodertable| and lists the nets on the
/// console. Returns 0 when at least one net was found, -1 when none was.
int SearchDecoder(common::TextReader& flca, DecoderTable* decodertable,
                  common::Console& console);

/// Decoder line of the net named |cline| (the last matching row wins), or 0
/// when no row holds that name.
int Getline(std::string_view cline, const DecoderTable& decodertable);

}  // namespace talven

#endif  // TALVEN_LCA_SCAN_H_
