#ifndef TALVEN_TOKEN_PEEK_H_
#define TALVEN_TOKEN_PEEK_H_

#include <cstddef>
#include <string_view>

#include "common/text_reader.h"

namespace talven {

/// The next |count| tokens, as ReadToken() would read them, as views into
/// the reader's block, when they lie there plainly (no stop of the reader
/// before the last), each with whitespace behind it, so that nothing beyond
/// the block decides them. Nothing is consumed; returns how many
/// characters Skip() must pass to consume them, or 0 when ReadToken() must
/// be used. The views live until the next read.
size_t PeekTokens(common::TextReader& fpi, std::string_view* tokens, int count);

}  // namespace talven

#endif  // TALVEN_TOKEN_PEEK_H_
