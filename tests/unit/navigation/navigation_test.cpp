/*
 * Presses the navigation buttons, fills the station and Leg boxes and sends F3 to a headless
 * program, then checks the state, grid, captions and recorded questions. Apart from the last test,
 * which calls SlogsCopyPathOf on a bare ProgramState, the tests build a Started, change the
 * fixture if they need to, call Start, and only then touch the window or the state. Start-up reads
 * the configured station and picks a log, so fixture changes made after Start come too late for
 * it. Answers have to be queued before the click or key that raises the question.
 */
#include <gtest/gtest.h>

#include "app/navigation.h"
#include "partner/partner_window.h"
#include "unit/partner/nav_harness.h"

namespace vont {
namespace {

using test::Harness;

// The folder as the program spells it; cruise.Remove and cruise.Write name the same place as
// q/codes/0701/LOGS/. The closing backslash lets a file name be appended directly.
constexpr const char* kLogs = "Q:\\CODES\\0701\\LOGS\\";

// The program started on the nav_cruise fixture: logs saved for stations 1 to 4, value 5 at 005.
struct Started : Harness {
  // Only sets the configuration. Start stays a separate call so that a test can still remove logs
  // before start-up looks for them.
  explicit Started(const std::string& nextStation = "005") {
    cruise.SetCfgValue(5, nextStation);
  }
  void Start() { program.Start(); }
  // Index 0 is Back, 1 the button whose caption switches between LOAD and NEXT, 2 Save and 3 Load
  // O2s.
  void Click(int n) { act.Push("frmSampForm", "Command1(" + std::to_string(n) + ")"); }
  std::string Box() { return main()["Text1(0)"].text; }
  // Writes the text without any typing, Enter or leave event, so no question is raised and Back
  // keeps its enabled state until the next click.
  void SetBox(const std::string& v) { main()["Text1(0)"].text = v; }
  std::string LoadCaption() { return main()["Command1(1)"].caption; }
  bool BackEnabled() { return main()["Command1(0)"].enabled; }
  // Marks the partner window so that a reload of it can be seen.
  void TouchPartner() { (*partner())["Text1(0)"].text = "touched"; }
  // A reload puts 003 back over the "touched" mark. The result is false while no partner window
  // exists.
  bool PartnerReloaded() { return partner() && (*partner())["Text1(0)"].text == "003"; }
};

// The end state that the button clicks share, whichever route they took: focus on the grid with
// row 1, column 4 current. Only Back differs: it is disabled when the box stands at 001 or 1, and
// enabled after a move to 003, 004 or 005.
void ExpectAfterClick(Started& h, bool backEnabled) {
  EXPECT_EQ(h.BackEnabled(), backEnabled);
  EXPECT_EQ(h.main()["Command1(0)"].tooltip, "Load previous station's saved sample log");
  EXPECT_EQ(h.main().focus, "SampleLog");
  EXPECT_EQ(h.cx().grid().Row(), 1);
  EXPECT_EQ(h.cx().grid().Col(), 4);
}

// ---- start-up: the station with a saved log

struct StartCase {
  std::string value5;
  std::vector<std::string> removed;  // logs taken away from the fixture
  std::string slogFile;              // "" when no saved log is opened
};

// GoogleTest finds this by argument lookup and uses it to label a failing case. The two cases with
// value 001 print alike.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "value 5 " << c.value5; }

class StartStation : public ::testing::TestWithParam<StartCase> {};

// The station's own log is preferred, then the one before it: 004 opens 004, while 005 has no log
// and falls back to 004.
TEST_P(StartStation, OpensTheStationsOrThePreviousLog) {
  const StartCase& c = GetParam();
  Started h(c.value5);
  for (const auto& r : c.removed) h.cruise.Remove("q/codes/0701/LOGS/" + r);
  h.Start();
  if (c.slogFile.empty()) {
    EXPECT_EQ(h.partner(), nullptr);
  } else {
    // Start-up spells the name SLog.csv and the buttons build slog.csv. The comparison is
    // case-sensitive, so each expectation must keep the spelling of its route.
    EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + c.slogFile);
    // The partner window is loaded, hidden, to take the log's partner fields.
    ASSERT_NE(h.partner(), nullptr);
    EXPECT_FALSE(h.partner()->visible());
    EXPECT_TRUE(h.PartnerReloaded());
  }
  // Start-up stays silent even when neither log exists.
  EXPECT_TRUE(h.prompter.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartStation,
    ::testing::Values(StartCase{"005", {}, "0701004SLog.csv"},  // the next station to do: the last one done
                      StartCase{"004", {}, "0701004SLog.csv"},
                      StartCase{"2", {}, "0701002SLog.csv"},
                      StartCase{"001", {}, "0701001SLog.csv"},
                      StartCase{"001", {"0701001SLog.csv"}, ""},  // the previous of station 1 is 001
                      StartCase{"007", {}, ""}));                 // neither 007 nor 006

TEST(StartStation, KeepsTheConfiguredStationNumber) {
  Started h;
  h.Start();
  // Opening the log of station 4 must not move the program to station 4; the configured 5 stays
  // the current station.
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.st().OrderOccStr, "005");
}

// ---- Back

TEST(Back, CancelChangesNothing) {
  Started h;
  h.Start();
  h.prompter.answers = {Answer::Cancel};
  h.Click(0);
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Save this log before changing? Y/N/Cancel");
  EXPECT_EQ(h.prompter.asked[0].title, "Save Current Log?");
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.Box(), "005");
  EXPECT_EQ(h.LoadCaption(), "LOAD");
  // The copy path is filled in only once the question has been answered with something other than
  // Cancel.
  EXPECT_EQ(h.st().SlogsCopyPath, "");
  EXPECT_EQ(h.cx().grid().Col(), 6);  // the click was cancelled: the start-up's current cell stays
}

TEST(Back, NoGoesToThePreviousStationsLog) {
  Started h;
  h.Start();
  // A marker value whose disappearance shows that the move cleared the grid.
  h.cx().grid().SetText(3, 6, "12.3");
  h.prompter.answers = {Answer::No};
  h.Click(0);
  // The copy path names the station being left, 005, although the click ends on 004. Answering No
  // still sets it.
  EXPECT_EQ(h.st().SlogsCopyPath, "Q:\\CODES\\0701\\SLOGS\\0701005slog.csv");
  EXPECT_EQ(h.st().OrderOcc, 4);
  EXPECT_EQ(h.st().OrderOccStr, "004");
  EXPECT_EQ(h.Box(), "004");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701004slog.csv");
  EXPECT_EQ(h.cx().grid().Text(3, 6), "");  // the grid was cleared
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  ExpectAfterClick(h, true);
}

TEST(Back, SavedLogAsksNothing) {
  Started h;
  h.Start();
  h.st().LogSaved = kTrue;
  h.Click(0);
  EXPECT_TRUE(h.prompter.asked.empty());
  // The click uses the flag up, so the next station's log starts as unsaved.
  EXPECT_EQ(h.st().LogSaved, kFalse);
  EXPECT_EQ(h.st().OrderOcc, 4);
  // With LogSaved set, Back leaves the copy path empty, whereas NEXT fills it in the same
  // situation.
  EXPECT_EQ(h.st().SlogsCopyPath, "");
}

TEST(Back, OnStationOneOnlyTheCaptionChanges) {
  Started h;
  h.Start();
  h.SetBox("001");  // typed without Enter: Back is still enabled
  h.st().LogSaved = kTrue;
  h.Click(0);
  EXPECT_TRUE(h.prompter.asked.empty());
  // There is no station before 1, so the number stays 5 and the log from start-up stays open.
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.Box(), "001");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701004SLog.csv");
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  ExpectAfterClick(h, false);
}

TEST(Back, MissingLogOffersTheFileDialog) {
  // Station 3 has its own log, so start-up succeeds and the removed log of station 2 matters only
  // to Back.
  Started h("003");
  h.cruise.Remove("q/codes/0701/LOGS/0701002SLog.csv");
  h.Start();
  h.st().LogSaved = kTrue;
  h.Click(0);
  ASSERT_EQ(h.prompter.Texts(), (std::vector<std::string>{"Log file Q:\\CODES\\0701\\LOGS\\0701002slog.csv not found!"}));
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::OK);
  ASSERT_EQ(h.prompter.dialogs, (std::vector<std::string>{"Open|Q:\\CODES\\0701\\LOGS\\|*.log"}));
  // No file was queued for the dialog, so the path that was not found stays as the log name.
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701002slog.csv");

  // A file chosen in the dialog becomes the log.
  h.SetBox("003");
  // Has to be set again because the first click cleared it; otherwise the save question would come
  // first.
  h.st().LogSaved = kTrue;
  h.prompter.files = {"Q:\\CODES\\0701\\LOGS\\0701001SLog.csv"};
  h.Click(0);
  EXPECT_EQ(h.st().SlogFile, "Q:\\CODES\\0701\\LOGS\\0701001SLog.csv");
}

// ---- LOAD and NEXT

TEST(Load, ToAStationWithASavedLog) {
  // LOAD adds one to the number in the box, so 000 leads to station 1.
  Started h("000");
  h.Start();
  EXPECT_EQ(h.Box(), "000");
  h.Click(1);
  EXPECT_TRUE(h.prompter.asked.empty());  // LOAD never saves
  EXPECT_EQ(h.st().OrderOcc, 1);
  EXPECT_EQ(h.Box(), "001");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701001slog.csv");
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  ASSERT_NE(h.partner(), nullptr);
  ExpectAfterClick(h, false);
}

TEST(Load, ToAStationWithoutLogOrCast) {
  Started h;
  h.Start();
  h.SetBox("004");  // as the start-up's log of station 4 leaves it
  h.Click(1);
  EXPECT_EQ(h.st().OrderOcc, 5);
  // The log name is set to the file looked for, even though station 5 has none; the caption then
  // stays LOAD.
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701005slog.csv");
  EXPECT_EQ(h.LoadCaption(), "LOAD");
  ExpectAfterClick(h, true);
}

TEST(Load, ACastLogReadReloadsThePartnerWindow) {
  Started h;
  h.Start();
  h.SetBox("004");
  h.TouchPartner();
  h.st().CastLogRead = kTrue;  // set by the first cast log read and never cleared
  // Disabled beforehand so that the later check proves the click enabled it.
  h.main()["Command1(2)"].enabled = false;
  h.Click(1);
  EXPECT_TRUE(h.PartnerReloaded());
  EXPECT_TRUE(h.main()["Command1(2)"].enabled);
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  EXPECT_EQ(h.st().LogSaved, kFalse);
}

TEST(Next, LeavesTheStationForTheNextOne) {
  Started h;
  h.Start();
  // Set by hand so that the click takes the NEXT route without a log having been loaded first.
  h.main()["Command1(1)"].caption = "NEXT";
  h.SetBox("002");
  h.st().LogSaved = kTrue;
  h.st().NavPositionUsed = kTrue;
  h.cx().grid().SetText(5, 7, "05");
  h.Click(1);
  EXPECT_TRUE(h.prompter.asked.empty());
  EXPECT_EQ(h.st().LogSaved, kFalse);
  EXPECT_EQ(h.st().NavPositionUsed, kFalse);
  // The copy path names the station on screen before the move (OrderOccStr 005).
  EXPECT_EQ(h.st().SlogsCopyPath, "Q:\\CODES\\0701\\SLOGS\\0701005slog.csv");
  // The move starts from the box, not from the current station: 2 + 1 gives 3, where 5 + 1 would
  // give 6.
  EXPECT_EQ(h.st().OrderOcc, 3);
  EXPECT_EQ(h.Box(), "003");
  EXPECT_EQ(h.cx().grid().Text(5, 7), "");
  EXPECT_EQ(h.main().statusPanels[0], "Loading Q:\\CODES\\0701\\LOGS\\0701003slog.csv");
  ExpectAfterClick(h, true);
}

TEST(Next, NegativeProcNumberStops) {
  Started h;
  h.Start();
  h.main()["Command1(1)"].caption = "NEXT";
  h.st().LogSaved = kTrue;
  h.SetBox("-3");
  h.Click(1);
  EXPECT_EQ(h.st().OrderOcc, 5);
  // The copy path is already set when the negative number stops the move, so leaving comes before
  // the range check.
  EXPECT_EQ(h.st().SlogsCopyPath, "Q:\\CODES\\0701\\SLOGS\\0701005slog.csv");
  ExpectAfterClick(h, false);
}

TEST(Next, NothingLoadedSetsTheCaptionByStation) {
  // Both boxes lead to a station without a log: 000 to station 1, whose log is removed below, and
  // 006 to station 7.
  for (auto [box, caption] : {std::pair{"000", "LOAD"}, std::pair{"006", "NEXT"}}) {
    Started h;
    h.cruise.Remove("q/codes/0701/LOGS/0701001SLog.csv");
    h.Start();
    h.main()["Command1(1)"].caption = "NEXT";
    h.st().LogSaved = kTrue;
    h.SetBox(box);
    h.Click(1);
    EXPECT_EQ(h.LoadCaption(), caption) << box;
  }
}

TEST(Next, ACastLogReadSetsCaptionsFromTheEventRecord) {
  Started h;
  h.Start();
  h.main()["Command1(1)"].caption = "NEXT";
  h.st().LogSaved = kTrue;
  h.st().CastLogRead = kTrue;
  // Station 7 has no saved log, so the reload of the partner window can only come from
  // CastLogRead.
  h.SetBox("006");
  h.TouchPartner();
  // The event record as the cast import leaves it (the placeholder import clears nothing).
  h.Click(1);
  EXPECT_TRUE(h.PartnerReloaded());
  EXPECT_EQ(h.main().statusPanels[4], "Loading CTDatDepth info...");
  EXPECT_EQ(h.main().caption.substr(0, 8), "Vastrin ");
  EXPECT_NE(h.main().caption.find(": Sta "), std::string::npos);
  // 16 is the length of the expected ending, so the number and the text must change together.
  EXPECT_EQ(h.partner()->caption.substr(h.partner()->caption.size() - 16), " PARN Sample Log");
  EXPECT_EQ(h.LoadCaption(), "NEXT");
}

// ---- the Proc# box

TEST(ProcBox, EnterAsksAndNoKeepsTheStationUntilTheBoxIsLeft) {
  Started h;
  h.Start();
  h.act.TypeText("frmSampForm", "Text1(0)", "12");
  h.prompter.answers = {Answer::No};
  h.act.PressEnter("frmSampForm", "Text1(0)");
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Do you want to load Sample Log 12? Y/N");
  EXPECT_EQ(h.prompter.asked[0].title, "Load Sample Log 12?");
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(h.prompter.asked[0].icon, Icon::Warning);
  EXPECT_EQ(h.st().OrderOcc, 5);
  // After No the box shows 12 while the station is still 5. That mismatch makes leaving the box
  // ask again.
  EXPECT_EQ(h.Box(), "12");

  h.prompter.answers = {Answer::Yes};
  h.act.Leave("frmSampForm", "Text1(0)");
  ASSERT_EQ(h.prompter.asked.size(), 2u);
  EXPECT_EQ(h.prompter.asked[1].text, "Changing Proc#, load new sample log? Y/N");
  EXPECT_EQ(h.prompter.asked[1].title, "Load new Station?");
  EXPECT_EQ(h.prompter.asked[1].icon, Icon::Warning);
  EXPECT_EQ(h.st().OrderOcc, 12);
  EXPECT_EQ(h.st().OrderOccStr, "012");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701012slog.csv");
  // Leaving gives no status text.
  EXPECT_EQ(h.main().statusPanels[0], "Change sampling scheme as needed then select the O2 T 1st cell   ");
}

TEST(ProcBox, EnterYesLoadsTheTypedStation) {
  Started h;
  h.Start();
  h.cx().grid().SetText(2, 6, "3.3");
  h.act.TypeText("frmSampForm", "Text1(0)", "2");
  h.prompter.answers = {Answer::Yes};
  h.act.PressEnter("frmSampForm", "Text1(0)");
  // The old number is the padded station text and the new one is shown as typed, followed by three
  // spaces.
  EXPECT_EQ(h.main().statusPanels[0], "Changed from Sample Log 005 to 2   ");
  EXPECT_EQ(h.st().OrderOcc, 2);
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701002slog.csv");
  EXPECT_EQ(h.cx().grid().Text(2, 6), "");
  // Now the box and the station agree: leaving asks nothing.
  h.act.Leave("frmSampForm", "Text1(0)");
  EXPECT_EQ(h.prompter.asked.size(), 1u);
}

TEST(ProcBox, SameNumberAsksNothing) {
  Started h;
  h.Start();
  // The comparison is by value, not by text: all three spellings equal station 5.
  for (const char* typed : {"5", "005", "5.0"}) {
    h.act.TypeText("frmSampForm", "Text1(0)", typed);
    h.act.PressEnter("frmSampForm", "Text1(0)");
    h.act.Leave("frmSampForm", "Text1(0)");
  }
  EXPECT_TRUE(h.prompter.asked.empty());
}

// ---- the Leg box

TEST(LegBox, EnterAndLeavingCopyItToThePartnerWindow) {
  Started h;
  h.Start();
  // Enter and leaving are tested with different texts, so the second check cannot pass on the
  // first copy.
  h.act.TypeText("frmSampForm", "Text1(3)", "II");
  h.act.PressEnter("frmSampForm", "Text1(3)");
  EXPECT_EQ((*h.partner())["Text1(3)"].text, "II");
  h.act.TypeText("frmSampForm", "Text1(3)", "III");
  h.act.Leave("frmSampForm", "Text1(3)");
  EXPECT_EQ((*h.partner())["Text1(3)"].text, "III");
}

// ---- Load O2s and Save

TEST(LoadO2s, MergesOnlyFromAnExistingCopy) {
  Started h;
  h.Start();
  // A starting value that only a merge replaces, which makes an unwanted merge visible.
  h.st().LoadMode = "SLOG";
  h.Click(3);  // no station left yet: no copy path
  EXPECT_EQ(h.st().LoadMode, "SLOG");
  ExpectAfterClick(h, true);
  // A path alone is not enough: the file does not exist until the Write below.
  h.st().SlogsCopyPath = "Q:\\CODES\\0701\\SLOGS\\0701004slog.csv";
  h.Click(3);
  EXPECT_EQ(h.st().LoadMode, "SLOG");
  h.cruise.Write("q/codes/0701/SLOGS/0701004slog.csv", {"004"});
  h.Click(3);
  EXPECT_EQ(h.st().LoadMode, "MERGELOGS");
}

TEST(SaveButton, LeavesTheSameStateAsTheOtherButtons) {
  Started h;
  h.Start();
  // Station 1 makes the click disable Back, which start-up had left enabled.
  h.SetBox("1");
  h.Click(2);
  ExpectAfterClick(h, false);
}

// ---- F3

TEST(Recovery, AsksAndNoDoesNothing) {
  Started h;
  h.Start();
  h.prompter.answers = {Answer::No};
  h.act.Key("F3");
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text,
            "Reload insurance key-entry? Y/N (Yes reloads O2 draw temps key-entered before crash)");
  EXPECT_EQ(h.prompter.asked[0].title, "Reload pre-crash sample log?");
  EXPECT_EQ(h.prompter.asked[0].icon, Icon::Critical);
}

// ---- the SLOGS copy path

TEST(SlogsCopyPath, ReplacesOnlyTheLogsFolderAtTheEnd) {
  ProgramState st;
  st.StudyCode = "0701";
  st.OrderOccStr = "012";
  st.LogsPath = "Q:\\CODES\\0701\\LOGS\\";
  EXPECT_EQ(SlogsCopyPathOf(st), "Q:\\CODES\\0701\\SLOGS\\0701012slog.csv");
  // LOGS occurs twice here and only the last one may change; replacing both would give
  // Q:\SLOGS\0701\SLOGS\.
  st.LogsPath = "Q:\\LOGS\\0701\\LOGS\\";
  EXPECT_EQ(SlogsCopyPathOf(st), "Q:\\LOGS\\0701\\SLOGS\\0701012slog.csv");
}

}  // namespace
}  // namespace vont
