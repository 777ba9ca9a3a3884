#ifndef DECSET_REPORT_H_
#define DECSET_REPORT_H_

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "decset/decoder_lines.h"
#include "decset/shown.h"
#include "decset/structure.h"
#include "formats/bit_file.h"
#include "formats/bitstream_file.h"

namespace decset {

/// What a report is written as; kSettings is a settings file
/// (settings_file.h).
enum class Format { kText, kCsv, kJson, kSettings };

/// "text", "csv", "json" or "settings": the format as --format names it.
const char* ReportFormatName(Format format);

/// What check says of the file itself: its format, the bit order of an
/// image, the fields of a .bit header.
struct FileFacts {
  /// nullopt for a file whose format was not found.
  std::optional<formats::FileFormat> format;
  std::optional<formats::BitOrder> order;
  std::optional<formats::BitFileHeader> bit_header;
  /// A .bit file's bytes behind the stream its e field counts.
  std::optional<uint64_t> bytes_behind_stream;
};

/// Names from the .ebp (signals, labels) are written as the file holds
/// them in text and CSV; JSON reads them as code page 437 and writes UTF-8.
/// File names are kept in JSON when they are UTF-8.
void WriteCheck(const std::string& rbt, const FileFacts& file,
                const Structure& s, Format format, std::ostream& out);
void WriteShow(const std::string& ebp, const std::string& rbt,
               const xc4000::Device& layout,
               const std::vector<ShownConnection>& shown, Format format,
               std::ostream& out);
void WriteDiff(const DiffReport& report, Format format, std::ostream& out);
/// The decoder lines that the table's taps touch, each with its term.
void WriteLines(const std::string& ebp, const std::string& rbt,
                const xc4000::Device& layout,
                const std::vector<DecoderLine>& lines, Format format,
                std::ostream& out);

}  // namespace decset

#endif  // DECSET_REPORT_H_
