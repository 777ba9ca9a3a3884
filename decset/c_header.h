#ifndef DECSET_C_HEADER_H_
#define DECSET_C_HEADER_H_

// The table for C firmware as a C header: one template with named slots,
// filled in with the connections' bytes and masks, for C89 and every later
// C and C++.

#include <cstddef>
#include <string>
#include <string_view>

#include "decset/firmware_table.h"

namespace decset {

/// |bytes| as a C string literal, quotes included, that reads the same
/// bytes whatever they are and whether C or C++ reads it: a byte outside
/// printable ASCII, '"' and '\' as a three-digit octal escape, '?' as "\?"
/// (no trigraph).
std::string CStringLiteral(const std::string& bytes);

/// The longest signal name a C header holds: the longest string literal
/// that every C89 compiler takes (C99 compilers take 4095 bytes).
constexpr size_t kCLongestString = 509;

/// The C header of |table|, for C89 and every later C and C++. Its include
/// guard holds the device and a hash of the connections. Throws a Problem
/// for a table with no record block and, at its line, for a signal name
/// longer than kCLongestString.
std::string CHeader(const FirmwareTable& table);

/// True when |head|, a file's first block, is a header that CHeader()
/// wrote: the device macro it defines stands in it.
bool IsCHeader(std::string_view head);

}  // namespace decset

#endif  // DECSET_C_HEADER_H_
