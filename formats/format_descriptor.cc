/*
 * Holds a table with one entry per file format: its names, its bit order and the functions that
 * detect, read and write it or renew its checksums. FileHead scans a file's first bytes once and
 * keeps the facts that the detect functions test. DetectionOrder() sorts the detectable entries,
 * because more than one test can hold for the same file. The small read and write wrappers give
 * functions of differing signatures the one shape the table needs, and a null pointer marks an
 * operation that an entry does not offer.
 */
#include "formats/format_descriptor.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "formats/bit_file.h"
#include "formats/byte_order_mark.h"
#include "formats/c_array.h"
#include "formats/hex_digits.h"
#include "formats/image_file.h"
#include "formats/intel_hex.h"
#include "formats/motorola_srecord.h"
#include "formats/tektronix_hex.h"

namespace formats {

namespace {

// A vertical tab is not among them, so FileHead counts it as a control character.
bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The text's first character (its mark), and whether a digit follows it.
char Mark(const FileHead& head) {
  return head.marked.empty() ? '\0' : head.marked[0];
}
bool DigitBehindMark(const FileHead& head) {
  return head.marked.size() > 1 &&
         std::isdigit(static_cast<unsigned char>(head.marked[1])) != 0;
}

void ReadBit(ImageFile* file, const std::string& name, bool) {
  const std::string_view all = file->bytes;
  const BitFile bit = ReadBitFile(all, name);
  file->bit_header = bit.header;
  file->stream_offset = bit.stream_offset;
  // The arithmetic is unsigned and relies on ReadBitFile() giving a stream that ends within the
  // bytes. Of 100 bytes with a stream of 60 at offset 30, 10 lie behind it.
  file->bytes_behind_stream = all.size() - bit.stream_offset - bit.stream_size;
  file->image.assign(all.begin() + bit.stream_offset,
                     all.begin() + bit.stream_offset + bit.stream_size);
}

void ReadBin(ImageFile* file, const std::string&, bool) {
  file->image.assign(file->bytes.begin(), file->bytes.end());
}

// A PROM file's records, their data the image.
template <PromImage (*Read)(std::string_view, const std::string&, bool)>
void ReadProm(ImageFile* file, const std::string& name, bool places) {
  file->prom = Read(file->bytes, name, places);
  // Moved, not copied: from here on the data is to be taken from image, no longer from prom.data.
  file->image = std::move(file->prom.data);
}

std::string WriteBit(const std::vector<uint8_t>& stream,
                     const ImageNames& names) {
  return BitFileBytes(
      names.bit_header,
      std::string_view(reinterpret_cast<const char*>(stream.data()),
                       stream.size()));
}

std::string WriteBin(const std::vector<uint8_t>& stream, const ImageNames&) {
  return std::string(stream.begin(), stream.end());
}

// A PROM file that names nothing besides its stream.
template <void (*Write)(const std::vector<uint8_t>&, std::string*)>
std::string WriteProm(const std::vector<uint8_t>& stream, const ImageNames&) {
  std::string out;
  Write(stream, &out);
  return out;
}

std::string WriteExo(const std::vector<uint8_t>& stream,
                     const ImageNames& names) {
  std::string out;
  WriteSrecords(stream, names.s0_header, &out);
  return out;
}

std::string WriteC(const std::vector<uint8_t>& stream,
                   const ImageNames& names) {
  std::string out;
  WriteCArray(stream, names.c_name, &out);
  return out;
}

// In the order of FileFormat, which DescriptorOf() indexes by.
constexpr FormatDescriptor kDescriptors[] = {
    {FileFormat::kRbt,
     "rbt",
     {"rbt", nullptr},
     "rawbits (.rbt)",
     FormatKind::kRawbits,
     BitOrder::kMsbFirst,
     true,
     [](const FileHead& head) { return head.bit_char && !head.control; },
     7,
     false,
     nullptr,
     nullptr,
     nullptr},
    {FileFormat::kBit,
     "bit",
     {"bit", nullptr},
     ".bit",
     FormatKind::kBinary,
     BitOrder::kMsbFirst,
     true,
     [](const FileHead& head) { return HasBitFileMagic(head.bytes); },
     1,
     true,
     ReadBit,
     WriteBit,
     nullptr},
    // A stream's dummy bits are its first byte.
    {FileFormat::kBin,
     "bin",
     {"bin", nullptr},
     "binary (.bin)",
     FormatKind::kBinary,
     BitOrder::kMsbFirst,
     true,
     [](const FileHead& head) {
       // Needs a head of at least one byte, since indexing an empty view is undefined.
       return static_cast<unsigned char>(head.bytes[0]) == 0xff;
     },
     2,
     false,
     ReadBin,
     WriteBin,
     nullptr},
    {FileFormat::kMcs,
     "mcs",
     {"mcs", nullptr},
     "Intel MCS-86 (.mcs)",
     FormatKind::kProm,
     BitOrder::kLsbFirst,
     true,
     [](const FileHead& head) { return Mark(head) == ':'; },
     3,
     false,
     ReadProm<ReadIntelHex>,
     WriteProm<WriteIntelHex>,
     RenewIntelHexChecksum},
    {FileFormat::kExo,
     "exo",
     {"exo", nullptr},
     "Motorola EXORmacs (.exo)",
     FormatKind::kProm,
     BitOrder::kLsbFirst,
     true,
     [](const FileHead& head) {
       return Mark(head) == 'S' && DigitBehindMark(head);
     },
     4,
     false,
     ReadProm<ReadSrecords>,
     WriteExo,
     RenewSrecordChecksum},
    {FileFormat::kTek,
     "tek",
     {"tek", nullptr},
     "Tektronix hex (.tek)",
     FormatKind::kProm,
     BitOrder::kLsbFirst,
     true,
     [](const FileHead& head) {
       return Mark(head) == '/' || Mark(head) == '%';
     },
     5,
     false,
     ReadProm<ReadTektronixHex>,
     WriteProm<WriteTektronixHex>,
     RenewTektronixChecksums},
    // Bare hex: digits among which stands one that is no bit.
    {FileFormat::kHex,
     "hex",
     {"hex", nullptr},
     "bare hex digits (.hex)",
     FormatKind::kProm,
     BitOrder::kLsbFirst,
     true,
     [](const FileHead& head) { return head.hex_only && head.other_digit; },
     6,
     false,
     ReadProm<ReadHexDigits>,
     WriteProm<WriteHexDigits>,
     nullptr},
    {FileFormat::kC,
     "c",
     {"c", "h"},
     "C array",
     FormatKind::kCArray,
     BitOrder::kMsbFirst,
     false,
     nullptr,
     0,
     false,
     nullptr,
     WriteC,
     nullptr},
};

// Evaluated by the compiler, so an entry in the wrong place stops the build instead of making
// DescriptorOf() return another format's functions.
constexpr bool InFormatOrder() {
  for (size_t i = 0; i < std::size(kDescriptors); ++i) {
    if (static_cast<size_t>(kDescriptors[i].format) != i) return false;
  }
  return true;
}
static_assert(InFormatOrder(), "the descriptors stand in FileFormat's order");

// Whether |head| is UTF-16 text. No stream starts so: its dummy bits make
// the first byte FF, and the preamble 0010 behind them the second 0x2_
// (0x_4 bit-swapped), never FE or 0; a .bit file's magic bytes are looked
// for before.
bool LooksUtf16(std::string_view head) {
  // The mark alone decides, whatever follows it, so FF FE before plain ASCII gives true as well.
  if (head.substr(0, 2) == "\xff\xfe" || head.substr(0, 2) == "\xfe\xff") {
    return true;
  }
  // Rounded down to an even count so that only whole pairs are judged: 9 bytes give 8, and a
  // single byte gives 0.
  const size_t look = std::min<size_t>(head.size(), 128) & ~size_t{1};
  if (look == 0) return false;
  bool zero[2] = {true, true};  // every even, every odd byte 0
  for (size_t i = 0; i < look; ++i) {
    if (head[i] != '\0') zero[i % 2] = false;
  }
  // ASCII text in UTF-16 has its zeros in one half of the pairs only. The bytes '1' and 0 leave
  // zero[0] false and zero[1] true, so the result is true; nothing but zeros leaves both true, and
  // the result is false.
  return zero[0] != zero[1];
}

}  // namespace

FileHead::FileHead(std::string_view head)
    : bytes(head), utf16(LooksUtf16(head)) {
  // The text up to a Ctrl-Z, which ends it, behind a UTF-8 byte-order mark.
  const std::string_view past_mark = PastUtf8Bom(head);
  const std::string_view text = past_mark.substr(0, past_mark.find('\x1a'));
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  marked = text.substr(first);
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Bits are hex digits too, so they are tested first. "FF04" sets bit_char and other_digit, and
    // both the hex and the rawbits test hold; the lower detect_order, 6 against 7, puts hex first.
    // "1100" sets no other_digit and is left to rawbits.
    if (c == '0' || c == '1') {
      bit_char = true;
    } else if (std::isxdigit(c) != 0) {
      other_digit = true;
    } else if (!IsBlank(c)) {
      hex_only = false;
      // One such character makes the rawbits test fail even where bits were seen; bytes from 0x80
      // up do not count as control characters.
      if (c < 0x20 || c == 0x7f) control = true;
    }
  }
}

const std::vector<FormatDescriptor>& FormatDescriptors() {
  static const std::vector<FormatDescriptor> all(std::begin(kDescriptors),
                                                 std::end(kDescriptors));
  return all;
}

const FormatDescriptor& DescriptorOf(FileFormat format) {
  // Not range-checked: the format must be one of FileFormat's values, whose number is the entry's
  // index.
  return kDescriptors[static_cast<size_t>(format)];
}

const std::vector<const FormatDescriptor*>& DetectionOrder() {
  static const std::vector<const FormatDescriptor*> order = [] {
    std::vector<const FormatDescriptor*> found;
    for (const FormatDescriptor& d : kDescriptors) {
      // An entry without a detect function, such as the C array's, stays out of the order, and its
      // detect_order is not used.
      if (d.detect != nullptr) found.push_back(&d);
    }
    // The numbers give .bit, .bin, MCS, EXO, TEK, hex and then rawbits; entries of equal number
    // would keep their table order. The pointers lead into kDescriptors, not into the copy that
    // FormatDescriptors() returns.
    std::stable_sort(found.begin(), found.end(),
                     [](const FormatDescriptor* a, const FormatDescriptor* b) {
                       return a->detect_order < b->detect_order;
                     });
    return found;
  }();
  return order;
}

}  // namespace formats
