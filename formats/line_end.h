#ifndef FORMATS_LINE_END_H_
#define FORMATS_LINE_END_H_

#include <string>

namespace formats {

/// Ends a line of a written text file: CR LF, as DOS text has it, on every
/// system.
inline void AppendLineEnd(std::string* out) { out->append("\r\n", 2); }

}  // namespace formats

#endif  // FORMATS_LINE_END_H_
