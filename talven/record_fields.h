#ifndef TALVEN_RECORD_FIELDS_H_
#define TALVEN_RECORD_FIELDS_H_

#include <cstdint>
#include <string>

namespace talven {

/// " Input file format error !  \n ": a record the program cannot place.
extern const char kFormatError[];

/// Row number of a CLB word such as R3C12 or C12R3: the number behind the
/// first 'R'. Throws the format error for a missing 'R', a row of 0 or one
/// outside 1..|grid|, judged on the number as read.
int32_t row(const std::string& clb, int grid);

/// Column number, behind the first 'C'; as row().
int32_t col(const std::string& clb, int grid);

/// Edge code of "T", "R", "B", "L": 0 to 3. Throws for any other word.
int GetEdge(const std::string& edge);

/// Driver code of "IO1", "IO2", "LOG": 0 to 2. Throws for any other word.
int GetIo(const std::string& io);

}  // namespace talven

#endif  // TALVEN_RECORD_FIELDS_H_
