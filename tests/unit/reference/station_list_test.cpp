/*
 * Checks the station list from the text line to the window. The Holdcfg entry names the file, and
 * LoadStationListWindow reads it, splits its lines into StationTable and lays the entries out in
 * the window's grid. So the entry has to be set and the file written before that call. Showing the
 * window later reads nothing again, and FindStationPosition works on the table alone.
 */
#include "reference/split_no_blanks.h"
#include "reference/station_list.h"
#include "support/empty_root_harness.h"

namespace vont::emptyroot {
namespace {

TEST(SplitNoBlanks, FieldsWithoutBlanks) {
  // The count is the index of the last field and not the number of fields: six fields give 5. An
  // eighth field makes the split fail with count 7, but the first seven are kept.
  struct Case {
    std::string line;
    std::vector<std::string> fields;
    int count;
    bool fits;
  };
  const std::vector<Case> cases = {
      // a line that starts with blanks keeps its last characters
      {" 76.7, 49.0, 34.1, 120.5, SLOPE, 1500", {"76.7", "49.0", "34.1", "120.5", "SLOPE", "1500", ""}, 5, true},
      {"90.0, 53.0 ,33.4,121.8, SHELF, 420  ", {"90.0", "53.0", "33.4", "121.8", "SHELF", "420", ""}, 5, true},
      {", 93.3 ,", {"", "93.3", "", "", "", "", ""}, 2, true},
      {"S P,1", {"SP", "1", "", "", "", "", ""}, 1, true},
      {"a,b", {"a", "b", "", "", "", "", ""}, 1, true},
      {"  ab  ", {"", "", "", "", "", "", ""}, 0, true},  // under 3 characters: nothing
      {"1,2,3,4,5,6,7,8", {"1", "2", "3", "4", "5", "6", "7"}, 7, false},
  };
  for (const Case& c : cases) {
    // Seven slots, so the comparison also proves that slots beyond the last field stay empty.
    std::vector<std::string> fields(7);
    int count = 0;
    EXPECT_EQ(SplitNoBlanks(c.line, fields, count), c.fits) << c.line;
    EXPECT_EQ(fields, c.fields) << c.line;
    EXPECT_EQ(count, c.count) << c.line;
  }
}

// For k = 3 this gives "79.7, 3.0, 34.1, 120.5, SLOPE, 30". The first field repeats every 20
// lines, so the tests tell entries apart by the second one.
std::string StationLine(int k) {
  return std::to_string(76 + k % 20) + ".7, " + std::to_string(k) + ".0, 34.1, 120.5, SLOPE, " + std::to_string(k * 10);
}

class StationList : public ::testing::Test {
 protected:
  // The blank in front is deliberate: WriteList uses the name without it, so the load has to drop
  // it to find the file.
  void SetUp() override { h.st().Holdcfg[Cfg::StationList] = " StationList113.csv"; }
  void WriteList(std::vector<std::string> lines) { h.Write("C:\\VONT\\StationList113.csv", lines); }
  // The title is at index 0, so station k is at index k of the result.
  std::vector<std::string> Stations(int n) {
    std::vector<std::string> lines = {"Line,Sta,Lat,Lon,Type,Depth"};
    for (int k = 1; k <= n; ++k) lines.push_back(StationLine(k));
    return lines;
  }
  // The form pointer is used unchecked; the tests call this after LoadStationListWindow.
  Grid& ListGrid() { return *h.cx().forms.Get(kStationListWindow)->grid(); }
  Harness h;
};

TEST_F(StationList, FillsTableAndGrid) {
  std::vector<std::string> lines = Stations(65);
  // Inserted between stations 2 and 3. Station 3 must still become entry 3, which shows that
  // skipped lines use up no number.
  lines.insert(lines.begin() + 3, "a,b");        // too short: no entry number
  lines.insert(lines.begin() + 4, "    ,");
  lines.push_back("90.0, 53.0 ,33.4,121.8, SHELF, 420");
  WriteList(lines);
  LoadStationListWindow(h.cx());
  const StringTable& t = h.st().StationTable;
  EXPECT_EQ(t.Get(3, 1), "3.0");
  // 65 stations and the line added at the end make 66 entries; the two short lines do not count.
  EXPECT_EQ(t.Get(66, 0), "90.0");
  EXPECT_EQ(t.Get(66, 4), "SHELF");
  EXPECT_EQ(t.Get(66, 5), "420");
  EXPECT_EQ(t.Get(67, 0), "");
  Grid& g = ListGrid();
  // Row 0 holds the titles, rows 1 to 113 carry an order number, and row 114 has none. Column 0 is
  // the order number, so field 5 of an entry is in grid column 6.
  ASSERT_EQ(g.Rows(), 115);
  ASSERT_EQ(g.Cols(), 7);
  std::vector<std::string> titles;
  for (int c = 0; c < 7; ++c) titles.push_back(g.Text(0, c));
  EXPECT_EQ(titles, (std::vector<std::string>{"Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"}));
  EXPECT_EQ(g.ColWidth(5), 1500);
  EXPECT_EQ(g.Text(1, 0), "01");
  EXPECT_EQ(g.Text(66, 1), "90.0");
  EXPECT_EQ(g.Text(66, 6), "420");
  // Order numbers go on past the last station, while the other columns of those rows stay empty.
  EXPECT_EQ(g.Text(67, 0), "67");
  EXPECT_EQ(g.Text(67, 1), "");
  EXPECT_EQ(g.Text(113, 0), "113");
  EXPECT_EQ(g.Text(114, 0), "");
  EXPECT_FALSE(h.cx().forms.Get(kStationListWindow)->visible());
  EXPECT_TRUE(h.prompter.asked.empty());
}

// The table takes 115 stations. One more, or a line with too many fields, brings up a message and
// leaves the grid unset, but the entries read before that point stay in the table.
TEST_F(StationList, LimitsOfTheTable) {
  struct Case {
    int stations;
    int badLineAt;  // 0: none; else a line of 8 fields as station line k
    bool listed;
    int lastEntry;
  };
  for (Case c : {Case{115, 0, true, 115}, Case{116, 0, false, 115}, Case{10, 3, false, 2}}) {
    // A new harness for each case, so that no table entry, grid text or message carries over from
    // the one before.
    Harness local;
    local.st().Holdcfg[Cfg::StationList] = "StationList113.csv";
    std::vector<std::string> lines = Stations(c.stations);
    // With 3 here, station 3 is replaced: entries 1 and 2 remain, and entry 3 is not filled from
    // the bad line.
    if (c.badLineAt) lines[std::size_t(c.badLineAt)] = "1,2,3,4,5,6,7,8";
    local.Write("C:\\VONT\\StationList113.csv", lines);
    LoadStationListWindow(local.cx());
    const StringTable& t = local.st().StationTable;
    EXPECT_EQ(t.Get(c.lastEntry, 1), std::to_string(c.lastEntry) + ".0") << c.stations;
    // For 115 and 116 stations this asks for entry 116, which must read as empty.
    EXPECT_EQ(t.Get(c.lastEntry + 1, 1), "") << c.stations;
    Grid& g = *local.cx().forms.Get(kStationListWindow)->grid();
    EXPECT_EQ(g.Text(0, 0), c.listed ? "Order" : "") << c.stations;
    EXPECT_EQ(g.Text(113, 2), c.listed ? "113.0" : "") << c.stations;
    if (c.listed) {
      EXPECT_TRUE(local.prompter.asked.empty());
    } else {
      ASSERT_EQ(local.prompter.asked.size(), 1u);
      // The message has to name the file by its full program path.
      EXPECT_NE(local.prompter.asked[0].text.find("C:\\VONT\\StationList113.csv"), std::string::npos);
    }
  }
}

TEST_F(StationList, MissingEmptyTitleOnlyAndOddFilesLeaveTheGridUnset) {
  LoadStationListWindow(h.cx());  // no file
  EXPECT_EQ(ListGrid().Text(0, 0), "");
  // An empty file and one with just a title are no error: nothing is laid out and no message
  // appears.
  for (std::vector<std::string> lines : {std::vector<std::string>{}, std::vector<std::string>{"title only"}}) {
    Harness local;
    local.st().Holdcfg[Cfg::StationList] = "StationList113.csv";
    local.Write("C:\\VONT\\StationList113.csv", lines);
    LoadStationListWindow(local.cx());
    EXPECT_EQ(local.cx().forms.Get(kStationListWindow)->grid()->Text(0, 0), "");
    EXPECT_EQ(local.st().StationTable.Get(1, 0), "");
    EXPECT_TRUE(local.prompter.asked.empty());
  }
  // a title and only short lines: no entry, but the list is laid out with its order numbers
  {
    Harness local;
    local.st().Holdcfg[Cfg::StationList] = "StationList113.csv";
    local.Write("C:\\VONT\\StationList113.csv", {"title", "", "a,b", "    ,"});
    LoadStationListWindow(local.cx());
    Grid& g = *local.cx().forms.Get(kStationListWindow)->grid();
    EXPECT_EQ(g.Text(0, 0), "Order");
    EXPECT_EQ(g.Text(113, 0), "113");
    EXPECT_EQ(g.Text(1, 1), "");
    EXPECT_EQ(local.st().StationTable.Get(1, 0), "");
  }
  // a line of 100 000 characters and binary bytes are stations like any other
  Harness local;
  local.st().Holdcfg[Cfg::StationList] = "StationList113.csv";
  // The length is given because the text holds a zero byte. The first field is the four bytes
  // before the comma and the second is "9".
  local.Write("C:\\VONT\\StationList113.csv", {"t", std::string(100000, 'x'), std::string("\x01\xff\x00z,9", 6)});
  LoadStationListWindow(local.cx());
  EXPECT_EQ(local.st().StationTable.Get(1, 0).size(), 100000u);
  EXPECT_EQ(local.st().StationTable.Get(2, 1), "9");
  // Field 1 of the table is column 2 of the grid, after the order number.
  EXPECT_EQ(local.cx().forms.Get(kStationListWindow)->grid()->Text(2, 2), "9");
}

TEST_F(StationList, DisplayShowsTheListReadAtStartAndExitHidesIt) {
  WriteList(Stations(3));
  LoadStationListWindow(h.cx());
  // Both the file and the setting change after the load, so a second read at display time would
  // show.
  WriteList(Stations(5));
  h.st().Holdcfg[Cfg::StationList] = "Other.csv";
  h.Click("frmSampForm", "mnuDisplay");
  Form& w = *h.cx().forms.Get(kStationListWindow);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(w.caption, "Vastrin Station List (Reference Only - Order May Change)");
  EXPECT_EQ(ListGrid().Text(3, 2), "3.0");
  // Would be "4.0" if the rewritten file had been read again.
  EXPECT_EQ(ListGrid().Text(4, 2), "");
  h.Click(kStationListWindow, "Command1");
  EXPECT_FALSE(w.visible());
  h.Click("frmSampForm", "mnuDisplay");
  h.Click(kStationListWindow, "mnuCloseForm(0)");
  EXPECT_FALSE(w.visible());
  // Closing only hides the window. It stays loaded, so it can be shown again without another load.
  EXPECT_TRUE(h.cx().forms.IsLoaded(kStationListWindow));
}

TEST_F(StationList, PositionLookUp) {
  WriteList({"title", "93.3, 30.0, 32.9, 117.3, SHELF, 100", "93.3, 40.0, 32.8, 117.5, SLOPE, 900"});
  LoadStationListWindow(h.cx());
  std::string lat = "x", lon = "y";
  EXPECT_TRUE(FindStationPosition(h.st(), " 93.3", "40.0 ", lat, lon));
  EXPECT_EQ(lat, "32.8");
  // The list holds the longitude without a sign; the look-up puts the minus in front.
  EXPECT_EQ(lon, "-117.5");
  EXPECT_FALSE(FindStationPosition(h.st(), "93.3", "40", lat, lon));  // texts, not numbers
  EXPECT_FALSE(FindStationPosition(h.st(), "", "", lat, lon));       // unused entries match nothing
  // Still the value from the match above: a failed look-up must leave the caller's text alone.
  EXPECT_EQ(lat, "32.8");
}

}  // namespace
}  // namespace vont::emptyroot
