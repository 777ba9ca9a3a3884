#ifndef FORMATS_BITSTREAM_FILE_H_
#define FORMATS_BITSTREAM_FILE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// The format of a file from its first bytes (up to its first 64 KiB, all
/// of it when shorter): a .bit header; a first byte FF (a stream's dummy
/// bits); records that begin ':', 'S' and a digit, '/' or '%'; bare hex
/// digits among which stands one that is no bit; else text that holds a
/// '0' or a '1' is rawbits. nullopt when it is none of these; an empty
/// file is none.
std::optional<FileFormat> DetectFormat(std::string_view head);

}  // namespace formats

#endif  // FORMATS_BITSTREAM_FILE_H_
