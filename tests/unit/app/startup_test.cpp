/*
 * Runs the program's start-up on a temporary copy of a small cruise folder and checks what reaches
 * the header boxes, grid, menus, help and prompts. A test may first change files or configuration
 * lines in that copy. Then a Program is built whose drives are mapped into the folder, and either
 * the configuration and header steps or the whole start-up is run. Changes made with Set live in
 * memory until Make writes them out, so they must come before it. The prompter and desktop record
 * what the program asks or opens, and the tests read them back afterwards. The demo cruise test at
 * the end builds its own Program without the fixture.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "app/startup.h"
#include "samplelog/initials_window.h"
#include "state/configuration.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::RecordingDesktop;
using testing::RecordingPrompter;
using testing::TempDir;

// The foundation cruise in a temporary folder; a value of its configuration can be changed
// before the program starts.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    t.CopyFrom(VONT_FIXTURES "/foundation");
    auto lines = FileSystem::SplitLines(t.Read("c/vont/VONT.cfg"));
    config.assign(lines.begin(), lines.end());
  }
  // The value number counts from 1, so Set(5, "7") replaces config[4]. There is no range check:
  // the line must exist in the fixture's file.
  void Set(int value, const std::string& text) { config[std::size_t(value - 1)] = text; }
  // Writes the whole file again on every Make. A test that removes or replaces VONT.cfg therefore
  // has to build its own Program, or its change would be overwritten.
  void WriteConfig() {
    std::string s;
    for (const auto& l : config) s += l + "\r\n";
    t.Write("c/vont/VONT.cfg", s);
  }
  // Assigning the new Program destroys the previous one, so a form reference kept from an earlier
  // Header() or Start() must not be used after another call.
  Program& Make() {
    WriteConfig();
    program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(t.str())), prompter, desktop, clock);
    return *program;
  }
  // The start-up as far as the header boxes, without the station step.
  MainForm& Header() {
    Program& p = Make();
    EXPECT_TRUE(LoadConfiguration(p.state(), p.files(), prompter));
    FillHeaderBoxes(p.cx());
    return p.cx().main();
  }
  // The whole start-up; questions the station step may ask are answered No / Cancel.
  MainForm& Start() {
    Program& p = Make();
    prompter.strict = false;
    p.Start();
    return p.cx().main();
  }

  TempDir t;
  std::vector<std::string> config;
  RecordingPrompter prompter;
  RecordingDesktop desktop;
  Clock clock;
  // Declared last, so it is destroyed first, while the prompter, desktop and clock it was given
  // still exist.
  std::unique_ptr<Program> program;
};

// Line and Station show their first item, but a box text need not be one of its items: the oxygen
// case shows "3" while the list spells it "03".
TEST_F(Startup, HeaderBoxesFromTheConfigurationAndLists) {
  MainForm& f = Header();
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(f.ExpeditionBox().text, "Vastrin 0701");
  EXPECT_EQ(f.VesselBox().text, "R/V Roger Revelle");
  EXPECT_EQ(f.LegBox().text, "I");
  EXPECT_EQ(f.Line().items, (std::vector<std::string>{"93.3", "90.0"}));
  EXPECT_EQ(f.Line().text, "93.3");
  EXPECT_EQ(f.Station().items, (std::vector<std::string>{"26.7", "28.0", "30.0"}));
  EXPECT_EQ(f.Station().text, "26.7");
  EXPECT_EQ(f.CastType().items, (std::vector<std::string>{"CTD", "ANCILL", "PRODO"}));
  EXPECT_EQ(f.CastType().text, "CTD");
  EXPECT_EQ(f.CastNumber().items, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(f.CastNumber().text, "2");
  EXPECT_EQ(f.O2Case().items, (std::vector<std::string>{"01", "02", "03", "03 cont'd"}));
  EXPECT_EQ(f.O2Case().text, "3");  // value 16, not the first item
  EXPECT_EQ(program->state().DefaultO2Case, 3);
  EXPECT_EQ(f.SaltCase().text, "A");
  EXPECT_EQ(f.NutRack().text, "Red");
  EXPECT_EQ(f.ProcBox().text, "0");
}

// Numbers from 1 to 999 are trimmed and padded to three digits: "7" gives "007" and " 12 " gives
// "012". Zero, negative numbers, longer numbers and text that is no number stay as written.
TEST_F(Startup, ProcNumberBox) {
  struct Case {
    std::string value, box;
  } cases[] = {{"7", "007"}, {"005", "005"}, {"0", "0"}, {"000", "000"}, {"abc", "abc"},
               {"-3", "-3"}, {"1234", "1234"}, {" 12 ", "012"}};
  for (const auto& c : cases) {
    Set(5, c.value);
    EXPECT_EQ(Header().ProcBox().text, c.box) << '"' << c.value << '"';
  }
}

// The list file is named after the line without its point and blanks: "76.7" gives "767" and so
// Line767.txt. Secret.txt lies one folder above the lists and holds a text of its own, so if it
// were ever read, the comparison of the items would fail.
TEST_F(Startup, TheLineBoxNamesTheStationList) {
  t.Write("c/vont/Line767.txt", "49.0\r\n51.0\r\n");
  t.Write("c/Secret.txt", "LEAKED\r\n");
  t.Write("c/vont/Line.txt", "EMPTY\r\n");
  struct Case {
    std::string line;
    std::vector<std::string> stations;
  } cases[] = {
      {"93.3", {"26.7", "28.0", "30.0"}},
      {" 93.3", {"26.7", "28.0", "30.0"}},  // blanks stripped
      {"9 3.3 ", {"26.7", "28.0", "30.0"}},
      {"76.7", {"49.0", "51.0"}},
      {"80.0", {}},                         // no list for this line
      {"\\..\\Secret", {}},                 // never a file outside the program folder
      {"/../Secret", {}},
      {"..\\..\\Secret", {}},
      {"C:\\Secret", {}},
      {"..", {}},
      {"", {"EMPTY"}},                      // no Line text: the list is Line.txt
  };
  for (const auto& c : cases) {
    t.Write("c/vont/Lines.txt", c.line + "\r\n");
    MainForm& f = Header();
    // The box keeps the text exactly as the file has it, blanks included; only the lookup of the
    // station list strips them.
    EXPECT_EQ(f.Line().text, c.line);
    EXPECT_EQ(f.Station().items, c.stations) << '"' << c.line << '"';
    EXPECT_EQ(f.Station().text, c.stations.empty() ? "" : c.stations[0]);
    EXPECT_TRUE(prompter.asked.empty());
  }
  // An empty number and no number are different results: "" leads to Line.txt, while nullopt means
  // that no list is read. Hence ".." must give nullopt and not shrink to "" when its points are
  // dropped.
  EXPECT_EQ(LineListNumber(" 93.3"), "933");
  EXPECT_EQ(LineListNumber(""), "");
  EXPECT_EQ(LineListNumber("a:b"), std::nullopt);
  EXPECT_EQ(LineListNumber(".."), std::nullopt);
}

// The line and station lists may be absent silently. Of the three files removed here, only
// NutRacks.txt is reported, and its box stays empty as well.
TEST_F(Startup, MissingComboListsGiveEmptyBoxesWithoutAMessage) {
  for (const char* f : {"Lines.txt", "Line933.txt", "NutRacks.txt"}) t.Remove(std::string("c/vont/") + f);
  MainForm& f = Header();
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Can't find C:\\VONT\\NutRacks.txt, fix/find and rerun..."});
  EXPECT_TRUE(f.Line().items.empty());
  EXPECT_EQ(f.Line().text, "");
  EXPECT_EQ(f.Station().text, "");
  EXPECT_EQ(f.NutRack().text, "");
}

// Initials.txt comes first, then watch.txt, then the captions of the window's design. Boxes beyond
// the end of the list are hidden: five initials fill boxes 0 to 4 and hide box 5.
TEST_F(Startup, InitialsFromTheListOrWatchTxt) {
  Form& a = Header();
  (void)a;
  auto& w = static_cast<InitialsForm&>(program->forms().Ensure(kInitialsWindow));
  EXPECT_EQ(w.InitialsBox(0).caption, "JD");
  EXPECT_EQ(w.InitialsBox(4).caption, "AW");
  EXPECT_FALSE(w.InitialsBox(5).visible);

  t.Remove("c/vont/Initials.txt");
  t.Write("c/vont/watch.txt", "W1\r\nW2\r\n");
  // Builds a new Program, so the initials window is filled afresh and w no longer refers to a
  // living window.
  Header();
  auto& w2 = static_cast<InitialsForm&>(program->forms().Ensure(kInitialsWindow));
  EXPECT_EQ(w2.InitialsBox(1).caption, "W2");
  EXPECT_FALSE(w2.InitialsBox(2).visible);

  t.Remove("c/vont/watch.txt");
  Header();
  auto& w3 = static_cast<InitialsForm&>(program->forms().Ensure(kInitialsWindow));
  EXPECT_EQ(w3.InitialsBox(0).caption, "AB");  // the design captions stay
  EXPECT_TRUE(w3.InitialsBox(19).visible);
}

// The fixture's Proc# is 0, so no station is opened. Start() makes the prompter lenient, which is
// why the empty list of questions has to be checked here.
TEST_F(Startup, TheWholeSequenceWithoutAStation) {
  MainForm& f = Start();
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.caption, "Vastrin 0701: Sta 93.3  26.7 Sample Log");
  EXPECT_EQ(f.statusPanels[4], "v12.05.35");
  const Grid& g = *f.grid();
  EXPECT_EQ(g.Text(0, 0), "Nisk");
  EXPECT_EQ(g.Text(0, 17), "Comments");
  EXPECT_EQ(g.Text(25, 1), "Init.");
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 6);
  EXPECT_EQ(g.ToolTip(), "Double-click to change the temperatures entry; row 1 for deep 1st, last row for shallow 1st.");
  EXPECT_FALSE(f.BackButton().enabled);
  // The initials window is loaded during the start-up but stays hidden.
  EXPECT_TRUE(program->forms().IsLoaded(kInitialsWindow));
  EXPECT_FALSE(program->forms().Get(kInitialsWindow)->visible());
  EXPECT_TRUE(f.Menu("mnuHighlights").checked);
  // banding of the even rows
  EXPECT_EQ(g.ShownColor(2, 3), kLightGrey);
  EXPECT_EQ(g.ShownColor(3, 3), kWhite);
}

// Back needs a number above 1: "2" and "7" enable it, while "0", "1" and "abc" do not. The bottle
// value is compared as a number, so "012" counts as 12, but "12.5" and an empty value do not.
TEST_F(Startup, BackButtonAndTwelveBottleSampling) {
  struct Case {
    std::string proc, bottles;
    bool back, twelve;
  } cases[] = {{"0", "12", false, true},   {"1", "24", false, false}, {"2", "12.5", true, false},
               {"7", "", true, false},     {"abc", "012", false, true}};
  for (const auto& c : cases) {
    Set(5, c.proc);
    Set(18, c.bottles);
    MainForm& f = Start();
    EXPECT_EQ(f.BackButton().enabled, c.back) << c.proc;
    EXPECT_EQ(f.Menu("mnuBtl12").checked, c.twelve) << '"' << c.bottles << '"';
  }
}

TEST_F(Startup, WithoutAConfigurationTheWindowKeepsItsDesign) {
  t.Remove("c/vont/VONT.cfg");
  // Built directly, because Make() would write the removed configuration back.
  Program p(FileSystem(DriveMap::WithRoot(t.str())), prompter, desktop, clock);
  p.Start();
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unable to find C:\\VONT\\VONT.cfg"});
  MainForm& f = p.cx().main();
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.caption, "VONT  ");
  EXPECT_EQ(f.ExpeditionBox().text, "Text1");
  EXPECT_TRUE(f.Line().items.empty());
  EXPECT_EQ(f.grid()->Text(0, 0), "");
  EXPECT_EQ(f.statusPanels[4], "v12.05.35");
  EXPECT_EQ(f.statusPanels[0], "Change sampling scheme as needed then select the O2 T 1st cell   ");
}

// The messages are compared in order, so this also fixes that SampleCols.txt is reported before
// SaltCases.txt. A missing list costs only what it fills: the oxygen case still gets its text.
TEST_F(Startup, MissingListsAreReportedAndStartUpGoesOn) {
  t.Remove("c/vont/SampleCols.txt");
  t.Remove("c/vont/SaltCases.txt");
  MainForm& f = Start();
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{
                                  "Can't find C:\\VONT\\SampleCols.txt, fix/find and rerun...",
                                  "Can't find C:\\VONT\\SaltCases.txt, fix/find and rerun...",
                              }));
  EXPECT_EQ(f.grid()->Text(0, 0), "");
  EXPECT_EQ(f.SaltCase().text, "");
  EXPECT_EQ(f.O2Case().text, "3");
  EXPECT_TRUE(f.visible());
}

// The page is looked up at each request, not once at start-up: the file written between the two
// requests is the one the second request opens. The key and the menu entry lead to the same page.
TEST_F(Startup, HelpOpensTheProgramFolderPageOrTheShippedOne) {
  Program& p = Make();
  p.Start();
  p.PressKey("F1");
  ASSERT_EQ(desktop.helpPages.size(), 1u);
  EXPECT_EQ(desktop.helpPages[0], std::string(VONT_SHARE_DIR) + "/resources/help/module_1.htm");
  t.Write("c/vont/HELP2012/Module_1.htm", "<html></html>");
  p.Dispatch(Event{EventKind::Click, "frmSampForm", "mnuhtml"});
  ASSERT_EQ(desktop.helpPages.size(), 2u);
  EXPECT_EQ(desktop.helpPages[1], t / "c/vont/HELP2012/Module_1.htm");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(Startup, ExitAsksFirst) {
  Program& p = Make();
  p.Start();
  prompter.answers = {Answer::No};
  p.PressKey("Ctrl+X");
  // An ASSERT, because the checks below read asked[0] and must not run on an empty list.
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Quit? Y/N");
  EXPECT_EQ(prompter.asked[0].title, "Exit Program?");
  EXPECT_EQ(prompter.asked[0].buttons, Buttons::YesNo);
  EXPECT_FALSE(p.Ended());
  EXPECT_TRUE(p.cx().main().visible());
}

TEST_F(Startup, BadConfigurationFilesStillOpenTheWindow) {
  std::string binary;
  // Since 131 is odd, the bytes run through all 256 values before they repeat (7, 138, 13 and so
  // on). The file thus holds zero bytes and line ends at odd places.
  for (int i = 0; i < 8192; ++i) binary += char((i * 131 + 7) % 256);
  for (const std::string& bytes : {std::string(), binary, std::string(100000, 'x') + "\r\n" + std::string(100000, '.')}) {
    t.Write("c/vont/VONT.cfg", bytes);
    Program p(FileSystem(DriveMap::WithRoot(t.str())), prompter, desktop, clock);
    prompter.strict = false;
    p.Start();
    EXPECT_TRUE(p.cx().main().visible());
    // Faults may be told, but only in boxes with a single OK button; a damaged file must not lead
    // to a question that needs a decision.
    for (const auto& q : prompter.asked) EXPECT_EQ(q.buttons, Buttons::OK);
    // The prompter outlives each Program, so the messages of one case would otherwise be checked
    // again in the next.
    prompter.asked.clear();
  }
}

}  // namespace
}  // namespace vont

namespace vont {
namespace {

// The demo cruise that scripts/demo opens: its configuration and lists load without a message.
TEST(DemoCruise, LoadsWithoutAMessage) {
  TempDir t;
  t.CopyFrom(VONT_DEMO);
  RecordingPrompter prompter;
  RecordingDesktop desktop;
  Clock clock;
  Program p(FileSystem(DriveMap::WithRoot(t.str())), prompter, desktop, clock);
  ASSERT_TRUE(LoadConfiguration(p.state(), p.files(), prompter));
  FillHeaderBoxes(p.cx());
  // Texts()[0] is evaluated only when the check fails, and then there is at least one message, so
  // the index is valid.
  EXPECT_TRUE(prompter.asked.empty()) << prompter.Texts()[0];
  const ProgramState& st = p.state();
  EXPECT_EQ(st.OrderOccStr, "001");
  EXPECT_EQ(st.ColumnTitles.size(), 18u);
  MainForm& f = p.cx().main();
  EXPECT_EQ(f.Line().text, "93.3");
  EXPECT_FALSE(f.Station().items.empty());
  // Every line offered needs its station list: "93.3" must have Line933.txt. A line name that
  // gives no number becomes "Line?.txt", so it shows up as a missing file.
  for (const auto& line : f.Line().items) {
    std::string list = st.ProgPath + "Line" + LineListNumber(line).value_or("?") + ".txt";
    EXPECT_TRUE(p.files().FileExists(list)) << list;
  }
  for (int c = 1; c <= 6; ++c) {
    auto flasks = ReadListLines(st.ProgPath + "O2Case0" + std::to_string(c) + ".txt", p.files(), p.cx().prompter);
    EXPECT_EQ(flasks.size(), 24u) << c;
  }
  EXPECT_EQ(ReadListLines(st.ProgPath + "bottles.txt", p.files(), p.cx().prompter).size(), 14u);
  EXPECT_TRUE(p.files().FileExists(st.ProgPath + st.Holdcfg[Cfg::StationList]));
  EXPECT_TRUE(p.files().FileExists("C:\\VONT\\PARN.cfg"));
  EXPECT_TRUE(p.files().FileExists(st.DataPath + "Chl\\chl.cfg"));
  EXPECT_TRUE(p.files().IsFolder(st.LogsPath));
  EXPECT_TRUE(p.files().IsFolder(st.AtDepthPath));
}

}  // namespace
}  // namespace vont
