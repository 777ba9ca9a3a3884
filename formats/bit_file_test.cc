/*
 * Checks the .bit reader and writer against a file assembled by hand. The first test reads it,
 * compares the fields and the stream, and writes it back to the same bytes; the second feeds in
 * damaged variants and compares the whole message, byte position included.
 */
#include "formats/bit_file.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/place.h"

namespace formats {
namespace {

// A .bit file laid out by hand: the 13 bytes, then a to d, then e.
std::string Field(char key, const std::string& text) {
  const size_t size = text.size() + 1;
  // The closing NUL is appended as a char; within a string literal it would be lost.
  return std::string(1, key) + static_cast<char>(size >> 8) +
         static_cast<char>(size & 0xff) + text + '\0';
}

const std::string kMagic("\x00\x09\x0f\xf0\x0f\xf0\x0f\xf0\x0f\xf0\x00\x00\x01",
                         13);
const std::string kStream("\xff\x20\x0d\x2d\x8f", 5);
// Must stay below kMagic and kStream, since globals of one source file are initialized in the
// order they are defined.
const std::string kFile = kMagic + Field('a', "board.ncd") +
                          Field('b', "4005pc84") + Field('c', "1998/02/11") +
                          Field('d', "10:04:33") +
                          std::string("e\x00\x00\x00\x05", 5) + kStream;

TEST(BitFileTest, ReadsTheFieldsAndFindsTheStream) {
  const BitFile bit = ReadBitFile(kFile, "x.bit");
  EXPECT_EQ(bit.header.design, "board.ncd");
  EXPECT_EQ(bit.header.part, "4005pc84");
  EXPECT_EQ(bit.header.date, "1998/02/11");
  EXPECT_EQ(bit.header.time, "10:04:33");
  EXPECT_EQ(kFile.substr(bit.stream_offset, bit.stream_size), kStream);
  // Written again, the same bytes.
  EXPECT_EQ(BitFileBytes(bit.header, kStream), kFile);
}

TEST(BitFileTest, BrokenHeadersAreNamedByTheirByte) {
  // Offset of the key byte e: the stream and the 5 bytes of key and count are taken off the end,
  // 74 - 5 - 5 = 64.
  const size_t e_at = kFile.size() - kStream.size() - 5;
  const std::pair<std::string, std::string> cases[] = {
      {kFile.substr(0, 13),
       "x.bit: byte 13: .bit header cut short: no field e"},
      {kFile.substr(0, 15), "x.bit: byte 13: .bit field a cut short"},
      {kFile.substr(0, 20), "x.bit: byte 13: .bit field a cut short"},
      {kFile.substr(0, e_at + 3),
       "x.bit: byte " + std::to_string(e_at) + ": .bit field e cut short"},
      {kFile.substr(0, kFile.size() - 1),
       "x.bit: byte " + std::to_string(e_at) +
           ": .bit field e counts 5 bytes, the file holds 4 behind it"},
      {kMagic + "z", "x.bit: byte 13: unknown .bit field key 0x7a"},
      {"\x00\x09", "x.bit: byte 0: no .bit header"},
  };
  for (const auto& [bytes, message] : cases) {
    try {
      ReadBitFile(bytes, "x.bit");
      // Reached only when ReadBitFile accepts the broken bytes.
      ADD_FAILURE() << message;
    } catch (const FormatError& error) {
      EXPECT_EQ(Located(error.place(), error.what()), message);
    }
  }
}

}  // namespace
}  // namespace formats
