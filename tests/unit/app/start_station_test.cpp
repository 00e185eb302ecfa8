#include "app/start_station.h"
#include "support/ctd_cruise_test.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"

namespace vont::test {
namespace {

class StartStation : public CruiseTest {};

TEST_F(StartStation, ACastImportedInsideTheLoadIsLaidOutOnce) {
  Context& cx = Ready();
  cx.main().Menu("mnuBtl12").checked = true;
  cx.state.OrderOcc = 2;
  cx.state.OrderOccStr = "002";
  ShowStationFromCast(cx);
  EXPECT_EQ(cx.state.CastLayouts, 1);
  EXPECT_EQ(cx.state.SaltSampleNo, 3);  // salts 01 and 02, spent once
  EXPECT_EQ(cx.grid().Text(1, kSalt), "01");
  EXPECT_EQ(cx.grid().Text(6, kSalt), "02");
  EXPECT_EQ(cx.grid().Text(3, kDepth), "100.0");
  EXPECT_EQ(cx.forms.Ensure("frmPARN").caption, "Vastrin 0701    Sta 93.3  28.0");
}

TEST_F(StartStation, AnExistingCastLogIsLaidOutByTheStartUp) {
  Context& cx = Ready();
  cx.state.OrderOcc = 8;
  cx.state.OrderOccStr = "008";
  ShowStationFromCast(cx);
  EXPECT_TRUE(prompter.dialogs.empty());
  EXPECT_EQ(cx.state.CastLayouts, 1);
  EXPECT_EQ(cx.grid().Text(2, kDepth), "10.0");
}

TEST_F(StartStation, ASavedLogOfThePreviousStationIsOpened) {
  Context& cx = Ready();
  root.Write("q/codes/0701/LOGS/0701004SLog.csv", "saved\r\n");
  cx.state.OrderOcc = 5;
  cx.state.OrderOccStr = "005";
  ShowStationFromCast(cx);
  EXPECT_EQ(cx.state.SlogFile, "Q:\\CODES\\0701\\LOGS\\0701004SLog.csv");
  EXPECT_TRUE(prompter.dialogs.empty());  // the cast is not read
  EXPECT_FALSE(cx.state.CastLogRead);
}

}  // namespace
}  // namespace vont::test

namespace vont::test {
namespace {

class DemoCruiseStations : public CruiseTest {};

// The demo cruise's stations load from their CTD files (station 1 from the cast log built
// from them); the program folder of the test fixture stands in for the demo's.
TEST_F(DemoCruiseStations, StationsLoadFromTheirCtdFiles) {
  CopyFixture("ctd_cruise");
  std::filesystem::remove_all(root / "q");
  std::filesystem::copy(std::filesystem::path(VONT_DEMO) / "q", root / "q", std::filesystem::copy_options::recursive);
  Context& cx = Ready("");
  const std::vector<std::pair<int, int>> bottles = {{1, 24}, {2, 12}, {3, 8}, {4, 6}, {5, 10}, {6, 16}};
  for (const auto& [station, n] : bottles) {
    cx.state.OrderOcc = station;
    cx.state.OrderOccStr = Format(station, "000");
    ClearGrid(cx);
    ShowStationFromCast(cx);
    EXPECT_EQ(cx.state.CastRowCount, n) << station;
    EXPECT_EQ(cx.grid().Text(n, kNiskin), Format(n, "00")) << station;
    EXPECT_FALSE(cx.main().DateBox().text.empty()) << station;
  }
  EXPECT_EQ(prompter.dialogs.size(), 5u);  // station 1 has its cast log already
  EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace
}  // namespace vont::test

namespace vont::test {
namespace {

// Moving to a station whose cast log does not exist yet: the cancelled dialog builds and lays
// out the cast inside LoadStation; the move itself must not lay it out a second time, or the
// 12-bottle salt numbers are spent twice and the bottles carry the wrong ones.
class MoveToImportedStation : public CruiseTest {};

TEST_F(MoveToImportedStation, LaidOutOnceWhateverTheWay) {
  struct Case {
    const char* way;
    const char* caption;  // of Command1(1), or "" for the Proc# box
  };
  for (Case c : {Case{"NEXT", "NEXT"}, Case{"LOAD", "LOAD"}, Case{"Proc# Enter", ""}}) {
    std::filesystem::remove_all(root.path());
    std::filesystem::create_directories(root.path());
    Context& cx = Ready();
    cx.main().Menu("mnuBtl12").checked = true;
    cx.state.SaltSampleNo = 23;
    cx.state.LogSaved = true;
    cx.state.OrderOcc = 1;
    cx.state.OrderOccStr = "001";
    prompter.answers = {Answer::Yes};
    if (*c.caption) {
      cx.main().ProcBox().text = "1";
      cx.main().LoadButton().caption = c.caption;
      program->Dispatch(Event{EventKind::Click, kMainWindow, MainForm::kLoadButton});
    } else {
      cx.main().ProcBox().text = "2";
      program->Dispatch(Event{EventKind::Enter, kMainWindow, MainForm::kProcBox});
    }
    EXPECT_EQ(cx.state.OrderOccStr, "002") << c.way;
    EXPECT_EQ(cx.state.CastLayouts, 1) << c.way;
    EXPECT_EQ(cx.state.SaltSampleNo, 25) << c.way;
    EXPECT_EQ(cx.grid().Text(1, kSalt), "23") << c.way;
    EXPECT_EQ(cx.grid().Text(6, kSalt), "24") << c.way;
  }
}

}  // namespace
}  // namespace vont::test
