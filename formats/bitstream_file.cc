#include "formats/bitstream_file.h"

#include "common/file_name.h"
#include "common/reader_bytes.h"
#include "formats/format_descriptor.h"
#include "formats/rawbits.h"

namespace formats {

namespace {

// The names of the formats |chosen| picks, "a, b or c".
template <typename Chosen>
std::string NameList(Chosen chosen) {
  std::vector<const char*> names;
  for (const FormatDescriptor& d : FormatDescriptors()) {
    if (chosen(d)) names.push_back(d.name);
  }
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

}  // namespace

const char* FormatName(FileFormat format) { return DescriptorOf(format).name; }

const char* FormatDescription(FileFormat format) {
  return DescriptorOf(format).description;
}

std::optional<FileFormat> FormatNamed(std::string_view name) {
  for (const FormatDescriptor& d : FormatDescriptors()) {
    if (name == d.name) return d.format;
  }
  return std::nullopt;
}

std::optional<FileFormat> FormatOfPath(std::string_view path) {
  const std::string extension = common::LowerExtensionOf(path);
  if (extension.empty()) return std::nullopt;
  for (const FormatDescriptor& d : FormatDescriptors()) {
    for (const char* known : d.extensions) {
      if (known != nullptr && extension == known) return d.format;
    }
  }
  return std::nullopt;
}

std::string InputFormatNames() {
  return NameList([](const FormatDescriptor& d) { return d.readable; });
}

std::string OutputFormatNames() {
  return NameList([](const FormatDescriptor&) { return true; });
}

std::string FormatExtensions() {
  std::string list;
  for (const FormatDescriptor& d : FormatDescriptors()) {
    for (const char* extension : d.extensions) {
      if (extension == nullptr) continue;
      if (!list.empty()) list += ' ';
      list += '.';
      list += extension;
    }
  }
  return list;
}

bool IsPromFormat(FileFormat format) {
  return DescriptorOf(format).kind == FormatKind::kProm;
}

bool IsBinaryFormat(FileFormat format) {
  return DescriptorOf(format).kind == FormatKind::kBinary;
}

BitOrder WrittenOrder(FileFormat format) {
  return DescriptorOf(format).usual_order;
}

const char* BitOrderName(BitOrder order) {
  return order == BitOrder::kMsbFirst ? "msb" : "lsb";
}

std::optional<BitOrder> BitOrderNamed(std::string_view name) {
  if (name == "msb") return BitOrder::kMsbFirst;
  if (name == "lsb") return BitOrder::kLsbFirst;
  return std::nullopt;
}

Detected DetectFileFormat(common::TextReader& reader, bool read_on,
                          uint64_t limit) {
  const std::string_view head = common::PeekRaw(reader);
  if (head.empty()) return {std::nullopt, NoFormat::kEmpty};
  const FileHead look(head);
  // In the descriptors' order of detection. UTF-16 text is none of the
  // formats but those known by magic bytes.
  for (const FormatDescriptor* d : DetectionOrder()) {
    if (look.utf16 && !d->detected_in_utf16) continue;
    if (d->detect(look)) return {d->format};
  }
  // What is left quendar reads as rawbits all the same, passing over
  // whatever stands before the dummy bits: a control character, a header
  // longer than a block. So it is rawbits where they stand in it.
  DummySearch search;
  if (read_on) {
    search = FindDummyBits(reader, limit);
    reader.Rewind();
  } else {
    search = FindDummyBits(*common::TextReader::FromString(head), limit);
  }
  if (search == DummySearch::kFound) return {FileFormat::kRbt};
  if (look.utf16) return {std::nullopt, NoFormat::kUtf16};
  if (search == DummySearch::kGaveUp)
    return {std::nullopt, NoFormat::kPastSearch};
  return {std::nullopt, NoFormat::kOther};
}

Detected DetectFormat(std::string_view bytes) {
  return DetectFileFormat(*common::TextReader::FromString(bytes), true);
}

}  // namespace formats
