#include <gtest/gtest.h>

#include "xc4000/decoder_bits.h"

namespace xc4000 {
namespace {

// Every connection of both devices is found again from its own two bits,
// the row of a top or bottom record and the column of a right or left one
// playing no part.
TEST(ConnectionsTest, EveryRecordIsFoundAgain) {
  for (const Device* device : {&kXC4003, &kXC4005}) {
    for (const Driver driver : kDrivers) {
      for (const Edge edge : kEdges) {
        const int nio = CodeOf(driver);
        const int nedge = CodeOf(edge);
        for (int line = 1; line <= 4; ++line) {
          for (int index = 1; index <= device->grid; ++index) {
            const bool by_column = nedge == 0 || nedge == 2;
            const RecordBits bits = ComputeRecordBits(
                *device, by_column ? device->grid - 1 : index - 1,
                by_column ? index - 1 : 3, nedge, nio, line);
            auto found = FindConnection(*device, driver, PositionOf(bits.bit0),
                                        PositionOf(bits.bit1));
            ASSERT_TRUE(found) << device->name << " " << nedge << line << index;
            EXPECT_EQ(found->edge, edge);
            EXPECT_EQ(found->line, line);
            EXPECT_EQ(found->index, index);
          }
        }
      }
    }
  }
}

TEST(ConnectionsTest, WorkedExampleAndPairsThatAreNone) {
  // Row 1, column 1, top edge, IO1, decoder line 3 of an XC4003.
  auto found = FindConnection(kXC4003, Driver::kIo1, 47407, 47408);
  ASSERT_TRUE(found);
  EXPECT_EQ(EdgeLetter(found->edge), 'T');
  EXPECT_EQ(found->line, 3);
  EXPECT_EQ(found->index, 1);
  EXPECT_FALSE(FindConnection(kXC4003, Driver::kIo1, 47408, 47407));  // swapped
  EXPECT_FALSE(FindConnection(kXC4003, Driver::kIo2, 47407, 47408));  // driver
  EXPECT_FALSE(FindConnection(kXC4005, Driver::kIo1, 47407, 47408));  // device
  EXPECT_FALSE(FindConnection(kXC4003, Driver::kIo1, 0, 1));
}

}  // namespace
}  // namespace xc4000
