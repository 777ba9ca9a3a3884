/*
 * Reads a bitstream once, feeding its bits both to a structure check and to a search for the
 * wanted positions. ScanBitstream() picks the text or the image path; each marks all wanted
 * positions as not found, looks for the dummy bits, and hands ReadAll() a ScanSink that joins the
 * check and the search. The check is finished only after ReadAll(), when the place of the last bit
 * is known. Without dummy bits the result is a Structure that holds just a fault.
 */
#include "decset/scan.h"

#include <algorithm>
#include <string>

#include "decset/input_limits.h"
#include "decset/problem.h"
#include "formats/image_bits.h"
#include "xc4000/device.h"

namespace decset {

bool FindDummyBits(formats::RawbitsPositions& bits, const std::string& rbt) {
  switch (bits.FindDummyBits()) {
    case formats::DummySearch::kFound:
      return true;
    case formats::DummySearch::kAbsent:
      return false;
    case formats::DummySearch::kGaveUp:
      break;
  }
  // Giving up is kept apart from absence: returning false here would report missing dummy bits for
  // text that was not searched to its end.
  throw PastLimit(rbt, Limit::kDummyBitsSearch);
}

Structure NoDummyBits(const std::string& rbt, bool text) {
  Structure s;
  s.fault = text ? "no dummy bits (eight 1 characters in a row)"
                 : "no dummy bits (eight 1 bits in a row)";
  s.fault_place = {rbt, 0, 0};
  return s;
}

namespace {

// The structure check, and the bits at the wanted positions.
class ScanSink {
 public:
  // The sink keeps references only, so it must not outlive the scan that builds it; |found| must
  // already have one entry per wanted position.
  ScanSink(StructureCheck& check, const std::vector<uint64_t>& wanted,
           std::vector<formats::BitChar>* found,
           const std::function<void(const formats::BitChar&)>& on_found)
      : check_(check), wanted_(wanted), found_(*found), on_found_(on_found) {}

  // A skip must stop short of the next wanted bit, which has to arrive through Add() to be
  // recorded. With 100 bits checked, 130 wanted next and 64 skippable for the check, the answer is
  // 30.
  uint64_t Skippable(uint64_t group) const {
    const uint64_t position = check_.bits();
    const uint64_t n = check_.Skippable(group);
    if (next_ == wanted_.size()) return n;
    return std::min(n, wanted_[next_] - position);
  }
  void Skip(uint64_t n) { check_.Skip(n); }
  void Add(const formats::BitChar& bit) {
    check_.Add(bit);
    // Only the next wanted position is compared, hence the sorted list without duplicates: with
    // {9, 9} the second 9 would never match and would block every later entry. The callback runs
    // at once, since a copy can be patched only until the block with the character has gone out.
    if (next_ < wanted_.size() && wanted_[next_] == bit.position) {
      found_[next_++] = bit;
      if (on_found_) on_found_(bit);
    }
  }

 private:
  StructureCheck& check_;
  const std::vector<uint64_t>& wanted_;
  std::vector<formats::BitChar>& found_;
  const std::function<void(const formats::BitChar&)>& on_found_;
  size_t next_ = 0;
};

// Every wanted position not found yet.
void NoneFound(const std::vector<uint64_t>& wanted,
               std::vector<formats::BitChar>* found) {
  // Filled before the search for dummy bits, so that an early return still leaves one kNotFound
  // entry per wanted position.
  found->assign(wanted.size(), formats::BitChar());
  for (formats::BitChar& bit : *found) bit.position = kNotFound;
}

Structure ScanImage(
    const formats::ImageFile& image, const std::string& name,
    formats::BitOrder order, const xc4000::Device* device,
    const std::vector<uint64_t>& wanted, std::vector<formats::BitChar>* found,
    const std::function<void(const formats::BitChar&)>& on_found) {
  NoneFound(wanted, found);
  formats::ImageBits bits(image, name, order);
  if (!bits.FindDummyBits()) return NoDummyBits(name, false);
  StructureCheck check(name, device);
  ScanSink sink(check, wanted, found, on_found);
  bits.ReadAll(sink);
  return check.Finish(formats::PlaceOf(name, bits.last()));
}

}  // namespace

Structure ScanRawbits(
    common::TextReader& reader, const std::string& rbt,
    const xc4000::Device* device, const std::vector<uint64_t>& wanted,
    std::vector<formats::BitChar>* found,
    const std::function<void(const formats::BitChar&)>& on_found) {
  NoneFound(wanted, found);
  formats::RawbitsPositions bits(reader);
  if (!FindDummyBits(bits, rbt)) return NoDummyBits(rbt, true);
  StructureCheck check(rbt, device);
  ScanSink sink(check, wanted, found, on_found);
  bits.ReadAll(sink);
  Structure s = check.Finish(Place{rbt, bits.last_line(), bits.last_column()});
  // quendar passes over the four characters behind the dummy bits and reads
  // the 24 bits behind those: a line end among the four shifts its count.
  const int from = xc4000::kDummyBits + bits.bits_behind_run();
  // With two bits behind the run, the field is read from two bits past the dummy bits instead of
  // four. The header must reach the end of that field, and the count is kept only where it differs
  // from the regular one.
  if (bits.bits_behind_run() < 4 &&
      s.header_size >= from + xc4000::kLengthCountBits) {
    const uint32_t count =
        xc4000::HeaderField(s.header, from, xc4000::kLengthCountBits);
    if (count != s.length_count) s.quendar_length_count = count;
  }
  return s;
}

Structure ScanBitstream(
    BitstreamInput& input, const xc4000::Device* device,
    const std::vector<uint64_t>& wanted, std::vector<formats::BitChar>* found,
    const std::function<void(const formats::BitChar&)>& on_found) {
  // An input without a reader must have an image, which is dereferenced unchecked below.
  if (input.reader() != nullptr) {
    return ScanRawbits(*input.reader(), input.name(), device, wanted, found,
                       on_found);
  }
  return ScanImage(*input.image(), input.name(), input.order(), device, wanted,
                   found, on_found);
}

}  // namespace decset
