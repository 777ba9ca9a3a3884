/*
 * Passes each block of the input on to the writer with the patched characters put in, and records
 * in flags whatever keeps the copy from being whole.
 */
#include "decset/patched_copy.h"

namespace decset {

void PatchedCopy::Patch(uint64_t offset, char c) {
  if (offset < copied_) stale_ = true;
  patches_[offset] = c;
}

void PatchedCopy::Bytes(uint64_t start, std::string_view bytes) {
  if (start != copied_) gap_ = true;
  copied_ = start + bytes.size();
  // |copied_| is already the block's end, so the patches that count lie in [start, copied_): with
  // four bytes from 4, a patch at 5 changes block_[1].
  auto p = patches_.lower_bound(start);
  if (p == patches_.end() || p->first >= copied_) {
    write_(bytes.data(), bytes.size());  // a block without a change
    return;
  }
  block_.assign(bytes.begin(), bytes.end());
  for (; p != patches_.end() && p->first < copied_; ++p) {
    char& c = block_[p->first - start];
    if (c != '0' && c != '1') misplaced_ = true;
    c = p->second;
    ++applied_;
  }
  write_(block_.data(), block_.size());
}

}  // namespace decset
