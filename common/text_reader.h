#ifndef COMMON_TEXT_READER_H_
#define COMMON_TEXT_READER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_source.h"
#include "common/place_counter.h"

namespace common {

class CopySink;

/// A DOS text-mode input stream: every carriage return is dropped, a Ctrl-Z
/// (0x1a) ends the data, and the end-of-file condition is set by the read
/// that runs into the end, as the C library's text streams do.
class TextReader {
 public:
  static constexpr int kEof = -1;
  /// The limit of a line read, the terminator of a C buffer included.
  static constexpr size_t kLineLimit = 250;
  /// The longest line of a file read a line at a time that has no limit of
  /// its own (an .ebp table, a settings file): 1 MiB. A longer one is no
  /// such file's, and is not read on.
  static constexpr size_t kLongestLine = size_t{1} << 20;
  /// "a line of more than 1 MiB": the refusal of a longer line.
  static std::string LongLineText();
  /// Whether |c| stands in a line as it is read back: no line end, no
  /// carriage return (dropped) and no Ctrl-Z (the end of the data).
  static bool KeptInLine(char c) {
    return c != '\n' && c != '\r' && c != static_cast<char>(kCtrlZ);
  }

  /// Opens |path| for reading only; nullptr when it cannot be opened or is
  /// a directory, with the system's reason in |error| when it is given.
  static std::unique_ptr<TextReader> Open(const std::string& path,
                                          int* error = nullptr);
  /// Reads standard input, in binary, under the name |name|.
  static std::unique_ptr<TextReader> StandardInput(const std::string& name);
  /// A stream over |text|, for tests; |block| bytes a read (0: as a file is
  /// read), so that a test can put block ends anywhere.
  static std::unique_ptr<TextReader> FromString(std::string_view text,
                                                size_t block = 0);
  /// A stream over |text|, which it keeps: a file made in memory.
  static std::unique_ptr<TextReader> Holding(std::string text);

  explicit TextReader(std::unique_ptr<ByteSource> source);
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  /// The next character, or kEof (which sets the condition).
  int Getc() {
    for (;;) {
      if (pos_ == end_ && !Refill()) {
        eof_ = true;
        return kEof;
      }
      unsigned char c = *pos_++;
      if (c == '\r') continue;
      if (c == kCtrlZ) {
        Stop();
        eof_ = true;
        return kEof;
      }
      return c;
    }
  }

  bool eof() const { return eof_; }

  /// fgets: up to limit - 1 characters, through the line end if it comes
  /// first. False (and |line| empty) when no character was left.
  bool ReadLine(std::string* line, size_t limit = kLineLimit);

  /// A line of a text that ReadTextLine() reads.
  struct TextLine {
    std::string text;         ///< without its line end
    uint64_t number = 0;      ///< from 1
    bool cut = false;         ///< the limit came first: the line goes on
    bool behind_end = false;  ///< it stands behind the Ctrl-Z, the data's end
  };
  /// The next line of a text that any editor may have written, whose lines
  /// end at a line feed, a carriage return and a line feed, or a carriage
  /// return alone (as old Mac text has it): a carriage return ends a line
  /// where the next character that is no carriage return or blank is no
  /// line feed, and each return before that character ends one more (so
  /// CR LF and CR CR LF are one line end, CR CR two). The blanks between a
  /// return and the line behind it are part of no line. Up to limit - 1
  /// characters of the line; the rest comes with the next read. The data
  /// end at a Ctrl-Z; the text behind it comes too, each of its lines
  /// marked (a Ctrl-Z there is a character like any other), so that a
  /// reader can refuse what stands there rather than lose it. False past
  /// the file's end. Not for a reader that also reads in other ways.
  bool ReadTextLine(TextLine* line, size_t limit);

  /// fscanf "%s": skips whitespace, reads one token of any length and leaves
  /// the character behind it unread. False, with |token| unchanged, when no
  /// token is left. A token that runs up to the very end sets the condition.
  /// Of a token longer than |limit| characters, limit + 1 are read and the
  /// rest left unread: the caller sees that it is too long, and a token
  /// without end (a file of no whitespace) takes no more memory.
  bool ReadToken(std::string* token, size_t limit = SIZE_MAX);
  /// Whether ReadToken() takes |c| (a character or kEof) for whitespace.
  static bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\f'); }

  /// Back to the start of the file, condition cleared. Throws the read
  /// failure when the file cannot go back (a pipe).
  void Rewind();

  /// Where the next character stands in the file, in bytes from its start,
  /// carriage returns counted: a character Getc() returns stood at
  /// offset() - 1, read just after it.
  uint64_t offset() const {
    return block_start_ + static_cast<uint64_t>(pos_ - buffer_.data());
  }

  /// The characters ahead, as many as the current block holds up to the
  /// next carriage return or Ctrl-Z; carriage returns at the position are
  /// dropped first and an empty block is filled. Empty at the end of the
  /// data. For readers that take runs of plain characters at once: Skip(n)
  /// then consumes n of them. The view lives until the next read.
  std::string_view PeekPlain() {
    if (pos_ < plain_end_) {
      return std::string_view(reinterpret_cast<const char*>(pos_),
                              static_cast<size_t>(plain_end_ - pos_));
    }
    return PeekNextPlain();
  }
  void Skip(size_t n) { pos_ += n; }
  /// The characters ahead in the current block, up to the next Ctrl-Z;
  /// carriage returns at the position are dropped first and an empty block
  /// is filled. Empty at the end of the data. Unlike PeekPlain(), nothing
  /// is looked for in it but the Ctrl-Z, once a block: the reader's own
  /// stops (IsStop()) may stand further on, so it is for readers that take
  /// only characters they know, Skip() what they took and peek again.
  /// A stop stands behind the view, so a loop over known characters needs
  /// no test for its end.
  std::string_view PeekAhead() {
    const unsigned char* p = pos_;
    while (*p == '\r') ++p;  // the sentinel stops this
    pos_ = p;
    if (p < ctrl_z_) {
      return std::string_view(reinterpret_cast<const char*>(pos_),
                              static_cast<size_t>(ctrl_z_ - pos_));
    }
    return PeekNextAhead();
  }
  /// Whether |c| is one the reader does not hand on as it stands: a
  /// carriage return (dropped) or a Ctrl-Z (the end of the data).
  static bool IsStop(int c) { return c == '\r' || c == kCtrlZ; }
  /// The character that Getc() gives from |at| on, |at| lying in the view
  /// that PeekAhead() or PeekPlain() handed out last, or at its end: so
  /// that a reader can tell whether what it took goes on behind a stop.
  /// kEof when the block ends first, or the data does.
  int PeekAt(const char* at) const {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(at);
    while (*p == '\r') ++p;  // the sentinel stops this
    if (p == end_ || *p == kCtrlZ) return kEof;
    return *p;
  }

  using TextPlace = common::TextPlace;
  /// Where the character at file offset |offset| stands. It must lie in the
  /// block being read, at or behind every offset asked or marked before.
  TextPlace PlaceOf(uint64_t offset) { return places_.PlaceOf(offset); }
  /// Marks the character at |offset| (as for PlaceOf) so that MarkedPlace()
  /// can tell where it stands later, when its block may be gone: the place
  /// is worked out only if it is asked for or the block goes. Cheap.
  void Mark(uint64_t offset) { places_.Mark(offset); }
  TextPlace MarkedPlace() { return places_.MarkedPlace(); }

 private:
  // The ways into the file's bytes and places that a few readers take
  // (common/reader_bytes.h).
  friend void CountPlaces(TextReader& reader);
  friend void CopyTo(TextReader& reader, CopySink* sink);
  friend void FinishCopy(TextReader& reader);
  friend std::string_view PeekRaw(TextReader& reader);
  friend bool ReadRaw(TextReader& reader, std::string* bytes, size_t limit);
  void FinishCopy();
  std::string_view PeekRaw();
  bool ReadRaw(std::string* bytes, size_t limit);

  static constexpr unsigned char kCtrlZ = 0x1a;

  // The next block of the file into the buffer; false at its end.
  bool Refill();
  // PeekPlain() where the last run ends: the stops behind it are found.
  std::string_view PeekNextPlain();
  // PeekAhead() at the block's end or its Ctrl-Z.
  std::string_view PeekNextAhead();
  // The next Ctrl-Z at or behind pos_, looked for once in a block.
  void FindCtrlZ();
  // A Ctrl-Z was met: nothing is read any more until a rewind.
  void Stop();
  // ReadTextLine() at the carriage return that ended a line's text: it is
  // read with the returns and blanks behind it that belong to its line end.
  void ReadLineEndAtReturn();
  // The buffer holds no block: pos_ and end_ at its start, before the
  // sentinel.
  void Empty();

  std::unique_ptr<ByteSource> source_;
  uint64_t block_start_ = 0;  // file offset of the block's first byte
  // The block, with a Ctrl-Z behind its last byte: the scanning loops stop
  // there without testing for the block's end at every byte.
  std::vector<unsigned char> buffer_;
  const unsigned char* pos_ = nullptr;
  const unsigned char* end_ = nullptr;
  const unsigned char* plain_end_ = nullptr;  // the next CR or Ctrl-Z
  const unsigned char* ctrl_z_ = nullptr;     // the next Ctrl-Z
  bool eof_ = false;
  bool stopped_ = false;  // a Ctrl-Z was met: nothing more until a rewind
  bool count_places_ = false;
  uint64_t text_line_ = 1;   // ReadTextLine(): the number of the next line
  bool behind_end_ = false;  // ReadTextLine(): a Ctrl-Z was read
  PlaceCounter places_;
  CopySink* copy_ = nullptr;  // gets each block before the next replaces it
};

}  // namespace common

#endif  // COMMON_TEXT_READER_H_
