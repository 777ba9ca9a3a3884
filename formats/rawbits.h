#ifndef FORMATS_RAWBITS_H_
#define FORMATS_RAWBITS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/bit_group.h"
#include "common/reader_bytes.h"
#include "common/text_reader.h"
#include "formats/place.h"
#include "xc4000/device.h"

namespace formats {

/// One bit character of a rawbits file: its position (0 is the first of the
/// dummy bits), its value and where its character stands.
struct BitChar {
  uint64_t position = 0;
  int value = 0;
  uint64_t line = 0;    ///< from 1
  uint64_t column = 0;  ///< from 1, carriage returns not counted
  uint64_t offset = 0;  ///< byte offset of the character in the file
  /// In a binary file: the bit of byte |offset| that holds it (0 the least
  /// significant), and no line or column; -1 in a text file.
  int file_bit = -1;
};

/// Where |bit| stands in |file|.
inline Place PlaceOf(const std::string& file, const BitChar& bit) {
  if (bit.file_bit >= 0) return ByteBit(file, bit.offset, bit.file_bit);
  return {file, bit.line, bit.column};
}

/// Writes a rawbits file: the |head| lines (a line that holds eight 1
/// characters in a row is left out, a reader would take it for the dummy
/// bits), then the first |bits| bits of |stream| (the first in the most
/// significant bit of byte 0): |first_line| of them on the first line,
/// then |line_bits| a line. CR LF line ends.
void WriteRawbits(const std::vector<std::string>& head,
                  const std::vector<uint8_t>& stream, uint64_t bits,
                  uint64_t first_line, uint64_t line_bits, std::string* out);

/// Where the dummy bits of a rawbits file stand: the line and column of
/// their first character, and the offset of each of the eight.
struct DummyRun {
  uint64_t line = 0;
  uint64_t column = 0;
  uint64_t offsets[xc4000::kDummyBits] = {};
};

/// quendar passes over the characters behind the dummy bits (the preamble
/// 0010 where the header is whole) and reads its length count from the
/// next bits on.
constexpr int kSkippedBehindDummyBits = 4;

/// How far decset reads in search of the dummy bits: no bitstream's header
/// comes near 64 MiB (it is a few lines), and an input without end (a
/// device such as /dev/zero) would be read for ever.
constexpr uint64_t kDummyBitsSearchLimit = uint64_t{64} << 20;
/// No limit to the search: quendar reads to the end, as DOS did.
constexpr uint64_t kNoSearchLimit = ~uint64_t{0};

/// How a search for the dummy bits ended.
enum class DummySearch {
  kFound,   ///< the reader stands right behind them
  kAbsent,  ///< the data ended first
  kGaveUp,  ///< more than the limit's bytes came without them
};

/// Reads up to and through the first run of eight '1' characters, the
/// dummy bits (any other character, a line end too, breaks a run), and
/// stops right behind it: within the first |limit| bytes of what is left,
/// or it gives up at the byte past them. |run|, when given, learns where
/// the run stands; the reader must then count places
/// (common::CountPlaces) from its start.
DummySearch FindDummyBits(common::TextReader& reader, uint64_t limit,
                          DummyRun* run = nullptr);

/// The bit characters of a rawbits file, numbered as talven and quendar
/// number them: from the dummy bits, every later '0' or '1'. The reader
/// gives the line and column of each.
class RawbitsPositions {
 public:
  /// |reader| must not have been read yet.
  explicit RawbitsPositions(common::TextReader& reader) : reader_(reader) {
    common::CountPlaces(reader_);
  }

  /// Passes over the text before the dummy bits, |limit| bytes of it at
  /// most (FindDummyBits() above).
  DummySearch FindDummyBits(uint64_t limit = kDummyBitsSearchLimit);
  /// Every remaining bit, the dummy bits first, into |sink|. For a group
  /// of eight plain bit characters ahead (as one number, the first in the
  /// low byte), the sink's Skippable(group) tells how many of the next bits
  /// it need not see one by one; when that covers the group it goes to
  /// Skip(8), and every other bit to Add(bit). Fast where a sink looks at
  /// few bits.
  template <typename Sink>
  void ReadAll(Sink& sink) {
    BitChar bit;
    while (pending_dummy_ < xc4000::kDummyBits && Next(&bit)) {
      last_ = {bit.line, bit.column};
      sink.Add(bit);
    }
    // The place of the last bit passed over is marked only: the reader
    // works it out if it is the last one.
    bool marked = false;
    for (;;) {
      const std::string_view run = reader_.PeekPlain();
      if (run.empty()) break;
      const uint64_t start = reader_.offset();
      const char* p = run.data();
      const char* const end = p + run.size();
      while (p != end) {
        uint64_t group;
        if (end - p >= 8 && common::LoadBitGroup(p, &group) &&
            sink.Skippable(group) >= 8) {
          sink.Skip(8);
          next_position_ += 8;
          p += 8;
          reader_.Mark(start + static_cast<uint64_t>(p - 1 - run.data()));
          marked = true;
          continue;
        }
        if (Step(*p, start + static_cast<uint64_t>(p - run.data()), &bit)) {
          marked = false;
          last_ = {bit.line, bit.column};
          sink.Add(bit);
        }
        ++p;
      }
      reader_.Skip(run.size());
    }
    if (marked) last_ = reader_.MarkedPlace();
  }

  /// The next bit character, the dummy bits first; false at the end.
  bool Next(BitChar* bit) {
    if (pending_dummy_ < xc4000::kDummyBits) {
      bit->position = static_cast<uint64_t>(pending_dummy_);
      bit->value = 1;
      bit->line = dummy_.line;
      bit->column = dummy_.column + static_cast<uint64_t>(pending_dummy_);
      bit->offset = dummy_.offsets[pending_dummy_];
      ++pending_dummy_;
      return true;
    }
    for (;;) {
      const int c = reader_.Getc();
      if (c == common::TextReader::kEof) return false;
      if (Step(static_cast<char>(c), reader_.offset() - 1, bit)) return true;
    }
  }
  /// How many of the kSkippedBehindDummyBits characters behind the dummy
  /// bits (carriage returns dropped) are bit characters.
  int bits_behind_run() const { return bits_behind_run_; }
  /// The line and column of the last bit that ReadAll() read.
  uint64_t last_line() const { return last_.line; }
  uint64_t last_column() const { return last_.column; }

 private:
  // The bit of character |c| at file offset |offset|, when it is one.
  bool Step(char c, uint64_t offset, BitChar* bit) {
    const bool is_bit = c == '0' || c == '1';
    if (behind_run_ < kSkippedBehindDummyBits) {
      ++behind_run_;
      bits_behind_run_ += is_bit;
    }
    if (!is_bit) return false;
    const common::TextReader::TextPlace place = reader_.PlaceOf(offset);
    bit->position = next_position_++;
    bit->value = c - '0';
    bit->line = place.line;
    bit->column = place.column;
    bit->offset = offset;
    return true;
  }

  common::TextReader& reader_;
  DummyRun dummy_;
  int pending_dummy_ = xc4000::kDummyBits;
  uint64_t next_position_ = xc4000::kDummyBits;
  // Characters seen behind the dummy bits, up to kSkippedBehindDummyBits.
  int behind_run_ = 0;
  int bits_behind_run_ = 0;
  common::TextReader::TextPlace last_;
};

}  // namespace formats

#endif  // FORMATS_RAWBITS_H_
