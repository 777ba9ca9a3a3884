// decset's readers on any bytes: the .ebp reader, the settings file
// reader, the structure check over the bit characters of a rawbits file,
// and set's one-pass copy. Either reader may refuse the input with a
// FormatError; nothing else may happen, the check's counts must add up, the
// settings written of a table must read back as written, and the copy must
// hold every byte of the input, only the patched bit characters changed.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/reader_bytes.h"
#include "common/text_reader.h"
#include "decset/patched_copy.h"
#include "decset/scan.h"
#include "decset/settings.h"
#include "decset/settings_file.h"
#include "decset/structure.h"
#include "formats/ebp_reader.h"
#include "formats/format_descriptor.h"
#include "formats/place.h"
#include "formats/rawbits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto reader = common::TextReader::FromString(text, 1 + size % 13);
    const formats::EbpTable table = formats::ReadEbp(*reader, "f.ebp");
    for (const formats::EbpEntry& entry : table.entries) {
      if (entry.bit0.position() > 0xffff * 8 + 7) std::abort();
      if (xc4000::CodeOf(entry.driver) < 0 ||
          xc4000::CodeOf(entry.driver) > 2) {
        std::abort();
      }
    }
    // Its settings, a pair each from the input's size, read back as the
    // lines written: one a signal, its pair's word.
    std::vector<decset::SettingLine> lines;
    std::map<std::string, std::string> written;
    for (size_t i = 0; i < table.entries.size(); ++i) {
      const formats::EbpEntry& entry = table.entries[i];
      const xc4000::Pair pair{static_cast<int>((size + i) & 1),
                              static_cast<int>((size + i) >> 1 & 1)};
      lines.push_back({&entry, true, pair});
      written.emplace(entry.signal, decset::SettingWord(entry.driver, pair));
    }
    std::ostringstream out;
    decset::WriteSettingsFile("f.ebp", {"heading"}, lines, out);
    std::map<std::string, std::string> read;
    auto back = common::TextReader::FromString(out.str(), 1 + size % 5);
    decset::ReadSettingsFile(
        *back, "f.settings", [&](const decset::Assignment& assignment) {
          if (!read.emplace(assignment.signal, assignment.setting).second) {
            std::abort();
          }
        });
    if (read != written) std::abort();
  } catch (const formats::FormatError&) {
  }

  // The settings reader takes any bytes, or refuses them at a line.
  try {
    auto settings = common::TextReader::FromString(text, 1 + size % 9);
    uint64_t line = 0;
    decset::ReadSettingsFile(
        *settings, "f.settings", [&](const decset::Assignment& assignment) {
          if (assignment.place.line <= line || assignment.signal.empty() ||
              assignment.setting.empty() ||
              assignment.setting.find('=') != std::string::npos) {
            std::abort();
          }
          line = assignment.place.line;
        });
  } catch (const formats::FormatError& error) {
    // Only UTF-16 text is refused as a whole, as a bitstream of it is.
    if (error.place().line == 0 && error.text() != formats::kUtf16Text) {
      std::abort();
    }
  }

  auto reader = common::TextReader::FromString(text);
  formats::RawbitsPositions bits(*reader);
  if (bits.FindDummyBits() != formats::DummySearch::kFound) return 0;
  decset::StructureCheck check("f.rbt", nullptr);
  formats::BitChar bit;
  decset::Place last{"f.rbt"};
  uint64_t count = 0;
  while (bits.Next(&bit)) {
    if (bit.position != count++) std::abort();
    if (text[bit.offset] != '0' + bit.value) std::abort();
    check.Add(bit);
    last.line = bit.line;
    last.column = bit.column;
  }
  const decset::Structure s = check.Finish(last);
  if (s.bits != count) std::abort();
  if (s.ok() && s.bits < s.layout->total()) std::abort();

  // The bulk read, which passes over groups of bits, finds the same.
  auto again = common::TextReader::FromString(text, 1 + size % 7);
  formats::RawbitsPositions bulk(*again);
  if (bulk.FindDummyBits() != formats::DummySearch::kFound) std::abort();
  decset::StructureCheck bulk_check("f.rbt", nullptr);
  bulk.ReadAll(bulk_check);
  const decset::Structure b = bulk_check.Finish(
      decset::Place{"f.rbt", bulk.last_line(), bulk.last_column()});
  if (b.bits != s.bits || b.fault != s.fault || b.layout != s.layout ||
      b.fault_place.line != s.fault_place.line ||
      b.fault_place.column != s.fault_place.column) {
    std::abort();
  }

  // Set's copy: a few positions past the dummy bits, from the input's size,
  // each flipped where the scan meets it.
  std::vector<uint64_t> wanted;
  for (uint64_t p = 8 + size % 31; p < s.bits && wanted.size() < 6;
       p += 1 + size % 53) {
    wanted.push_back(p);
  }
  auto third = common::TextReader::FromString(text, 8 + size % 11);
  std::string copied;
  decset::PatchedCopy copy(
      [&](const char* data, size_t n) { copied.append(data, n); });
  common::CopyTo(*third, &copy);
  std::vector<size_t> patched;
  std::vector<formats::BitChar> found;
  decset::ScanRawbits(*third, "f.rbt", nullptr, wanted, &found,
                      [&](const formats::BitChar& bit) {
                        patched.push_back(bit.offset);
                        copy.Patch(bit.offset, bit.value ? '0' : '1');
                      });
  common::FinishCopy(*third);
  if (!copy.whole() || copied.size() != text.size()) std::abort();
  if (patched.size() != wanted.size()) std::abort();
  for (size_t i = 0, next = 0; i < text.size(); ++i) {
    const bool flipped = next < patched.size() && patched[next] == i;
    if (flipped) {
      ++next;
      if (copied[i] != (text[i] == '0' ? '1' : '0')) std::abort();
    } else if (copied[i] != text[i]) {
      std::abort();
    }
  }
  return 0;
}
