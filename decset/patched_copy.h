#ifndef DECSET_PATCHED_COPY_H_
#define DECSET_PATCHED_COPY_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/reader_bytes.h"
#include "common/text_reader.h"

namespace decset {

/// The copy that set writes, made as the input is read: every byte as it
/// stands, the bit characters of the changed connections replaced, each
/// where the scan met it. It tells whether it holds the whole input and
/// every change, so that nothing is committed on a partial copy.
class PatchedCopy : public common::CopySink {
 public:
  /// Each block of the copy goes to |write| in order.
  explicit PatchedCopy(std::function<void(const char*, size_t)> write)
      : write_(std::move(write)) {}

  /// The character at file offset |offset| becomes |c|; the offset must
  /// still lie ahead of what was copied.
  void Patch(uint64_t offset, char c);

  void Bytes(uint64_t start, std::string_view bytes) override;

  /// Every byte once and in order, and every patch applied on a bit
  /// character ('0' or '1').
  bool whole() const {
    return !gap_ && !stale_ && !misplaced_ && applied_ == patches_.size();
  }
  /// The bytes copied.
  uint64_t copied() const { return copied_; }

 private:
  std::function<void(const char*, size_t)> write_;
  std::map<uint64_t, char> patches_;
  std::string block_;
  uint64_t copied_ = 0;
  size_t applied_ = 0;
  bool gap_ = false;
  bool stale_ = false;
  bool misplaced_ = false;
};

}  // namespace decset

#endif  // DECSET_PATCHED_COPY_H_
