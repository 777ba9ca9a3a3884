#include "talven/token_peek.h"

namespace talven {

namespace {

// How the peek sees each byte: whitespace as ReadToken() takes it, the
// reader's own stops, and the rest, which make up tokens.
enum ByteClass : unsigned char { kToken, kSpace, kStop };

struct ClassTable {
  ByteClass of[256];
  ClassTable() {
    using common::TextReader;
    for (int c = 0; c < 256; ++c) {
      of[c] = TextReader::IsSpace(c)  ? kSpace
              : TextReader::IsStop(c) ? kStop
                                      : kToken;
    }
  }
  ByteClass operator[](char c) const {
    return of[static_cast<unsigned char>(c)];
  }
};

const ClassTable kClasses;

}  // namespace

size_t PeekTokens(common::TextReader& fpi, std::string_view* tokens,
                  int count) {
  const std::string_view ahead = fpi.PeekAhead();
  const char* const begin = ahead.data();
  const char* const end = begin + ahead.size();
  const char* p = begin;
  for (int i = 0; i < count; ++i) {
    while (p != end && kClasses[*p] == kSpace) ++p;
    const char* start = p;
    while (p != end && kClasses[*p] == kToken) ++p;
    // A stop or the block's end before a token is left to ReadToken().
    if (p == start || p == end) return 0;
    tokens[i] = std::string_view(start, static_cast<size_t>(p - start));
    // Whitespace must follow, behind the stops that are dropped (a
    // record's line end); a token that goes on behind one, or meets the
    // end of the block or the data, is ReadToken()'s.
    if (kClasses[*p] == kStop && !common::TextReader::IsSpace(fpi.PeekAt(p))) {
      return 0;
    }
  }
  return static_cast<size_t>(p - begin);
}

}  // namespace talven
