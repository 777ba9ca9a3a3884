#include "decset/scan.h"

#include "decset/problem.h"

namespace decset {

std::unique_ptr<common::TextReader> OpenInput(const std::string& file) {
  auto reader = common::TextReader::Open(file);
  if (reader == nullptr) throw Problem(Place{file}, "cannot open this file");
  return reader;
}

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
  size_t next = 0;
  BitChar bit;
  Place last{rbt};
  while (bits.Next(&bit)) {
    last.line = bit.line;
    last.column = bit.column;
    check.Add(bit);
    while (next < wanted.size() && wanted[next] <= bit.position) {
      if (wanted[next] == bit.position) (*found)[next] = bit;
      ++next;
    }
  }
  return check.Finish(last);
}

}  // namespace decset
