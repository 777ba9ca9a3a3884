#include "decset/scan.h"

#include <algorithm>

#include "decset/problem.h"

namespace decset {

std::unique_ptr<common::TextReader> OpenInput(const std::string& file) {
  auto reader = common::TextReader::Open(file);
  if (reader == nullptr) throw Problem(Place{file}, "cannot open this file");
  return reader;
}

namespace {

// The structure check, and the bits at the wanted positions.
class ScanSink {
 public:
  ScanSink(StructureCheck& check, const std::vector<uint64_t>& wanted,
           std::vector<BitChar>* found)
      : check_(check), wanted_(wanted), found_(*found) {}

  uint64_t Skippable(uint64_t group) const {
    const uint64_t position = check_.bits();
    const uint64_t n = check_.Skippable(group);
    if (next_ == wanted_.size()) return n;
    return std::min(n, wanted_[next_] - position);
  }
  void Skip(uint64_t n) { check_.Skip(n); }
  void Add(const BitChar& bit) {
    check_.Add(bit);
    if (next_ < wanted_.size() && wanted_[next_] == bit.position) {
      found_[next_++] = bit;
    }
  }

 private:
  StructureCheck& check_;
  const std::vector<uint64_t>& wanted_;
  std::vector<BitChar>& found_;
  size_t next_ = 0;
};

}  // namespace

Structure ScanRawbits(const std::string& rbt, const Layout* device,
                      const std::vector<uint64_t>& wanted,
                      std::vector<BitChar>* found) {
  auto reader = OpenInput(rbt);
  RawbitsPositions bits(*reader);
  if (!bits.FindDummyBits()) {
    throw Problem(Place{rbt}, "no dummy bits (eight 1 characters in a row)");
  }
  StructureCheck check(rbt, device);
  found->assign(wanted.size(), BitChar());
  for (BitChar& bit : *found) bit.position = kNotFound;
  ScanSink sink(check, wanted, found);
  bits.ReadAll(sink);
  return check.Finish(Place{rbt, bits.last_line(), bits.last_column()});
}

}  // namespace decset
