#ifndef FORMATS_FORMAT_DESCRIPTOR_H_
#define FORMATS_FORMAT_DESCRIPTOR_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/bitstream_file.h"

namespace formats {

struct ImageFile;
struct ImageNames;

/// What the first bytes of a file show, looked at once for every format's
/// detection.
struct FileHead {
  explicit FileHead(std::string_view head);

  std::string_view bytes;  ///< the first bytes, not empty
  /// The text from its first character that is no blank up to a Ctrl-Z;
  /// empty when there is none. A UTF-8 byte-order mark before the text is
  /// none of it, nor of what the flags below look at.
  std::string_view marked;
  /// UTF-16 text: a byte-order mark FF FE or FE FF, or of the first bytes
  /// (up to 128) every second one 0 and not every other one.
  bool utf16 = false;
  bool hex_only = true;      ///< nothing but hex digits and blanks
  bool other_digit = false;  ///< a hex digit that is no bit
  bool bit_char = false;     ///< a '0' or a '1'
  bool control = false;      ///< a control character that is no blank
};

/// What decset says of a file of UTF-16 text (FileHead::utf16) where it
/// takes ASCII or UTF-8 text, the bitstreams' and the settings' alike.
constexpr const char kUtf16Text[] = "UTF-16 text: save it as ASCII or UTF-8";

/// How a format's file holds the stream.
enum class FormatKind {
  kRawbits,  ///< a character a bit
  kBinary,   ///< bytes whose places are bytes and bits
  kProm,     ///< hex digits, in records or bare
  kCArray,   ///< C source
};

/// One file format a bitstream is kept in: its names, how it is found and
/// read, written, and its checksums made anew.
struct FormatDescriptor {
  FileFormat format;
  const char* name;           ///< "mcs": what --to and --input-format take
  const char* extensions[2];  ///< without the dot, nullptr where none
  const char* description;    ///< "Intel MCS-86 (.mcs)"
  FormatKind kind;
  BitOrder usual_order;  ///< the bit order it is written in
  bool readable;         ///< read as a bitstream (the C array is not)
  /// Whether the file of |head| is of this format; nullptr for a format
  /// that is never found from the content.
  bool (*detect)(const FileHead& head);
  /// Where detection tries it: the lower first, so that the binary files
  /// go by their first bytes, the PROM records by the mark they begin
  /// with, then text by the characters it holds (bare hex before rawbits,
  /// whose bits are hex digits too); 0 for a format never found.
  int detect_order;
  /// Found in a file that looks like UTF-16 text too: its magic bytes
  /// begin no UTF-16 text.
  bool detected_in_utf16;
  /// Reads |file|'s bytes into its image and places; nullptr for the
  /// formats not read as an image (rawbits, read as text, and C).
  void (*read)(ImageFile* file, const std::string& name, bool places);
  /// The file that holds |stream|; nullptr for rawbits, whose writer
  /// takes the input's head (WriteRawbits).
  std::string (*write)(const std::vector<uint8_t>& stream,
                       const ImageNames& names);
  /// The checksums of one record's text made anew; nullptr where the
  /// format has none.
  void (*renew_checksums)(std::string* record);
};

/// Every format, in the order lists of them are written.
const std::vector<FormatDescriptor>& FormatDescriptors();
/// The descriptor of |format|.
const FormatDescriptor& DescriptorOf(FileFormat format);
/// The formats found from the content, in the order detection tries them.
const std::vector<const FormatDescriptor*>& DetectionOrder();

}  // namespace formats

#endif  // FORMATS_FORMAT_DESCRIPTOR_H_
