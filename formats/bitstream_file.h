#ifndef FORMATS_BITSTREAM_FILE_H_
#define FORMATS_BITSTREAM_FILE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/text_reader.h"
#include "formats/rawbits.h"

namespace formats {

/// The files a bitstream is kept in.
enum class FileFormat {
  kRbt,  ///< rawbits text, a '0' or '1' per bit
  kBit,  ///< the vendor's .bit: a header of fields, then the stream
  kBin,  ///< the stream alone
  kMcs,  ///< Intel MCS-86 (Intel HEX) records
  kExo,  ///< Motorola EXORmacs S-records
  kTek,  ///< Tektronix hex records, standard and extended
  kHex,  ///< bare hex digits
  kC,    ///< a C array, as xxd -i writes it (written only)
};

/// How the bits of the stream stand in each byte of a file.
enum class BitOrder {
  kMsbFirst,  ///< the first bit in the most significant bit
  kLsbFirst,  ///< bit-swapped, as PROM files usually are
};

/// "rbt", "bit", ... "c".
const char* FormatName(FileFormat format);
/// "rawbits (.rbt)", "Intel MCS-86 (.mcs)" and the like.
const char* FormatDescription(FileFormat format);
/// The format of that name; nullopt for another.
std::optional<FileFormat> FormatNamed(std::string_view name);
/// The format that a file name's extension (any case) names: .rbt .bit .bin
/// .mcs .exo .tek .hex .c .h; nullopt for another.
std::optional<FileFormat> FormatOfPath(std::string_view path);
/// The formats a bitstream is read from, for usage and help texts: "rbt,
/// bit, bin, mcs, exo, tek or hex".
std::string InputFormatNames();
/// The formats convert writes: "rbt, bit, bin, mcs, exo, tek, hex or c".
std::string OutputFormatNames();
/// The extensions FormatOfPath knows: ".rbt .bit .bin .mcs .exo .tek .hex
/// .c .h".
std::string FormatExtensions();
/// A PROM file's records: MCS, EXO, TEK or HEX.
bool IsPromFormat(FileFormat format);
/// A file of bytes whose places are bytes and bits: .bit and .bin.
bool IsBinaryFormat(FileFormat format);
/// The bit order a format is written in unless one is named: PROM files
/// bit-swapped, the others not.
BitOrder WrittenOrder(FileFormat format);
/// "msb" or "lsb".
const char* BitOrderName(BitOrder order);
std::optional<BitOrder> BitOrderNamed(std::string_view name);

/// Why detection finds no format in a file.
enum class NoFormat {
  kEmpty,  ///< it holds no byte
  kUtf16,  ///< UTF-16 text, which no reader takes
  kOther,  ///< none of the formats
  /// none by its first block, and no dummy bits in the reach of the search
  /// (kDummyBitsSearchLimit): a file past any bitstream's header, or one
  /// without end
  kPastSearch,
};

/// A file's format as detection finds it, or why it has none.
struct Detected {
  std::optional<FileFormat> format;
  NoFormat none = NoFormat::kOther;  ///< when |format| is nullopt
};

/// The format of the file |reader| reads, which must not have been read
/// yet, from its first block (64 KiB, all of it when shorter): a .bit
/// header; UTF-16 (a byte-order mark FF FE or FE FF, or every second of
/// the first bytes 0), which no stream starts with; a first byte FF (a
/// stream's dummy bits); behind a UTF-8 byte-order mark, records that
/// begin ':', 'S' and a digit, '/' or '%'; bare hex digits among which
/// stands one that is no bit; text that holds a '0' or a '1' and no
/// control character is rawbits. Any other file (UTF-16 too) is rawbits
/// where quendar finds the dummy bits in it (FindDummyBits), looked for
/// through the first |limit| bytes of the file when |read_on| (the reader
/// is then rewound), in the first block otherwise (standard input, which
/// cannot go back).
Detected DetectFileFormat(common::TextReader& reader, bool read_on,
                          uint64_t limit = kDummyBitsSearchLimit);

/// DetectFileFormat() of a file that holds |bytes|.
Detected DetectFormat(std::string_view bytes);

}  // namespace formats

#endif  // FORMATS_BITSTREAM_FILE_H_
