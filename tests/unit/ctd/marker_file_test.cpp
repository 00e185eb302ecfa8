/*
 * Checks how marker files are read: first where the columns start, then how marks fill the table.
 * FindMarkerColumns turns the name line into 1-based start positions, and ParseMarkerLines uses
 * such a line, at index 1, to cut values out of the data lines. The mark number selects the table
 * row, and marks come in pairs of lines from index 2 on. The helpers build lines with exact
 * positions, so their widths and the expected starts have to be changed together.
 */
#include "ctd/marker_file.h"
#include "support/ctd_cruise_test.h"

namespace vont::test {
namespace {

// Sets each name flush right in a field of 11 characters, so the second name ends at position 22
// and the third at 33. A name longer than 11 is not cut and pushes the later ones to the right.
std::string Names(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += std::string(n.size() < 11 ? 11 - n.size() : 0, ' ') + n;
  return s;
}

// Puts text at a 1-based position of line, widening it with blanks.
void Put(std::string& line, int start, const std::string& text) {
  std::size_t at = std::size_t(start - 1);
  // The line must be widened first, since replace throws when its start lies beyond the end.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

// Values begin a fixed distance from the start of their name, and the distance depends on the
// name. t090C in the second field begins at 18 and its values at 15; depSM there begins at 18 and
// gives 13. With depSM at position 1 the start would be -4, so Press is used if present, at its
// own position 8.
TEST(FindMarkerColumns, StartPositionsFromTheNameLine) {
  struct Case {
    const char* what;
    std::string names;
    std::vector<std::pair<int, int>> starts;  // bottle field -> start (0 or less: not read)
  };
  // The accented letter is a single Latin-1 byte. It is joined as a separate string because a hex
  // escape would otherwise take the digits after it as its own.
  const std::string e = "\xE9";
  const std::vector<Case> cases = {
      {"pressure as depth, t090C, sal00, sigma-e00", Names({"prDM", "t090C", "sal00", "sigma-" + e + "00"}),
       {{5, 2}, {6, 15}, {7, 26}, {8, 36}, {9, 0}, {10, 0}, {11, 0}, {3, 0}, {4, 0}}},
      {"depSM before prDM", Names({"prDM", "depSM"}), {{5, 13}}},
      {"depSM too near the start falls back to Press", "depSM  Press", {{5, 8}}},
      {"Press alone at its own position", Names({"Press", "t090C"}), {{5, 7}, {6, 15}}},
      {"depSM too near the start without Press is not read", "depSM  prDM", {{5, 0}}},
      {"long names at their own positions",
       "TempP90M SalnP ma-th00 TempS90M SalnS ma-th11 Volt#0 Volt#6 SPFluor",
       {{6, 1}, {7, 10}, {8, 16}, {9, 24}, {10, 33}, {11, 39}, {13, 47}, {19, 54}, {20, 61}}},
      {"position names, oxygen, voltages and fluorescence",
       Names({"latitude", "Longitude", "sbeox0ML/L", "v0", "v6", "flSP"}),
       {{3, 3}, {4, 12}, {12, 25}, {13, 36}, {19, 47}, {20, 58}}},
      {"secondary sensors", Names({"t190C", "sal11", "sigma-" + e + "11"}), {{9, 4}, {10, 15}, {11, 25}}},
  };
  for (const auto& c : cases) {
    MarkerColumns cols = FindMarkerColumns(c.names);
    for (const auto& [k, s] : c.starts) {
      // A column not read may have any start below 1, since one too near the line's start can come
      // out negative; the table's 0 stands for all of these.
      if (s == 0) EXPECT_LT(cols.starts[k], 1) << c.what << " field " << k;
      else EXPECT_EQ(cols.starts[k], s) << c.what << " field " << k;
    }
  }
}

class MarkerLines : public ::testing::Test {
 protected:
  RecordingPrompter prompter;
  StringTable table{27, 25};
  std::vector<std::string> lines = {"* marks", Names({"prDM", "t090C", "sal00", "sigma-\xE9" "00"})};

  // Places the four values flush right at 2, 15, 26 and 36, the starts that the name line above
  // yields. Depth and temperature may have up to 8 characters, salinity and sigma up to 7: a
  // longer text makes the unsigned subtraction wrap round to a huge count.
  std::string Data(const std::string& depth, const std::string& temp, const std::string& sal,
                   const std::string& sigma) {
    std::string d;
    Put(d, 2, std::string(8 - depth.size(), ' ') + depth);
    Put(d, 15, std::string(8 - temp.size(), ' ') + temp);
    Put(d, 26, std::string(7 - sal.size(), ' ') + sal);
    Put(d, 36, std::string(7 - sigma.size(), ' ') + sigma);
    return d;
  }
  void Mark(const std::string& markLine, const std::string& data) {
    lines.push_back(markLine);
    lines.push_back(data);
  }
  void Parse() { ParseMarkerLines(lines, static_cast<int>(lines.size()) - 1, table, prompter, "Q:\\X.MRK"); }
};

// The mark number picks the row and is kept as two characters, so mark 7 is stored as " 7" with
// its blank.
TEST_F(MarkerLines, MarkNumberTimeAndValues) {
  Mark("mark number 12, scan 4321 is Jul 05 2007 15:20:10", Data("500.123", "9.8765", "33.4568", "25.6000"));
  Mark("mark number  7, scan 4400 is Jul 05 2007 15:30:10", Data("10.2", "15.9", "33.3", "24.1"));
  Parse();
  EXPECT_EQ(table.Get(12, 1), "12");
  EXPECT_EQ(table.Get(12, 2), "Jul 05 2007 15:20:10");
  EXPECT_EQ(table.Get(12, 5), "500.123");
  EXPECT_EQ(table.Get(12, 6), "9.8765");
  EXPECT_EQ(table.Get(12, 7), "33.4568");
  EXPECT_EQ(table.Get(12, 8), "25.6000");
  EXPECT_EQ(table.Get(12, 9), "");  // no secondary sensors
  EXPECT_EQ(table.Get(7, 1), " 7");
  EXPECT_EQ(table.Get(7, 5), "10.2");
  EXPECT_TRUE(prompter.asked.empty());
}

// File order does not matter, as mark 4 comes first and still lands in row 4. The second mark 2
// has an empty data line, and it replaces the whole row: the depth 200 of the first is gone, not
// kept beside the new time.
TEST_F(MarkerLines, UntrippedBottleLeavesItsRowEmptyAndOrderIsByMarkNumber) {
  Mark("mark number 4, scan 3 is Jul 05 2007 15:24:10", Data("100", "11", "33", "25"));
  Mark("mark number 1, scan 1 is Jul 05 2007 15:20:10", Data("500", "5", "34", "27"));
  Mark("mark number 2, scan 2 is Jul 05 2007 15:22:10", Data("200", "9", "33", "26"));
  Mark("mark number 2, scan 9 is Jul 05 2007 15:29:10", "");  // a later mark 2 replaces the first
  Parse();
  EXPECT_EQ(table.Get(1, 5), "500");
  EXPECT_EQ(table.Get(4, 5), "100");
  EXPECT_EQ(table.Row(3), std::vector<std::string>(25));
  EXPECT_EQ(table.Get(2, 2), "Jul 05 2007 15:29:10");
  EXPECT_EQ(table.Get(2, 5), "");
}

// Both 25 and 27 bring the message about 24 markers, but 25 is stored while 27 lies past the
// table's last row, 26. The marks 27, xy, 0 and the one without a comma share a single closing
// message.
TEST_F(MarkerLines, MarksAboveTwentyFourAndBadNumbers) {
  Mark("mark number 25, scan 1 is Jul 05 2007 15:20:10", Data("5", "1", "2", "3"));
  Mark("mark number 27, scan 1 is Jul 05 2007 15:20:10", Data("6", "1", "2", "3"));
  Mark("mark number xy, scan 1 is Jul 05 2007 15:20:10", Data("7", "1", "2", "3"));
  Mark("mark number 0, scan 1 is Jul 05 2007 15:20:10", Data("8", "1", "2", "3"));
  Mark("mark number without a comma", Data("9", "1", "2", "3"));
  Parse();
  EXPECT_EQ(table.Get(25, 5), "5");        // stored in its row
  EXPECT_EQ(table.Row(0), std::vector<std::string>(25));  // never over the cast header row
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{
                                  "More than 24 markers...", "More than 24 markers...",
                                  "The marker file Q:\\X.MRK has marks numbered outside 1 to 26 or not numbered; "
                                  "they were left out."}));
}

// The extra line at index 2 moves the mark to index 3 and its data to index 4. Marks are looked
// for at even indexes, so this one is not seen and row 3 stays empty.
TEST_F(MarkerLines, OnlyEvenIndexesHoldMarks) {
  lines.push_back("a line between");
  Mark("mark number 3, scan 1 is Jul 05 2007 15:20:10", Data("5", "1", "2", "3"));
  Parse();
  EXPECT_EQ(table.Get(3, 1), "");
}

// t090C begins at 100001, so its values begin three earlier, at 99998. The data line has 100000
// sevens, which leaves three of them to read: 777. The long time text is stored at its full
// length.
TEST_F(MarkerLines, HugeAndBinaryLinesAreSafe) {
  lines[1] = std::string(100000, 'x') + "t090C";
  Mark("mark number 1, scan 1 is " + std::string(100000, 'J'), std::string(100000, '7'));
  // The counts passed to the string constructor keep the NUL bytes, at which plain literals would
  // end.
  Mark(std::string("mark number 2,\0\xff\x01 is \x80", 20), std::string("\0\0\0", 3));
  Parse();
  EXPECT_EQ(table.Get(1, 6), "");  // 777 degrees is no temperature: left empty
  EXPECT_EQ(table.Get(1, 2).size(), 100000u);
  EXPECT_EQ(table.Get(2, 1), " 2");
}

}  // namespace
}  // namespace vont::test
