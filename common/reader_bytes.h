#ifndef COMMON_READER_BYTES_H_
#define COMMON_READER_BYTES_H_

// What a few readers take of a TextReader besides its text: the file's
// bytes as they stand, carriage returns and Ctrl-Z included (a format's
// detection, an image read whole, set's copy of the file), and the places
// of its characters (the rawbits reader). Each is asked before the first
// read.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_reader.h"

namespace common {

/// Receives the file's bytes as they stand, carriage returns and Ctrl-Z
/// included, each block once the reads have passed all of it.
class CopySink {
 public:
  virtual ~CopySink() = default;
  /// |bytes| stood in the file from offset |start| on.
  virtual void Bytes(uint64_t start, std::string_view bytes) = 0;
};

/// Counts lines from now on, so that PlaceOf() can tell where a character
/// stands.
inline void CountPlaces(TextReader& reader) { reader.count_places_ = true; }

/// Every byte read from now on also goes to |sink|, in order, each once.
/// A reader that copies does not rewind.
inline void CopyTo(TextReader& reader, CopySink* sink) { reader.copy_ = sink; }
/// Ends the copy: the block being read and the rest of the file behind it
/// go to the sink, what follows a Ctrl-Z too. Nothing is read after.
inline void FinishCopy(TextReader& reader) { reader.FinishCopy(); }

/// The bytes of the file's first block as they stand, for a look at what
/// the file is. Nothing is consumed. Empty for an empty file.
inline std::string_view PeekRaw(TextReader& reader) { return reader.PeekRaw(); }
/// Appends every byte not read yet, as it stands, up to the file's end;
/// nothing is read after. False, with the bytes up to the block that would
/// pass it appended, as soon as |bytes| would hold more than |limit|: an
/// endless input (a pipe, a device) ends there too.
inline bool ReadRaw(TextReader& reader, std::string* bytes, size_t limit) {
  return reader.ReadRaw(bytes, limit);
}

}  // namespace common

#endif  // COMMON_READER_BYTES_H_
