/*
 * Parses the text of a decoder table into record blocks, each a pair of DB lines, and throws a
 * FormatError at the first line it cannot place. Next() reads on until a bit0 line and its bit1
 * line are complete; a LineParser made for each line checks the DB syntax and puts that line's
 * number into its errors. The device and the last label outlive a call, so a label covers the
 * blocks behind it until another comes. ReadEbp() calls Next() until the file ends.
 */
#include "formats/ebp_reader.h"

#include <cctype>
#include <string_view>

#include "formats/ebp_tokens.h"
#include "formats/place.h"
#include "xc4000/decoder_bits.h"

namespace formats {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The words of |text|, split at blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

class LineParser {
 public:
  LineParser(const std::string& file, uint64_t line) : place_{file, line, 0} {}

  [[noreturn]] void Fail(const std::string& text) const {
    throw FormatError(place_, text);
  }

  // A MASM hex literal such as 0f6H or 16H: a digit first, then hex digits
  // and the letter H.
  int Literal(std::string_view text) const {
    text = Trim(text);
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        (text.back() != 'H' && text.back() != 'h')) {
      Fail("not a hex literal: '" + std::string(text) + "'");
    }
    uint32_t value = 0;
    for (char c : text.substr(0, text.size() - 1)) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) {
        Fail("not a hex literal: '" + std::string(text) + "'");
      }
      value = value * 16 +
              static_cast<uint32_t>(
                  std::isdigit(static_cast<unsigned char>(c))
                      ? c - '0'
                      : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
      // Tested at each digit, so value is at most 0ffH before the next multiplication and cannot
      // overflow, however long the literal is. 0f6H runs through 0, 15 and 246.
      if (value > 0xff) Fail("literal " + std::string(text) + " is above 0ffH");
    }
    return static_cast<int>(value);
  }

  // "DB h, l, t ; comment": the three bytes, and the comment after the ';'.
  EbpBit DbLine(std::string_view text, std::string_view* comment) const {
    text = Trim(text);
    if (!StartsWith(text, "DB") || text.size() < 3 || !IsBlank(text[2])) {
      Fail("not a DB line of a record block");
    }
    text.remove_prefix(2);
    size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos)
      Fail("a DB line without its comment");
    *comment = Trim(text.substr(semicolon + 1));
    // The comment is cut off first, so a comma in a signal's name is not counted among the values.
    std::string_view values = text.substr(0, semicolon);
    EbpBit bit;
    int* fields[] = {&bit.high, &bit.low, &bit.third};
    for (int i = 0; i < 3; ++i) {
      size_t comma = values.find(',');
      // The first two values need a comma behind them and the third must have none, so two values
      // fail just as four do.
      if ((i < 2) != (comma != std::string_view::npos)) {
        Fail("a DB line of a record block holds three values");
      }
      *fields[i] = Literal(values.substr(0, comma));
      values = i < 2 ? values.substr(comma + 1) : std::string_view();
    }
    // The third byte holds two fields: the bit's offset, 0 to 7, in the low nibble and the driver
    // in the high one. High 1, low 2 and offset 3 make the position (1 * 256 + 2) * 8 + 3 = 2067.
    if ((bit.third & 0x0f) > 7) {
      Fail("bit offset " + std::to_string(bit.third & 0x0f) + " is above 7");
    }
    if (!xc4000::DriverOfNibble(bit.third)) {
      Fail("unknown driver nibble " + std::to_string(bit.third >> 4));
    }
    bit.line = place_.line;
    return bit;
  }

 private:
  Place place_;
};

}  // namespace

EbpReader::EbpReader(common::TextReader& reader, const std::string& file)
    : reader_(reader), file_(file) {}

bool EbpReader::Next(EbpEntry* entry) {
  constexpr std::string_view kDevice = kEbpDeviceHead;
  bool open = false;  // a bit0 line that waits for its bit1 line
  // A signal's name may be of any length, but not a line without end.
  constexpr size_t kLongestLine = common::TextReader::kLongestLine;
  // ReadLine stores one character less than its limit, so a line of kLongestLine characters still
  // fits with its newline; a longer one comes back without a newline and is refused below.
  while (reader_.ReadLine(&text_, kLongestLine + 2)) {
    ++number_;
    LineParser parser(file_, number_);
    if (text_.size() > kLongestLine && text_.back() != '\n') {
      parser.Fail(common::TextReader::LongLineText());
    }
    std::string_view line = Trim(text_);
    // Tested before comments are skipped, since the head itself begins with a semicolon, and on
    // the untrimmed text, so an indented line does not name the device.
    if (StartsWith(text_, kDevice)) {
      std::vector<std::string_view> words =
          Words(std::string_view(text_).substr(kDevice.size()));
      // A member with decoder tables, named as talven names it.
      const xc4000::Device* device =
          words.size() == 2 ? xc4000::FindDevice(std::string(words[0]))
                            : nullptr;
      if (device == nullptr || !device->has_decoder_tables() ||
          words[0] != device->name || words[1] != "chip") {
        parser.Fail("not a device line");
      }
      device_ = std::string(words[0]);
      continue;
    }
    // Once a bit0 line is read, blank lines and comments are no longer skipped: one that stands
    // before the bit1 line is an error.
    if (open) {
      if (!StartsWith(line, "DB"))
        parser.Fail("a bit0 line without its bit1 line");
      std::string_view comment;
      entry->bit1 = parser.DbLine(line, &comment);
      if (comment != "bit1") parser.Fail("a bit0 line without its bit1 line");
      if (xc4000::DriverOfNibble(entry->bit1.third) != entry->driver) {
        parser.Fail("bit0 and bit1 name different drivers");
      }
      return true;
    }
    if (line.empty() || line[0] == ';') continue;
    std::vector<std::string_view> words = Words(line);
    if (words.size() == 3 && words[1] == "label" && words[2] == "byte") {
      label_ = std::string(words[0]);
      continue;
    }
    std::string_view comment;
    *entry = EbpEntry();
    entry->bit0 = parser.DbLine(line, &comment);
    constexpr std::string_view kBit0 = kEbpSignalBefore;
    constexpr std::string_view kSignal = kEbpSignalAfter;
    // The length test refuses an empty name and keeps the subtraction below from wrapping. Both
    // fixed parts have 8 characters, so the 17 of "bit0 of A Signal." leave a name of 1.
    if (!StartsWith(comment, kBit0) ||
        comment.size() <= kBit0.size() + kSignal.size() ||
        comment.substr(comment.size() - kSignal.size()) != kSignal) {
      parser.Fail("a DB line that is no bit0 line of a record block");
    }
    entry->signal = std::string(comment.substr(
        kBit0.size(), comment.size() - kBit0.size() - kSignal.size()));
    entry->label = label_;
    // DbLine has already refused a nibble without a driver, so the optional holds a value.
    entry->driver = *xc4000::DriverOfNibble(entry->bit0.third);
    open = true;
  }
  if (open) {
    throw FormatError(Place{file_, number_, 0},
                      "a bit0 line without its bit1 line");
  }
  // Checked only at the end, so blocks may have been returned by then with device() still empty.
  if (device_.empty()) {
    throw FormatError(
        Place{file_, 0, 0},
        "no device line (" + std::string(kEbpDeviceHead) + "XC400n chip)");
  }
  return false;
}

EbpTable ReadEbp(common::TextReader& reader, const std::string& file) {
  EbpReader blocks(reader, file);
  EbpTable table;
  // Moved from in each round, which does no harm because Next() assigns a fresh EbpEntry before it
  // fills in a block.
  EbpEntry entry;
  while (blocks.Next(&entry)) table.entries.push_back(std::move(entry));
  table.device = blocks.device();
  return table;
}

}  // namespace formats
