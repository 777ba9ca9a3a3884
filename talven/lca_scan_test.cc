/*
 * Feeds short LCA texts held in memory to the device search, the net search and the name lookup,
 * and checks the results, the table rows and the console text. The net tests fill a DecoderTable
 * through SearchDecoder() and then hand that same table to Getline(), so the lookups depend on the
 * rows checked before them. Console output is collected by a FakeConsole and compared with its
 * blanks and line ends.
 */
#include "talven/lca_scan.h"

#include <gtest/gtest.h>

#include "tests/support/fake_console.h"

namespace talven {
namespace {

int DeviceOf(const std::string& text) {
  auto reader = common::TextReader::FromString(text);
  return SearchDeviceType(*reader);
}

// Lines count from 1. The word Design and the number must stand in the same line; a Design line
// without a known number does not end the search, so a later line within the range can still
// decide.
TEST(SearchDeviceTypeTest, LooksAtLines2To7Only) {
  struct Case {
    const char* text;
    int device;
  } cases[] = {
      {"LCA\nDesign x 4003\n", 1},
      {"LCA\nDesign x 4005\n", 2},
      {"LCA\r\nDesign 4005PC84\r\n", 2},
      {"Design 4003\nnothing\n", 0},              // line 1 only
      {"1\n2\n3\n4\n5\n6\n7\nDesign 4003\n", 0},  // line 8
      {"1\n2\n3\n4\n5\n6\nDesign 4003\n", 1},     // line 7
      {"1\n2\nDesign\n4\nDesign 4005\n", 2},      // no number goes on
      {"1\nDesign 4003 4005\n", 2},               // 4005 tested second
      {"1\nDesign 4005 4003\n", 2},
      {"1\nDesign\n4003\n", 0},  // split over lines
      {"1\ndesign 4003\n", 0},   // case-sensitive
      {"1\nDesign 4003", 1},     // no line end
      {"", 0},
      {"1\nDesign 4002\nDesign 4003\n", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceOf(c.text), c.device) << c.text;
}

// The search leaves the reader just behind the line that decided. A caller who wants the file from
// its start must open it again, as Run() does before SearchDecoder().
TEST(SearchDeviceTypeTest, StopsAtTheFirstDeviceLine) {
  auto reader = common::TextReader::FromString("1\nDesign 4003\nnext line\n");
  EXPECT_EQ(SearchDeviceType(*reader), 1);
  std::string line;
  reader->ReadLine(&line);
  EXPECT_EQ(line, "next line\n");
}

// No blank is put before the line end, so |rest| must bring its own: "q DEC.x.O1" gives no row,
// while "q DEC.x.O1 " gives one.
std::string Net(const std::string& name, const std::string& rest) {
  return "Addnet " + name + " " + rest + "\n";
}

TEST(SearchDecoderTest, SelectsFastDecoderNetLines) {
  // Names are cut from left to right: in A/B_C/D the underscore ends the scan before the second
  // slash is reached, which gives B and not D. Where a line holds two DEC. words the first one
  // sets the decoder line, so O4 before O1 gives 4.
  std::string lca = "header\n" +
                    Net("CORE/SEL_LO", "CLB_A1.X DEC.T3.O3 PAD1.I") +  // SEL 3
                    Net("TOP/MID/ABC", "DEC.B1.O1 x DEC.B1.O1 y") +    // ABC 1
                    Net("DATA_7", "P DEC.L2.O2 ") +                    // DATA 2
                    Net("A/B_C/D", "q DEC.x.O4 DEC.y.O1 ") +           // B 4
                    Net("ENDMARK", "q DEC.x.O1") +             // mark ends line
                    Net("NODEC", "q DEX.x.O1 ") +              // no " DEC."
                    "addnet low q DEC.x.O1 \n" +               // lower case
                    "Addnet\ttab q DEC.x.O1 \n" +              // tab
                    "Addnet  two q DEC.x.O1 \n" +              // empty name
                    Net("SEL", "q DEC.R4.O4 end") +            // repeat, 4
                    Net("LAST", "q DEC.x.O2 ").substr(0, 23);  // no line end
  auto reader = common::TextReader::FromString(lca);
  DecoderTable table;
  testing_support::FakeConsole console;
  ASSERT_EQ(SearchDecoder(*reader, &table, console), 0);

  // LAST loses its line end through the cut to 23 characters and gives no row, whereas
  // SearchDeviceType() accepts such a line. ASSERT is needed because the loop below indexes the
  // arrays of six by the table's size.
  ASSERT_EQ(table.size(), 6u);
  const char* names[] = {"SEL", "ABC", "DATA", "B", "", "SEL"};
  const int lines[] = {3, 1, 2, 4, 1, 4};
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].decodername, names[i]) << i;
    EXPECT_EQ(table[i].decline, lines[i]) << i;
  }
  // A net's text ends in a line end and one blank, which is why the lines after the first begin
  // with two blanks.
  EXPECT_EQ(console.out(),
            " NetName = SEL     Line = 3 \n"
            "  NetName = ABC     Line = 1 \n"
            "  NetName = DATA     Line = 2 \n"
            "  NetName = B     Line = 4 \n"
            "  NetName =      Line = 1 \n"
            "  NetName = SEL     Line = 4 \n"
            "  There are 6 fast decoder net in this LCA file. \n");

  EXPECT_EQ(Getline("SEL", table), 4);  // the later row wins
  EXPECT_EQ(Getline("ABC", table), 1);
  EXPECT_EQ(Getline("abc", table), 0);
  // Rows hold the cut name, so a full path or a name with its underscore part finds nothing.
  EXPECT_EQ(Getline("TOP/MID/ABC", table), 0);
  EXPECT_EQ(Getline("DATA_7", table), 0);
}

TEST(SearchDecoderTest, NoNetsGiveTheCountLineAlone) {
  auto reader = common::TextReader::FromString("LCA\nDesign 4003\n");
  DecoderTable table;
  testing_support::FakeConsole console;
  EXPECT_EQ(SearchDecoder(*reader, &table, console), -1);
  EXPECT_EQ(console.out(),
            " There are 0 fast decoder net in this LCA file. \n");
}

TEST(SearchDecoderTest, LongNamesAndManyNetsAreKeptWhole) {
  std::string lca;
  std::string long_name(200, 'n');
  lca += Net("a/" + long_name, "q DEC.x.O2 ");
  for (int i = 0; i < 1000; ++i) {
    lca += Net("NET" + std::to_string(i), "q DEC.x.O1 ");
  }
  // The name scan ends at column 240 even without a blank.
  // (a line of exactly 249 characters, its line end read as the next line).
  lca += "Addnet " + std::string(234, 'z') + " DEC.O1 \n";
  auto reader = common::TextReader::FromString(lca);
  DecoderTable table;
  testing_support::FakeConsole console;
  ASSERT_EQ(SearchDecoder(*reader, &table, console), 0);
  // One long name, 1000 numbered nets and the line of z make 1002.
  ASSERT_EQ(table.size(), 1002u);
  EXPECT_EQ(table[0].decodername, long_name);
  // The name starts at column 7, counted from 0, and the scan stops before column 240, so 240 - 7
  // = 233 of the 234 letters are kept.
  EXPECT_EQ(table.back().decodername, std::string(233, 'z'));
  EXPECT_EQ(Getline("NET999", table), 1);
}

}  // namespace
}  // namespace talven
