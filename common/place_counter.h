#ifndef COMMON_PLACE_COUNTER_H_
#define COMMON_PLACE_COUNTER_H_

#include <cstdint>

namespace common {

/// The line and column of a character: both from 1, carriage returns not
/// counted in the column.
struct TextPlace {
  uint64_t line = 0;
  uint64_t column = 0;
};

/// Tells where the characters of a file stand, block by block as a text
/// reader reads them: each line feed starts a line, a carriage return takes
/// no column. Only what is asked for is counted, a block's whole lines at
/// once.
class PlaceCounter {
 public:
  /// |block| is where the reader keeps each block of the file; the block
  /// that follows the last one counted starts at file offset |start|.
  void Start(const unsigned char* block, uint64_t start) {
    block_ = counted_ = block;
    block_start_ = start;
  }
  /// Back to the file's first character.
  void Reset(const unsigned char* block) {
    Start(block, 0);
    counted_place_ = TextPlace{1, 0};
    marked_ = false;
  }
  /// The block ends at |end| and is about to go: its lines are counted, and
  /// a marked place worked out, while its bytes are there.
  void Finish(const unsigned char* end) {
    if (marked_) ResolveMark();
    CountTo(end);
  }

  /// Where the character at file offset |offset| stands. It must lie in the
  /// current block, at or behind every offset asked or marked before.
  TextPlace PlaceOf(uint64_t offset);
  /// Marks the character at |offset| (as for PlaceOf) so that MarkedPlace()
  /// can tell where it stands later, when its block may be gone: the place
  /// is worked out only if it is asked for or the block goes. Cheap.
  void Mark(uint64_t offset) {
    mark_ = offset;
    marked_ = true;
  }
  TextPlace MarkedPlace() {
    if (marked_) ResolveMark();
    return mark_place_;
  }

 private:
  // Counts the characters of the block before |to|, from where the last
  // count stopped.
  void CountTo(const unsigned char* to);
  void ResolveMark() {
    marked_ = false;
    mark_place_ = PlaceOf(mark_);
  }

  const unsigned char* block_ = nullptr;
  uint64_t block_start_ = 0;  // file offset of the block's first byte
  // Counted up to |counted_| in the block: the place of the character
  // before it.
  const unsigned char* counted_ = nullptr;
  TextPlace counted_place_{1, 0};
  uint64_t mark_ = 0;
  bool marked_ = false;  // a mark whose place is not worked out yet
  TextPlace mark_place_;
};

}  // namespace common

#endif  // COMMON_PLACE_COUNTER_H_
