#include "common/failure.h"

#include <utility>

namespace common {

Failure::Failure(std::string console_text, int status)
    : std::runtime_error(console_text),
      text_(std::move(console_text)),
      status_(status) {}

}  // namespace common
