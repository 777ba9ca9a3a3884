#ifndef FORMATS_BIT_FILE_H_
#define FORMATS_BIT_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

/// The fields of a .bit file's header, without their NULs.
struct BitFileHeader {
  std::string design;  ///< a: the design's name
  std::string part;    ///< b: part and package, such as "4005pc84"
  std::string date;    ///< c
  std::string time;    ///< d
};

/// Where a .bit file's stream stands.
struct BitFile {
  BitFileHeader header;
  uint64_t stream_offset = 0;  ///< of the stream's first byte in the file
  uint64_t stream_size = 0;    ///< e: its byte count
};

/// The 13 bytes a .bit file begins with.
bool HasBitFileMagic(std::string_view bytes);

/// Reads a .bit file's header: the magic bytes, then the fields a to d in
/// any order, each a key byte, a 2-byte big-endian length and a
/// NUL-terminated string, then e, a 4-byte big-endian byte count and the
/// stream. Throws a FormatError naming the byte where it breaks: a field
/// cut short, an unknown key, an e count that runs past the file. Bytes
/// behind the stream are left alone.
BitFile ReadBitFile(std::string_view bytes, const std::string& file);

/// A .bit file of |header| and |stream|.
std::string BitFileBytes(const BitFileHeader& header, std::string_view stream);

}  // namespace formats

#endif  // FORMATS_BIT_FILE_H_
