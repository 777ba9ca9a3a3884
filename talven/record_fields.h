#ifndef TALVEN_RECORD_FIELDS_H_
#define TALVEN_RECORD_FIELDS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace talven {

/// " Input file format error !  \n ": a record the program cannot place.
extern const char kFormatError[];

/// Row number of a CLB word such as R3C12 or C12R3: the number behind the
/// first 'R'. Throws the format error for a missing 'R', a row of 0 or one
/// outside 1..|grid|, judged on the number as read.
int32_t row(std::string_view clb, int grid);

/// Column number, behind the first 'C'; as row().
int32_t col(std::string_view clb, int grid);

/// Edge code of "T", "R", "B", "L": 0 to 3. Throws for any other word.
int GetEdge(std::string_view edge);

/// Driver code of "IO1", "IO2", "LOG": 0 to 2. Throws for any other word.
int GetIo(std::string_view io);

}  // namespace talven

#endif  // TALVEN_RECORD_FIELDS_H_
