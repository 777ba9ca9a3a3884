#ifndef COMMON_FORMAT_H_
#define COMMON_FORMAT_H_

#include <string>

namespace common {

/// printf into a string of any length.
std::string Format(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}  // namespace common

#endif  // COMMON_FORMAT_H_
