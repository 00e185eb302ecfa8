/*
 * Checks the rules for one station's log grid and for DIC numbers that turn up again in other
 * saved logs of the cruise. The station tests start from a sound six-bottle grid, change a cell or
 * a few, and compare the texts of what CheckStation returns. The cruise tests write saved logs
 * into a temporary root that stands for drives Q: and C:, refresh CruiseLogs from it and ask for
 * the findings against the grid on screen. CruiseLogs keeps what it has read between refreshes, so
 * the last test follows its read count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "samplelog/check_log.h"
#include "samplelog/cruise_logs.h"
#include "samplelog/sample_log_grid.h"
#include "support/test_support.h"

namespace vont {
namespace {

// A clean 6-bottle log: Niskin and sample numbers 1 to 6, depths, flasks 101 to 106, no
// temperature keyed yet.
Grid CleanLog() {
  // Row 0 holds the column titles, so the bottles start at row 1 and the rows after 6 stay empty.
  Grid g(26, 18);
  for (int r = 1; r <= 6; ++r) {
    const std::string n = (r < 10 ? "0" : "") + std::to_string(r);
    // These columns all rise together, so a case can break the order or make a repeat by changing
    // a single cell.
    for (int c : {int(kNiskin), int(kSample), int(kSalt), int(kNuts)}) g.SetText(r, c, n);
    g.SetText(r, kDepth, std::to_string(300 - 40 * r));
    g.SetText(r, kFlask, std::to_string(100 + r));
  }
  // The title matters: a finding in a further sample column takes its name from row 0, as in "Row
  // 03: C13 9 repeats row 02".
  g.SetText(0, 13, "C13");
  return g;
}

// Keeps the order of the findings, so comparing the result also checks their sequence.
std::vector<std::string> Texts(const std::vector<Finding>& f) {
  std::vector<std::string> t;
  for (const Finding& x : f) t.push_back(x.text);
  return t;
}

// One fault a log; the clean log and the cases that look odd but are sound find nothing.
TEST(CheckStation, FindsEachFaultAtItsRow) {
  struct Case {
    const char* name;
    std::function<void(Grid&)> change;
    std::vector<std::string> findings;
    // Left at -1, the position is not compared and the case checks the texts alone.
    int row = -1, col = -1;  // of the first finding
  } cases[] = {
      {"clean", [](Grid&) {}, {}},
      {"flask in two rows", [](Grid& g) { g.SetText(5, kFlask, "102"); }, {"Row 02: flask 102 is also in row 05"}, 2, kFlask},
      {"flask in three rows", [](Grid& g) { g.SetText(4, kFlask, "101"), g.SetText(6, kFlask, "101"); },
       {"Row 01: flask 101 is also in rows 04, 06"}},
      {"temperatures: no finding before the first is keyed", [](Grid& g) { g.SetText(3, kFlask, ""); }, {}},
      {"a flask without its temperature",
       [](Grid& g) {
         // Five keyed temperatures are enough to start this check; row 4 is then the only flask
         // without one, and the finding points at the empty temperature cell, not at the flask.
         for (int r = 1; r <= 6; ++r) g.SetText(r, kO2T, r == 4 ? "" : "12.3");
       },
       {"Row 04: flask 104 has no draw temperature"}, 4, kO2T},
      {"a temperature without a flask",
       [](Grid& g) {
         // The reverse case points at the empty flask cell, again the one that has to be filled.
         for (int r = 1; r <= 6; ++r) g.SetText(r, kO2T, "12.3");
         g.SetText(2, kFlask, "");
       },
       {"Row 02: draw temperature 12.3 has no flask"}, 2, kFlask},
      {"a sample number repeated", [](Grid& g) { g.SetText(5, kNuts, "2"); }, {"Row 05: Nuts 2 repeats row 02"}, 5, kNuts},
      {"sample numbers falling while the bottles rise",
       [](Grid& g) { g.SetText(3, kSalt, "04"), g.SetText(4, kSalt, "03"); }, {"Row 04: Salt 03 is not above 04 of row 03"},
       4, kSalt},
      {"renumbered from 31 and the gaps of empty cells: sound",
       [](Grid& g) {
         // Gives 31, 32, empty, 34, 35, 36: the numbers need not match the Niskin numbers, and an
         // empty cell does not break the rise.
         for (int r = 1; r <= 6; ++r) g.SetText(r, kNuts, r == 3 ? "" : std::to_string(30 + r));
       },
       {}},
      {"sample numbers falling where the bottles fall too: sound",
       [](Grid& g) { g.SetText(4, kNiskin, "02"), g.SetText(4, kSalt, "02.5"); }, {}},
      {"a further sample column named by its title", [](Grid& g) { g.SetText(2, 13, "9"), g.SetText(3, 13, "9"); },
       {"Row 03: C13 9 repeats row 02"}},
      {"samples on a mistrip",
       [](Grid& g) { g.SetText(3, kComments, "LEAKY;MISTRIP"), g.SetText(3, kNuts, ""), g.SetText(3, kSalt, ""); },
       {"Row 03: samples on a MISTRIP bottle (Flask)"}, 3, kFlask},
      {"a skipped bottle emptied by its scheme: sound",
       [](Grid& g) {
         g.SetText(3, kComments, "SKIP");
         // Stops at column 16 so that the SKIP comment in the next column survives; without it the
         // emptied row would no longer be explained.
         for (int c = kFlask; c <= 16; ++c) g.SetText(3, c, "");
       },
       {}},
      {"EXTRAS draws every sample: sound", [](Grid& g) { g.SetText(3, kComments, "EXTRAS"); }, {}},
      {"a DIC number twice", [](Grid& g) { g.SetText(2, kDIC, "231"), g.SetText(5, kDIC, "230/231"); },
       {"Row 02: DIC number 231 is also in row 05"}, 2, kDIC},
      {"a row without a Niskin number between two that have one", [](Grid& g) { g.SetText(4, kNiskin, ""); },
       {"Row 04: no Niskin number between rows 03 and 05"}, 4, kNiskin},
      {"the last row without one: no bottle below it", [](Grid& g) { g.SetText(6, kNiskin, ""); }, {}},
  };
  for (const Case& c : cases) {
    // A new grid for each case keeps the change of one case out of the next.
    Grid g = CleanLog();
    c.change(g);
    std::vector<Finding> f = CheckStation(g);
    EXPECT_EQ(Texts(f), c.findings) << c.name;
    // EXPECT_EQ does not stop the test, so an empty result can reach this point and f[0] must be
    // guarded.
    if (c.row >= 0 && !f.empty()) {
      EXPECT_EQ(std::make_pair(f[0].row, f[0].col), std::make_pair(c.row, c.col)) << c.name;
    }
  }
}

// The changes are made out of row order and concern three different checks, so neither the order
// of editing nor the order of checking can give the expected list. A number found in two rows is
// filed under the upper one: flask 101 of rows 1 and 5 comes first.
TEST(CheckStation, FindingsComeInTheOrderOfTheRows) {
  Grid g = CleanLog();
  g.SetText(4, kNiskin, "");
  g.SetText(6, kDIC, "231");
  g.SetText(2, kDIC, "231");
  g.SetText(5, kFlask, "101");
  EXPECT_EQ(Texts(CheckStation(g)),
            (std::vector<std::string>{"Row 01: flask 101 is also in row 05", "Row 02: DIC number 231 is also in row 06",
                                      "Row 04: no Niskin number between rows 03 and 05"}));
}

// A saved log of 24 bottle rows with DIC numbers where asked.
std::string SavedLog(const std::string& station, const std::map<int, std::string>& dic) {
  // Two heading lines, 24 bottle lines and the initials line make the 27 lines that a whole log is
  // expected to have.
  std::string s = station + ",1,Vastrin 0701\r\nNisk,Samp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC,C13,C14,C15,C16,Comments\r\n";
  for (int r = 1; r <= 24; ++r) {
    auto it = dic.find(r);
    s += std::to_string(r) + "," + std::to_string(r) + ",100,,,,,,,,,," + (it == dic.end() ? "" : it->second) +
         ",,,,,\r\n";
  }
  return s + ",Init.,,,,,,,,,,,,,,,,\r\n";
}

// The members are built in this order: files needs the path of root, so root must stay declared
// before it. logs lives as long as the Cruise, which lets a test refresh it repeatedly.
struct Cruise {
  testing::TempDir root;
  FileSystem files{DriveMap::WithRoot(root.str())};
  CruiseLogs logs;
  void Write(const std::string& name, const std::string& bytes) { root.Write("q/logs/" + name, bytes); }
  // Findings works on what the last Refresh gathered, so the two calls belong together in this
  // order. own names the station on screen, whose saved log must not be held against its own grid.
  std::vector<std::string> Refresh(const Grid& g, const std::string& own = "005") {
    logs.Refresh(files, {"Q:\\LOGS\\", "C:\\VONT\\"}, "0701");
    return Texts(logs.Findings(g, own));
  }
};

TEST(CruiseLogs, DicNumbersOfOtherStationsAndUnreadableLogs) {
  Cruise c;
  c.Write("0701001SLog.csv", SavedLog("001", {{3, "231"}}));
  // The lower-case "slog" must still be recognised, and each number of "233/234" counts by itself:
  // 234 is what row 5 meets.
  c.Write("0701002slog.csv", SavedLog("002", {{4, "233/234"}}));
  // The number 232 is placed only in files that must not count, so reading one of them would add a
  // finding for row 2.
  c.Write("0701005SLog.csv", SavedLog("005", {{2, "232"}}));       // the station on screen's own file
  c.Write("0701003SLog.csv20070101_120000", SavedLog("003", {{1, "232"}}));  // a kept older version
  c.Write("0702004SLog.csv", SavedLog("004", {{1, "232"}}));       // another cruise
  // The explicit length of 7 keeps the two null bytes, at which a plain C string would end.
  c.Write("0701006SLog.csv", std::string("006\r\n\0\0", 7));
  c.Write("0701007SLog.csv", "007,1\r\nNisk\r\n");
  // Logs a save could not write to the share stay in the program folder: 008's own, 001's
  // again, and the station on screen's.
  c.root.Write("c/vont/0701008SLog.csv", SavedLog("008", {{7, "236"}}));
  // Station 001 is now found in both folders, yet the finding for 231 must name it once.
  c.root.Write("c/vont/0701001SLog.csv", SavedLog("001", {{3, "231"}}));
  c.root.Write("c/vont/0701005SLog.csv", SavedLog("005", {{5, "234"}}));
  Grid g = CleanLog();
  g.SetText(2, kDIC, "232");
  g.SetText(3, kDIC, "230/231");
  g.SetText(5, kDIC, "234");
  g.SetText(6, kDIC, "236");
  // Findings on rows come first, then the logs that could not be used; one bad log does not stop
  // the others from being compared.
  EXPECT_EQ(c.Refresh(g), (std::vector<std::string>{
                              "Row 03: DIC number 231 is also in the saved log of station 001",
                              "Row 05: DIC number 234 is also in the saved log of station 002",
                              "Row 06: DIC number 236 is also in the saved log of station 008",
                              "Saved log Q:\\LOGS\\0701006SLog.csv holds binary data",
                              "Saved log Q:\\LOGS\\0701007SLog.csv is cut short (2 of 27 lines)",
                          }));
}

// Every saved log is read once, and again only when its file changed; a log that is gone is
// forgotten.
TEST(CruiseLogs, ReadsALogAgainOnlyWhenItChanged) {
  // Reads() counts over the whole life of logs, so each expected value includes the reads of the
  // earlier refreshes.
  Cruise c;
  c.Write("0701001SLog.csv", SavedLog("001", {{3, "231"}}));
  c.Write("0701002SLog.csv", SavedLog("002", {}));
  Grid g = CleanLog();
  g.SetText(2, kDIC, "231");
  EXPECT_EQ(c.Refresh(g).size(), 1u);
  EXPECT_EQ(c.logs.Reads(), 2);
  EXPECT_EQ(c.Refresh(g).size(), 1u);
  EXPECT_EQ(c.logs.Reads(), 2) << "nothing changed: nothing read";
  // Row 6 now repeats 231, so station 002 joins 001 in the same finding; 299 is in no cell of the
  // grid and adds nothing.
  c.Write("0701002SLog.csv", SavedLog("002", {{6, "231"}, {7, "299"}}));
  EXPECT_EQ(c.Refresh(g), (std::vector<std::string>{"Row 02: DIC number 231 is also in the saved log of station 001, 002"}));
  EXPECT_EQ(c.logs.Reads(), 3) << "only the changed log is read again";
  std::filesystem::remove(c.root.Host("q/logs/0701001SLog.csv"));
  EXPECT_EQ(c.Refresh(g), (std::vector<std::string>{"Row 02: DIC number 231 is also in the saved log of station 002"}));
  // Forgetting station 001 takes no read, and station 002 is answered from what was kept.
  EXPECT_EQ(c.logs.Reads(), 3);
}

}  // namespace
}  // namespace vont
