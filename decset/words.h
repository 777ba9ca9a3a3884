#ifndef DECSET_WORDS_H_
#define DECSET_WORDS_H_

// How decset's messages and its help lay out their words.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace decset {

/// "a, b or c" of |items|, with |conjunction| ("or", "and") before the
/// last; the one item alone, or empty.
std::string Listed(const std::vector<std::string>& items,
                   const std::string& conjunction);

/// "1 frame", "3 frames": |n| with the word for one or for more.
std::string Counted(uint64_t n, const std::string& one,
                    const std::string& more);

/// A file as a heading names it: "standard input" for "-".
std::string HeadingName(const std::string& file);

/// |text| broken at blanks into lines no wider than |room| as |width|
/// measures a line; a word wider than a line is cut where it must, between
/// two characters of its UTF-8.
std::vector<std::string> Wrapped(
    const std::string& text, double room,
    const std::function<double(const std::string&)>& width);

/// |head|, then |text| from column |column| (from 0) on, broken at blanks
/// into lines of at most |width| characters (Wrapped), the later lines
/// indented as far, each with its line end. A head that reaches the column gets
/// one blank before the text.
std::string Columned(const std::string& head, const std::string& text,
                     size_t column, size_t width);

/// Of |names|, the one nearest to |typed| (by the edits, a letter added,
/// left out, changed or two swapped, that turn one into the other), where
/// it is near enough to be a typing slip; empty otherwise.
std::string Nearest(const std::string& typed,
                    const std::vector<std::string>& names);

}  // namespace decset

#endif  // DECSET_WORDS_H_
