/*
 * Drives the window for a manual log the way a user would: open it from the menu, fill its boxes,
 * push Create, then read the grid, the header boxes and the state. Row 1 is the deepest bottle and
 * the last row the shallowest, and standard depths are assigned from the bottom row upwards. With
 * too few depths it is therefore the deep rows that stay blank. Each test or case has its own
 * Harness, so no log carries over to the next.
 */
#include <gtest/gtest.h>

#include "createlog/create_log.h"
#include "support/editing_harness.h"
#include "state/date_time.h"

namespace vont::test {
namespace {

// The depths run from row 1 downwards, deepest first. Their count is also the expected LastBottle,
// so it must equal the number in bottles.
struct LogCase {
  const char* bottles;
  const char* type;
  bool extra;
  std::vector<std::string> depths;
};

std::vector<std::string> DepthColumn(Harness& h, int n) {
  std::vector<std::string> v;
  for (int r = 1; r <= n; ++r) v.push_back(h.G().Text(r, 2));
  return v;
}

// The tick is set before the number is typed, because ticking changes the number in the bottles
// box (20 becomes 21) and would alter a count typed earlier.
void Create(Harness& h, const std::string& bottles, const std::string& type, bool extra) {
  h.actions->Menu("createlog");
  CreateLogForm& w = CreateLogWindow(h.cx());
  if (extra) h.actions->SetCheck(kCreateLogWindow, CreateLogForm::kExtra10mCheck, true);
  w.BottlesBox().text = bottles;
  w.DepthTypeBox().text = type;
  h.actions->Push(kCreateLogWindow, CreateLogForm::kCreateButton);
}

TEST(CreateManualLog, StandardDepthTables) {
  const LogCase cases[] = {
      {"20", "1", false, {"515", "440", "380", "320", "270", "230", "200", "170", "140", "120", "100", "85", "70",
                          "60", "50", "40", "30", "20", "10", "2"}},
      {"12", "2", false, {"140", "125", "112", "100", "87", "75", "62", "50", "40", "25", "10", "2"}},
      {"12", "3", true, {"150", "140", "130", "120", "110", "100", "80", "60", "40", "20", "10", "2"}},
      {"21", "1", true, {"515", "440", "380", "320", "270", "230", "200", "170", "140", "120", "100", "85", "70",
                         "60", "50", "40", "30", "20", "10", "10", "2"}},
  };
  for (const LogCase& c : cases) {
    Harness h;
    // The clock is fixed before the start so that date, time and event are known. 5 July 2007 is
    // day 186 of the year (181 days to the end of June, plus 5), which with 15:20:10 gives the
    // event "186.152010".
    h.clock.Fix(DateTime::FromCivil(2007, 7, 5, 15, 20, 10).seconds);
    h.program->Start();
    Create(h, c.bottles, c.type, c.extra);
    SCOPED_TRACE(std::string(c.bottles) + " bottles, type " + c.type);
    EXPECT_EQ(DepthColumn(h, int(c.depths.size())), c.depths);
    EXPECT_EQ(h.G().Text(int(c.depths.size()) + 1, 2), "");
    EXPECT_EQ(h.S().LastBottle, int(c.depths.size()));
    EXPECT_EQ(h.G().Text(1, 0), "1");
    EXPECT_EQ(h.G().Text(1, 1), "1");
    EXPECT_EQ(h.G().Text(3, 7), "3");
    EXPECT_EQ(h.G().Text(3, 8), "3");
    EXPECT_TRUE(h.S().ManualLog);
    EXPECT_EQ(h.main().DateBox().text, "05-Jul-2007");
    EXPECT_EQ(h.main().TimeBox().text, "15:20:10");
    EXPECT_EQ(h.main().EventBox().text, "186.152010");
  }
}

TEST(CreateManualLog, ChlFromTheFirstBottleShallowerThan210) {
  Harness h;
  h.program->Start();
  Create(h, "20", "1", false);
  // In this table row 6 is 230 m and row 7 is 200 m, so column 9 is empty in rows 1 to 6 and
  // filled from row 7 on.
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(h.G().Text(r, 9).empty(), r < 7) << "row " << r;
  EXPECT_EQ(h.S().CastRowCount, 0) << "every row got a standard depth";
}

TEST(CreateManualLog, Extra10mChangesTheNumberOfBottles) {
  Harness h;
  h.program->Start();
  h.actions->Menu("createlog");
  h.actions->SetCheck(kCreateLogWindow, CreateLogForm::kExtra10mCheck, true);
  EXPECT_EQ(CreateLogWindow(h.cx()).BottlesBox().text, "21");
  h.actions->SetCheck(kCreateLogWindow, CreateLogForm::kExtra10mCheck, false);
  EXPECT_EQ(CreateLogWindow(h.cx()).BottlesBox().text, "20");
}

// The value typed into row 4 goes too, but date and event are not filled in: the event box keeps
// its design text.
TEST(CreateManualLog, ZeroBottlesEmptiesTheGridOnly) {
  Harness h;
  h.program->Start();
  h.G().SetText(4, 6, "12.3");
  Create(h, "0", "1", false);
  for (int r = 1; r <= 25; ++r)
    for (int c = 0; c <= 17; ++c) EXPECT_EQ(h.G().Text(r, c), "") << "row " << r << ", column " << c;
  EXPECT_EQ(h.main().EventBox().text, "Text1");
}

TEST(CreateManualLog, TwelveBottleSamplingFillsNiskinAndSampleOnly) {
  Harness h;
  h.program->Start();
  // Set after the start and before Create, so the value has to be read when the log is created.
  h.S().Holdcfg[Cfg::BottleSampling] = "12";
  Create(h, "12", "1", false);
  EXPECT_EQ(h.G().Text(5, 0), "5");
  EXPECT_EQ(h.G().Text(5, 1), "5");
  for (int c = 2; c <= 17; ++c) EXPECT_EQ(h.G().Text(5, c), "") << "column " << c;
}

TEST(CreateManualLog, ImpossibleRequestsKeepTheLogOnScreen) {
  for (auto [bottles, type] : {std::pair{"25", "1"}, std::pair{"10", "4"}, std::pair{"10", "x"}}) {
    Harness h;
    h.program->Start();
    h.G().SetText(4, 6, "12.3");
    // Only the difference counts, so messages from the start-up do not matter: each refused
    // request adds exactly one.
    std::size_t before = h.prompter.asked.size();
    Create(h, bottles, type, false);
    EXPECT_EQ(h.G().Text(4, 6), "12.3") << bottles << " bottles, type " << type;
    EXPECT_EQ(h.prompter.asked.size(), before + 1);
  }
}

// Type 1 has 20 standard depths, so 23 - 20 = 3 rows stay without one and 515 m moves down to row
// 4. Those rows still get their bottle numbers.
TEST(CreateManualLog, MoreBottlesThanStandardDepthsLeaveTheDeepRowsWithout) {
  Harness h;
  h.program->Start();
  Create(h, "23", "1", false);
  EXPECT_EQ(h.G().Text(3, 2), "");
  EXPECT_EQ(h.G().Text(4, 2), "515");
  EXPECT_EQ(h.G().Text(23, 2), "2");
  EXPECT_EQ(h.G().Text(23, 0), "23");
  EXPECT_TRUE(h.Said("3 of the 23 bottles got no standard depth"));
}

TEST(CreateManualLog, MaxDepthLeavesOutDeeperStandardDepths) {
  Harness h;
  h.program->Start();
  h.actions->Menu("createlog");
  // Create opens the window a second time from the menu, so the limit typed here has to survive
  // that. A depth equal to the limit is kept: 100 m down to 2 m makes 10 depths, which fill rows 3
  // to 12.
  CreateLogWindow(h.cx()).MaxDepthBox().text = "100";
  Create(h, "12", "1", false);
  EXPECT_EQ(h.G().Text(2, 2), "");      // 120 m
  EXPECT_EQ(h.G().Text(3, 2), "100");
  EXPECT_EQ(h.G().Text(2, 1), "2");
}

TEST(CreateManualLog, StationNumberFollowsTheStationOnScreen) {
  Harness h;
  h.program->Start();
  h.S().OrderOccStr = "007";
  h.actions->Menu("createlog");
  EXPECT_EQ(CreateLogWindow(h.cx()).StationBox().text, "007");
  h.actions->Push(kCreateLogWindow, CreateLogForm::kCancelButton);
  // The station changes while the window is closed; opening it again must refresh the box and not
  // show the number from last time.
  h.S().OrderOccStr = "008";
  h.actions->Menu("createlog");
  EXPECT_EQ(CreateLogWindow(h.cx()).StationBox().text, "008");
}

}  // namespace
}  // namespace vont::test
