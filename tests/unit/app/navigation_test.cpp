#include <gtest/gtest.h>

#include "app/navigation.h"
#include "outputs/bottle_values.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "support/acting_harness.h"
#include "support/partner_options.h"

namespace vont {
namespace {

using Harness = test::ActingHarness;

constexpr const char* kLogs = "Q:\\CODES\\0701\\LOGS\\";

// The program started on the nav_cruise fixture: logs saved for stations 1 to 4, value 5 at 005.
struct Started : Harness {
  explicit Started(const std::string& nextStation = "005") {
    root.SetCfgValue(5, nextStation);
  }
  // Starts the program; the station number stays the configured one whatever the loaded log says.
  void Start() {
    program->Start();
    ProgramState& s = st();
    s.OrderOcc = CInt(Val(root.ReadLines("c/vont/VONT.cfg").at(4)));
    s.OrderOccStr = Format(s.OrderOcc, "000");
  }
  void Push(const char* button) { act.Push(kMainWindow, button); }
  std::string Box() { return main().ProcBox().text; }
  void SetBox(const std::string& v) { main().ProcBox().text = v; }
  std::string LoadCaption() { return main().LoadButton().caption; }
  bool BackEnabled() { return main().BackButton().enabled; }
  // Marks the partner window so that a reload of it can be seen: only its load writes the
  // title of partner column 0.
  void TouchPartner() { partner()->grid()->SetText(0, 0, "touched"); }
  bool PartnerReloaded() { return partner() && partner()->grid()->Text(0, 0) == "Nisk"; }
  // The state a station left unsaved has, whatever its loading did.
  void Unsaved(const std::string& box = "005") {
    st().LogSaved = false;
    SetBox(box);
  }
  // A cast log of the station, so that the cast path reads a cast.
  void WriteCastLog(const std::string& station) {
    root.WriteLines("q/codes/0701/LOGS/0701" + station + ".log",
                 {"0701,186.150510,93.3,26.7,,,05-Jul-2007,07:20:10,32.9,-117.3,CTD,CTD AT DEPTH,,,05-Jul-2007,15:20:10,"
                  "STATION TYPE: ROS,1",
                  " 0,Jul 05 2007 15:00:00,32 54.00 N,117 18.00 W,Jul 05 2007 15:00:00,New Horizon,NH,0701,093.3 026.7,1,"
                  "AB,ROS,,,,,,,,,,,,",
                  "01,Jul 05 2007 15:10:00,32.9,-117.3,500.0,5.1234,34.1234,26.5,5.1,34.1,26.5,3.1,0,0,0,0,0,0,0,0.1,,,,",
                  "02,Jul 05 2007 15:15:00,32.9,-117.3,10.0,15.1234,33.5234,24.5,15.1,33.5,24.5,5.1,0,0,0,0,0,0,0,0.2,,,,"});
  }
};

void ExpectAfterClick(Started& h, bool backEnabled) {
  EXPECT_EQ(h.BackEnabled(), backEnabled);
  EXPECT_EQ(h.main().BackButton().tooltip, "Load previous station's saved sample log");
  EXPECT_EQ(h.main().focus, "SampleLog");
  EXPECT_EQ(h.cx().grid().Row(), 1);
  EXPECT_EQ(h.cx().grid().Col(), 4);
}

// ---- start-up: the station with a saved log

struct StartCase {
  std::string value5;
  std::vector<std::string> removed;  // logs taken away from the fixture
  std::string slogFile;              // the log named
  bool opened;                       // whether it exists and is opened
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "value 5 " << c.value5; }

class StartStation : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartStation, OpensTheStationsOrThePreviousLog) {
  const StartCase& c = GetParam();
  Started h(c.value5);
  for (const auto& r : c.removed) h.root.Remove("q/codes/0701/LOGS/" + r);
  h.Start();
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + c.slogFile);
  if (c.opened) {
    // The partner window is loaded, hidden, to take the log's partner fields.
    ASSERT_NE(h.partner(), nullptr);
    EXPECT_FALSE(h.partner()->visible());
    EXPECT_TRUE(h.PartnerReloaded());
    EXPECT_TRUE(h.prompter.asked.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartStation,
    ::testing::Values(StartCase{"005", {}, "0701004SLog.csv", true},  // the next station to do: the last one done
                      StartCase{"004", {}, "0701004SLog.csv", true},
                      StartCase{"2", {}, "0701002SLog.csv", true},
                      StartCase{"001", {}, "0701001SLog.csv", true},
                      StartCase{"001", {"0701001SLog.csv"}, "0701001SLog.csv", false},  // station 1's previous is 001
                      StartCase{"007", {}, "0701006SLog.csv", false}));                // neither 007 nor 006

// ---- Back

TEST(Back, CancelChangesNothing) {
  Started h;
  h.Start();
  h.Unsaved();
  h.main().LoadButton().caption = "LOAD";
  h.prompter.answers = {Answer::Cancel};
  h.Push(MainForm::kBackButton);
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Save this log before changing? Y/N/Cancel");
  EXPECT_EQ(h.prompter.asked[0].title, "Save Current Log?");
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.Box(), "005");
  EXPECT_EQ(h.LoadCaption(), "LOAD");
  EXPECT_EQ(h.st().SlogsCopyPath, "");
  EXPECT_EQ(h.cx().grid().Col(), 6);  // the click was cancelled: the start-up's current cell stays
}

TEST(Back, NoGoesToThePreviousStationsLog) {
  Started h;
  h.Start();
  h.Unsaved();
  h.cx().grid().SetText(3, 13, "x");
  h.prompter.answers = {Answer::No};
  h.Push(MainForm::kBackButton);
  EXPECT_EQ(h.st().SlogsCopyPath, "Q:\\CODES\\0701\\SLOGS\\0701005slog.csv");
  EXPECT_EQ(h.st().OrderOcc, 4);
  EXPECT_EQ(h.st().OrderOccStr, "004");
  EXPECT_EQ(h.Box(), "004");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701004slog.csv");
  EXPECT_EQ(h.cx().grid().Text(3, 13), "");  // the grid was cleared
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  ExpectAfterClick(h, true);
}

TEST(Back, SavedLogAsksNothing) {
  Started h;
  h.root.Remove("q/codes/0701/LOGS/0701004SLog.csv");
  h.Start();  // neither log of 005 nor of 004: the start-up imports cast 005, with its messages
  h.prompter.asked.clear();
  h.Unsaved();
  h.st().LogSaved = true;
  h.Push(MainForm::kBackButton);  // to station 4, whose log is gone: nothing is loaded
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Log file Q:\\CODES\\0701\\LOGS\\0701004slog.csv not found!");
  EXPECT_FALSE(h.st().LogSaved);
  EXPECT_EQ(h.st().OrderOcc, 4);
  EXPECT_EQ(h.st().SlogsCopyPath, "");
}

TEST(Back, OnStationOneOnlyTheCaptionChanges) {
  Started h;
  h.Start();
  h.main().LoadButton().caption = "LOAD";
  h.SetBox("001");  // typed without Enter: Back is still enabled
  h.st().LogSaved = true;
  h.Push(MainForm::kBackButton);
  EXPECT_TRUE(h.prompter.asked.empty());
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.Box(), "001");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701004SLog.csv");
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  ExpectAfterClick(h, false);
}

TEST(Back, MissingLogOffersTheFileDialog) {
  Started h("003");
  h.root.Remove("q/codes/0701/LOGS/0701002SLog.csv");
  h.Start();
  h.st().LogSaved = true;
  h.Push(MainForm::kBackButton);
  ASSERT_EQ(h.prompter.Texts(), (std::vector<std::string>{"Log file Q:\\CODES\\0701\\LOGS\\0701002slog.csv not found!"}));
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::OK);
  ASSERT_EQ(h.prompter.dialogs, (std::vector<std::string>{"Open"}));
  EXPECT_EQ(h.prompter.fileDialogs[0].folder, "Q:\\CODES\\0701\\LOGS\\");
  EXPECT_EQ(h.prompter.fileDialogs[0].pattern, "*.log");
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701002slog.csv");

  // A file chosen in the dialog becomes the log.
  h.SetBox("003");
  h.st().LogSaved = true;
  h.prompter.files = {"Q:\\CODES\\0701\\LOGS\\0701001SLog.csv"};
  h.Push(MainForm::kBackButton);
  EXPECT_EQ(h.st().SlogFile, "Q:\\CODES\\0701\\LOGS\\0701001SLog.csv");
}

// ---- LOAD and NEXT

TEST(Load, ToAStationWithASavedLog) {
  Started h("000");
  h.Start();
  EXPECT_EQ(h.Box(), "000");
  h.Push(MainForm::kLoadButton);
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
  h.main().LoadButton().caption = "LOAD";
  h.SetBox("004");  // as the start-up's log of station 4 leaves it
  h.Push(MainForm::kLoadButton);
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701005slog.csv");
  EXPECT_EQ(h.LoadCaption(), "LOAD");
  ExpectAfterClick(h, true);
}

TEST(Load, ACastLogReadReloadsThePartnerWindow) {
  Started h;
  h.WriteCastLog("005");
  h.Start();
  h.main().LoadButton().caption = "LOAD";
  h.SetBox("004");
  h.TouchPartner();
  h.st().CastLogRead = true;  // set by the first cast log read and never cleared
  h.main().SaveButton().enabled = false;
  h.st().LogSaved = true;
  h.Push(MainForm::kLoadButton);
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_TRUE(h.PartnerReloaded());
  EXPECT_TRUE(h.main().SaveButton().enabled);
  EXPECT_EQ(h.LoadCaption(), "NEXT");
  EXPECT_FALSE(h.st().LogSaved);
}

TEST(Next, LeavesTheStationForTheNextOne) {
  Started h;
  h.Start();
  h.main().LoadButton().caption = "NEXT";
  h.SetBox("002");
  h.st().LogSaved = true;
  h.st().NavPositionUsed = true;
  h.cx().grid().SetText(5, 13, "x");
  h.Push(MainForm::kLoadButton);
  EXPECT_TRUE(h.prompter.asked.empty());
  EXPECT_FALSE(h.st().NavPositionUsed);
  // The copy path names the station on screen before the move (OrderOccStr 005).
  EXPECT_EQ(h.st().SlogsCopyPath, "Q:\\CODES\\0701\\SLOGS\\0701005slog.csv");
  EXPECT_EQ(h.st().OrderOcc, 3);
  EXPECT_EQ(h.Box(), "003");
  EXPECT_EQ(h.cx().grid().Text(5, 13), "");
  EXPECT_EQ(h.main().statusPanels[0], "Loading Q:\\CODES\\0701\\LOGS\\0701003slog.csv");
  ExpectAfterClick(h, true);
}

TEST(Next, NegativeProcNumberStops) {
  Started h;
  h.Start();
  h.Unsaved();
  h.main().LoadButton().caption = "NEXT";
  h.st().LogSaved = true;
  h.SetBox("-3");
  h.Push(MainForm::kLoadButton);
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.st().SlogsCopyPath, "Q:\\CODES\\0701\\SLOGS\\0701005slog.csv");
  ExpectAfterClick(h, false);
}

TEST(Next, NothingLoadedSetsTheCaptionByStation) {
  for (auto [box, caption] : {std::pair{"000", "LOAD"}, std::pair{"006", "NEXT"}}) {
    Started h;
    h.root.Remove("q/codes/0701/LOGS/0701001SLog.csv");
    h.Start();
    h.main().LoadButton().caption = "NEXT";
    h.st().LogSaved = true;
    h.SetBox(box);
    h.Push(MainForm::kLoadButton);
    EXPECT_EQ(h.LoadCaption(), caption) << box;
  }
}

TEST(Next, ACastLogReadSetsCaptionsFromTheEventRecord) {
  Started h;
  h.WriteCastLog("007");
  h.Start();
  h.main().LoadButton().caption = "NEXT";
  h.st().LogSaved = true;
  h.st().CastLogRead = true;
  h.SetBox("006");
  h.TouchPartner();
  h.Push(MainForm::kLoadButton);
  EXPECT_EQ(h.st().OrderOcc, 7);
  EXPECT_TRUE(h.PartnerReloaded());
  EXPECT_EQ(h.main().statusPanels[4], "Loading CTDatDepth info...");
  EXPECT_EQ(h.main().caption.substr(0, 8), "Vastrin ");
  EXPECT_NE(h.main().caption.find(": Sta "), std::string::npos);
  EXPECT_EQ(h.partner()->caption.substr(h.partner()->caption.size() - 16), " PARN Sample Log");
  EXPECT_EQ(h.LoadCaption(), "NEXT");
}

// ---- the Proc# box

TEST(ProcBox, EnterAsksAndNoKeepsTheStationUntilTheBoxIsLeft) {
  Started h;
  h.Start();
  h.prompter.asked.clear();
  h.act.TypeText(kMainWindow, MainForm::kProcBox, "12");
  h.prompter.answers = {Answer::No};
  h.act.PressEnter(kMainWindow, MainForm::kProcBox);
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Do you want to load Sample Log 12? Y/N");
  EXPECT_EQ(h.prompter.asked[0].title, "Load Sample Log 12?");
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(h.prompter.asked[0].icon, Icon::Warning);
  EXPECT_EQ(h.st().OrderOcc, 5);
  EXPECT_EQ(h.Box(), "12");

  h.prompter.answers = {Answer::Yes};
  h.act.Leave(kMainWindow, MainForm::kProcBox);
  // Station 12 has neither log: the cast log dialog (cancelled) leads to the import, which
  // finds no CTD files and says so; nothing is laid out.
  ASSERT_EQ(h.prompter.asked.size(), 3u);
  EXPECT_EQ(h.prompter.asked[2].text, "Unable to find file Q:\\CODES\\0701\\CTD\\0701012.MRK. Use Create Log menu "
                                      "option to manually create a sample log.");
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
  h.cx().grid().SetText(2, 13, "x");
  h.act.TypeText(kMainWindow, MainForm::kProcBox, "2");
  h.prompter.answers = {Answer::Yes};
  h.act.PressEnter(kMainWindow, MainForm::kProcBox);
  EXPECT_EQ(h.main().statusPanels[0], "Changed from Sample Log 005 to 2   ");
  EXPECT_EQ(h.st().OrderOcc, 2);
  EXPECT_EQ(h.st().SlogFile, std::string(kLogs) + "0701002slog.csv");
  EXPECT_EQ(h.cx().grid().Text(2, 13), "");
  // Now the box and the station agree: leaving asks nothing.
  h.act.Leave(kMainWindow, MainForm::kProcBox);
  EXPECT_EQ(h.prompter.asked.size(), 1u);
}

TEST(ProcBox, SameNumberAsksNothing) {
  Started h;
  h.Start();
  for (const char* typed : {"5", "005", "5.0"}) {
    h.act.TypeText(kMainWindow, MainForm::kProcBox, typed);
    h.act.PressEnter(kMainWindow, MainForm::kProcBox);
    h.act.Leave(kMainWindow, MainForm::kProcBox);
  }
  EXPECT_TRUE(h.prompter.asked.empty());
}

// A station shown from its saved log by LOAD or by a typed Proc# must not keep the cast of the
// station left behind: the salt and station files take the CTD temperature and salinity of each
// bottle from the cast log table before the marker cells of the grid.
TEST(SavedLogAfterACast, LoadAndProcNumberLeaveNoCastOfTheStationLeft) {
  struct Case {
    const char* how;
    bool byLoad;
  };
  for (Case c : {Case{"LOAD", true}, Case{"Proc# Enter", false}}) {
    Started h("006");
    h.WriteCastLog("006");
    h.Start();  // no log of 006 or 005: the cast log of 006 is laid out
    ASSERT_EQ(h.st().CtdLogTable.Get(1, 5), "5.1234") << c.how;
    ASSERT_EQ(h.LoadCaption(), "LOAD") << c.how;
    if (c.byLoad) {
      h.SetBox("002");
      h.Push(MainForm::kLoadButton);
    } else {
      h.act.TypeText(kMainWindow, MainForm::kProcBox, "3");
      h.prompter.answers = {Answer::Yes};
      h.act.PressEnter(kMainWindow, MainForm::kProcBox);
    }
    ASSERT_EQ(h.st().OrderOcc, 3) << c.how;
    ASSERT_EQ(h.cx().grid().Text(1, kMrkT), "4.50") << c.how;  // station 3's own log
    EXPECT_EQ(h.st().CtdLogTable.Get(1, 5), "") << c.how;
    EXPECT_EQ(h.st().CtdLogTable.Get(0, 8), "") << c.how;
    EXPECT_EQ(h.st().EventFields[2], "") << c.how;
    EXPECT_EQ(StationTemperature(h.cx(), 1), MarkerTemperature("4.50")) << c.how;
  }
}

// The restart after the configuration editor opens the configured station as a fresh start does:
// a station shown from its saved log has no cast of the station that was on screen before.
TEST(SavedLogAfterACast, RestartOnAStationWithASavedLogLeavesNoCast) {
  Started h("006");
  h.WriteCastLog("006");
  h.Start();
  ASSERT_EQ(h.st().CtdLogTable.Get(1, 5), "5.1234");
  h.root.SetCfgValue(5, "003");
  h.program->Restart();
  ASSERT_EQ(h.cx().grid().Text(1, kMrkT), "4.50");  // station 3's own log
  EXPECT_EQ(h.st().CtdLogTable.Get(1, 5), "");
  EXPECT_EQ(StationTemperature(h.cx(), 1), MarkerTemperature("4.50"));
}

// ---- the Leg box

TEST(LegBox, EnterAndLeavingCopyItToThePartnerWindow) {
  Started h;
  h.Start();
  h.act.TypeText(kMainWindow, MainForm::kLegBox, "II");
  h.act.PressEnter(kMainWindow, MainForm::kLegBox);
  EXPECT_EQ(h.partner()->LegBox().text, "II");
  h.act.TypeText(kMainWindow, MainForm::kLegBox, "III");
  h.act.Leave(kMainWindow, MainForm::kLegBox);
  EXPECT_EQ(h.partner()->LegBox().text, "III");
}

// ---- Load O2s and Save

TEST(LoadO2s, MergesOnlyFromAnExistingCopy) {
  Started h;
  h.Start();
  h.st().LoadMode = "SLOG";
  h.Push(MainForm::kLoadO2sButton);  // no station left yet: no copy path
  EXPECT_EQ(h.st().LoadMode, "SLOG");
  ExpectAfterClick(h, true);
  h.st().SlogsCopyPath = "Q:\\CODES\\0701\\SLOGS\\0701004slog.csv";
  h.Push(MainForm::kLoadO2sButton);
  EXPECT_EQ(h.st().LoadMode, "SLOG");
  h.root.WriteLines("q/codes/0701/SLOGS/0701004slog.csv", {"004,,,,,,,,,,,,,,,Blue"});
  h.Push(MainForm::kLoadO2sButton);
  EXPECT_EQ(h.main().NutRack().text, "Blue") << "merged";
  EXPECT_EQ(h.st().LoadMode, "SLOG") << "the merge mode is the merge's own";
}

// Load O2s leaves the merged entries to be saved; the mode goes back after the merge, so a
// station reached afterwards is read as the log it is, and counts as saved: NEXT does not write
// it again.
TEST(LoadO2s, LaterLoadsReadTheirOwnLog) {
  Started h;
  h.Start();
  h.root.WriteLines("q/codes/0701/SLOGS/0701003slog.csv", {"3,,Old,,,,,,,,,,3,4,2,Blue", "Nisk", "01,01,,201,1.5"});
  h.st().SlogsCopyPath = "Q:\\CODES\\0701\\SLOGS\\0701003slog.csv";
  h.Push(MainForm::kLoadO2sButton);
  EXPECT_EQ(h.cx().grid().Text(1, 5), "201");
  EXPECT_FALSE(h.st().LogSaved) << "the merged flasks are not in the station's file yet";
  std::vector<std::string> station3 = h.root.ReadLines("q/codes/0701/LOGS/0701003SLog.csv");
  h.prompter.answers = {Answer::No};
  h.Push(MainForm::kBackButton);
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.st().OrderOccStr, "003");
  EXPECT_EQ(h.st().LoadMode, "");
  EXPECT_EQ(h.main().NutRack().text, "Red") << "the header of station 3's own log";
  EXPECT_EQ(h.main().VesselBox().text, "New Horizon") << "which a merge leaves alone";
  EXPECT_TRUE(h.st().LogSaved);
  h.Push(MainForm::kLoadButton);  // NEXT: nothing to save, no question
  EXPECT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.root.ReadLines("q/codes/0701/LOGS/0701003SLog.csv"), station3);
  EXPECT_EQ(h.st().OrderOccStr, "004");
}

TEST(SaveButton, LeavesTheSameStateAsTheOtherButtons) {
  Started h;
  h.Start();
  h.st().LogSaved = true;  // nothing new to save: the save asks nothing
  h.SetBox("1");
  h.Push(MainForm::kSaveButton);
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
  st.LogsPath = "Q:\\LOGS\\0701\\LOGS\\";
  EXPECT_EQ(SlogsCopyPathOf(st), "Q:\\LOGS\\0701\\SLOGS\\0701012slog.csv");
}

}  // namespace
}  // namespace vont

namespace vont {
namespace {

// ---- LOAD and NEXT on a cruise whose casts come from their CTD files: the cast log dialog is
// cancelled, so the import inside LoadStation lays the cast out already.

struct CtdCruise : Harness {
  CtdCruise() : Harness("ctd_cruise") {
    root.WriteLines("c/vont/PARNStaProtocol.txt", {"Line,Sta,TOC,CastType,PRPOOS,Lugols,SCCOOS#",
                                                "93.3, 26.7, Full Profile, CARDINAL, Yes, No,",
                                                "93.3, 28.0, Normal, SCCOOS, Cancelled-Time, No, 2"});
  }
  void Click() { act.Push(kMainWindow, MainForm::kLoadButton); }
  bool Option(const std::string& name) { return (*partner())[name].value; }
};

TEST(CastStations, LoadAndNextLayEachCastOutOnceAndReloadThePartnerForIt) {
  CtdCruise h;
  h.program->Start();  // station 1 from its CTD files
  ASSERT_EQ(h.st().OrderOcc, 1);
  EXPECT_EQ(h.st().CastLayouts, 1);
  ASSERT_NE(h.partner(), nullptr);
  EXPECT_TRUE(h.Option(kFullProfile)) << "station 93.3 26.7: Full Profile";
  EXPECT_TRUE(h.Option(kCardinal));
  EXPECT_EQ(h.main().LoadButton().caption, "LOAD");

  // 12-bottle sampling spends two salt numbers per cast.
  h.main().Menu("mnuBtl12").checked = true;
  h.st().SaltSampleNo = 5;
  h.prompter.asked.clear();
  h.Click();  // LOAD: station 2
  ASSERT_EQ(h.st().OrderOcc, 2);
  EXPECT_EQ(h.st().CastLayouts, 2);
  EXPECT_EQ(h.st().SaltSampleNo, 7);
  EXPECT_EQ(h.cx().grid().Text(1, kSalt), "05");
  EXPECT_EQ(h.main().LoadButton().caption, "NEXT");
  EXPECT_EQ(h.main().Station().text, "28.0");
  // The partner window is loaded for station 2: its protocol line, its depths, its header.
  EXPECT_EQ(h.partner()->Station().text, "28.0");
  EXPECT_TRUE(h.Option(kNormalLine)) << "station 93.3 28.0: Normal Line";
  EXPECT_TRUE(h.Option(kSccoos));
  EXPECT_EQ(h.partner()->SccoosCastBox().text, "2");
  EXPECT_TRUE(h.Option(kPrpoosCancelledTime));
  EXPECT_EQ(h.partner()->grid()->Text(1, 0), h.cx().grid().Text(1, kNiskin));
  EXPECT_EQ(h.partner()->grid()->Text(0, 0), "Nisk");

  // NEXT saves station 2 (Save Data? No) and goes on to station 3, whose cast is B.
  h.prompter.answers = {Answer::No};
  h.Click();
  ASSERT_EQ(h.st().OrderOcc, 3);
  EXPECT_EQ(h.st().CastLayouts, 3);
  EXPECT_EQ(h.st().SaltSampleNo, 9);
  EXPECT_EQ(h.cx().grid().Text(1, kSalt), "07");

  // A station typed into the Proc# box and confirmed with Enter: laid out once as well.
  h.act.TypeText(kMainWindow, MainForm::kProcBox, "6");
  h.prompter.answers = {Answer::Yes};
  h.act.PressEnter(kMainWindow, MainForm::kProcBox);
  ASSERT_EQ(h.st().OrderOcc, 6);
  EXPECT_EQ(h.st().CastLayouts, 4);
  EXPECT_EQ(h.st().SaltSampleNo, 11);
  EXPECT_EQ(h.cx().grid().Text(1, kSalt), "09");
}

}  // namespace
}  // namespace vont
