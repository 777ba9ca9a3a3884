#ifndef DECSET_WORDS_H_
#define DECSET_WORDS_H_

// How decset's messages and its help lay out their words.

#include <cstddef>
#include <string>
#include <vector>

namespace decset {

/// "a, b or c" of |items|, with |conjunction| ("or", "and") before the
/// last; the one item alone, or empty.
std::string Listed(const std::vector<std::string>& items,
                   const std::string& conjunction);

/// |head|, then |text| from column |column| (from 0) on, broken at blanks
/// into lines of at most |width| characters, the later lines indented as
/// far, each with its line end; a word longer than a line stands alone on
/// one. A head that reaches the column gets one blank before the text.
std::string Columned(const std::string& head, const std::string& text,
                     size_t column, size_t width);

}  // namespace decset

#endif  // DECSET_WORDS_H_
