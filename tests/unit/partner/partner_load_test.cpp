#include <gtest/gtest.h>
#include <algorithm>

#include "form/combo_fill.h"
#include "partner/partner_window.h"
#include "support/acting_harness.h"
#include "support/partner_options.h"

namespace vont {
namespace {

using Harness = test::ActingHarness;

// The program started without a station (value 5 at 000), the main window showing the given
// Line and Sta, then the partner window loaded.
struct PartnerRun : Harness {
  PartnerRun() { root.SetCfgValue(5, "000"); }
  PartnerForm& Load(const std::string& line = "93.3", const std::string& sta = "26.7") {
    program->Start();
    main().Line().text = line;
    main().Station().text = sta;
    LoadPartnerWindow(cx());
    return *partner();
  }
};

bool Selected(Form& f, const std::string& name) { return f[name].value; }

TEST(PartnerLoad, ReadsItsFilesIntoTheHiddenWindow) {
  PartnerRun h;
  ConfigValues holdcfgBefore;
  h.program->Start();
  holdcfgBefore = h.st().Holdcfg;
  h.main().DateBox().text = "05-Jul-2007";
  h.main().TimeBox().text = "15:20:10";
  h.main().LatitudeBox().text = "32.9";
  h.main().LongitudeBox().text = "-117.3";
  h.main().EventBox().text = "186.152010";
  h.main().Line().text = "90.0";
  h.main().Station().text = "60.0";
  LoadPartnerWindow(h.cx());
  PartnerForm& p = *h.partner();

  EXPECT_FALSE(p.visible());
  EXPECT_EQ(p.caption, "Vastrin 0701: PARN Electronic Sample Log v");
  // Line 5 of PARN.cfg (a blank line takes no number), the titles of line 10.
  EXPECT_EQ(p.ProcBox().text, "003");
  const Grid& g = *p.grid();
  EXPECT_EQ(g.Text(0, 0), "Nisk");
  EXPECT_EQ(g.Text(0, 12), "PARNComments");
  EXPECT_EQ(g.Text(25, 1), "Init.");
  EXPECT_EQ(g.Col(), 1);
  // Expedition, Vessel and Leg from the cruise configuration; the rest from the main window.
  EXPECT_EQ(p.ExpeditionBox().text, "0701");
  EXPECT_EQ(p.VesselBox().text, "New Horizon");
  EXPECT_EQ(p.LegBox().text, "I");
  for (const char* name :
       {HeaderForm::kDateBox, HeaderForm::kTimeBox, HeaderForm::kLatitudeBox, HeaderForm::kLongitudeBox,
        HeaderForm::kEventBox, HeaderForm::kLine, HeaderForm::kStation})
    EXPECT_EQ(p[name].text, h.main()[name].text) << name;
  // Lists.
  EXPECT_EQ(p.CastType().items, (std::vector<std::string>{"ROS", "PRODO", "SCCOOS", "ANCILL"}));
  EXPECT_EQ(p.CastType().text, "ROS");
  EXPECT_EQ(p.CastNumber().items, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(p.CastNumber().text, "2");
  std::vector<std::string> status{"Sampled", "Not Sampled", "Cancelled"};
  EXPECT_EQ(p.SccoosStatus().items, status);
  EXPECT_EQ(p.LopcStatus().items, status);
  EXPECT_EQ(p.StationType().items, (std::vector<std::string>{"1", "2", "3", "Mod3"}));
  EXPECT_EQ(p.StationType().text, "1");
  // The partner's values never reach the cruise configuration.
  EXPECT_EQ(h.st().Holdcfg.Slots(), holdcfgBefore.Slots());
  EXPECT_EQ(h.st().ProjectName, "Vastrin");
  EXPECT_EQ(h.st().StudyCode, "0701");
  auto* pf = PartnerWindow(h.cx());
  ASSERT_NE(pf, nullptr);
  EXPECT_EQ(pf->Cfg(1), "PARN");
  EXPECT_EQ(pf->Cfg(15), "PARNInitials.txt");
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST(PartnerLoad, DrawersWindowTakesTheInitialsFile) {
  PartnerRun h;
  h.Load();
  Form* d = h.program->forms().Get(kPartnerDrawersWindow);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->visible());
  EXPECT_EQ(d->caption, "PARN Sample Drawers");
  const char* want[3] = {"PA", "PB", "PC"};
  for (int i = 0; i < 10; ++i) {
    const Control& box = d->Item(kPartnerDrawerBoxes, i);
    EXPECT_EQ(box.visible, i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(box.caption, want[i]);
    }
  }
}

TEST(PartnerLoad, InitialsFileLimits) {
  {
    PartnerRun h;
    h.root.Remove("c/vont/PARNInitials.txt");
    h.Load();
    Form& d = *h.program->forms().Get(kPartnerDrawersWindow);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(d.Item(kPartnerDrawerBoxes, i).visible) << i;
  }
  {
    PartnerRun h;
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back("I" + std::to_string(i));
    h.root.WriteLines("c/vont/PARNInitials.txt", many);
    h.Load();
    Form& d = *h.program->forms().Get(kPartnerDrawersWindow);
    for (int i = 0; i < 10; ++i) {
      EXPECT_TRUE(d.Item(kPartnerDrawerBoxes, i).visible) << i;
      EXPECT_EQ(d.Item(kPartnerDrawerBoxes, i).caption, "I" + std::to_string(i));
    }
  }
}

TEST(PartnerLoad, MissingPartnerConfigurationStopsTheLoad) {
  PartnerRun h;
  h.root.Remove("c/vont/PARN.cfg");
  PartnerForm& p = h.Load();
  ASSERT_EQ(h.prompter.Texts(), (std::vector<std::string>{"Unable to find C:\\VONT\\PARN.cfg"}));
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::OK);
  EXPECT_FALSE(p.visible());
  EXPECT_EQ(p.grid()->Text(0, 0), "");
  EXPECT_TRUE(p.CastType().items.empty());
  EXPECT_TRUE(p.SccoosStatus().items.empty());
  EXPECT_EQ(p.caption, "PARN Electronic Sample Log v");
  // The load ran: a second load of the loaded window asks nothing again.
  LoadPartnerWindow(h.cx());
  EXPECT_EQ(h.prompter.asked.size(), 1u);
}

TEST(PartnerLoad, ShortPartnerConfiguration) {
  PartnerRun h;
  h.root.WriteLines("c/vont/PARN.cfg", {"PARN", "0799", "Other Ship"});
  PartnerForm& p = h.Load();
  // No line 10: the titles file cannot be found; no line 5 and no line 15.
  EXPECT_EQ(h.prompter.Texts(), (std::vector<std::string>{"Can't find C:\\VONT\\, fix/find and rerun..."}));
  EXPECT_EQ(p.ProcBox().text, "");
  EXPECT_EQ(p.grid()->Text(0, 0), "");
  EXPECT_EQ(p.grid()->Text(25, 1), "Init.");
  EXPECT_EQ(p.SccoosStatus().items.size(), 3u);
  Form& d = *h.program->forms().Get(kPartnerDrawersWindow);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(d.Item(kPartnerDrawerBoxes, i).visible) << i;
}

TEST(PartnerLoad, MissingTitlesFile) {
  PartnerRun h;
  h.root.Remove("c/vont/PARNCols.txt");
  PartnerForm& p = h.Load();
  EXPECT_EQ(h.prompter.Texts(),
            (std::vector<std::string>{"Can't find C:\\VONT\\PARNCols.txt, fix/find and rerun..."}));
  for (int c = 0; c < 13; ++c) EXPECT_EQ(p.grid()->Text(0, c), "") << c;
  EXPECT_EQ(p.ProcBox().text, "003");
}

TEST(PartnerLoad, TitlesBeyondTheThirteenthAreIgnored) {
  PartnerRun h;
  std::vector<std::string> titles;
  for (int i = 0; i < 15; ++i) titles.push_back("T" + std::to_string(i));
  h.root.WriteLines("c/vont/PARNCols.txt", titles);
  PartnerForm& p = h.Load();
  EXPECT_EQ(p.grid()->Text(0, 12), "T12");
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST(PartnerLoad, TitlesAreTheNonEmptyLinesAsRead) {
  // An empty line takes no column; a line of blanks is a title like any other and keeps the
  // titles after it in their columns.
  PartnerRun h;
  h.root.WriteLines("c/vont/PARNCols.txt", {"Nisk", "", "  ", " Depth ", "HPLC"});
  PartnerForm& p = h.Load();
  EXPECT_EQ(p.grid()->Text(0, 0), "Nisk");
  EXPECT_EQ(p.grid()->Text(0, 1), "  ");
  EXPECT_EQ(p.grid()->Text(0, 2), " Depth ");
  EXPECT_EQ(p.grid()->Text(0, 3), "HPLC");
  EXPECT_EQ(p.grid()->Text(0, 4), "");
}

TEST(PartnerLoad, MarksProdoBottles) {
  PartnerRun h;
  h.program->Start();
  h.cx().grid().SetText(3, 11, "1ABC");
  h.cx().grid().SetText(7, 11, "XXX");
  LoadPartnerWindow(h.cx());
  const Grid& g = *h.partner()->grid();
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(g.Text(r, 11), (r == 3 || r == 7) ? "X" : "") << r;
  // Marks follow the main log each time they are made.
  h.cx().grid().SetText(3, 11, "");
  MarkPartnerProdo(h.cx());
  EXPECT_EQ(g.Text(3, 11), "");
}

TEST(PartnerLoad, LoadsOnceUntilUnloaded) {
  PartnerRun h;
  PartnerForm& p = h.Load();
  p.ProcBox().text = "typed";
  LoadPartnerWindow(h.cx());
  EXPECT_EQ(h.partner()->ProcBox().text, "typed");
  UnloadPartnerWindow(h.cx());
  EXPECT_EQ(h.partner(), nullptr);
  LoadPartnerWindow(h.cx());
  EXPECT_EQ(h.partner()->ProcBox().text, "003");
}

TEST(PartnerLoad, WindowLoadedOnTheWayGetsItsLoadKeepingWhatWasWritten) {
  // A cast layout writes into the partner window while it is unloaded; the load that follows
  // completes the window and keeps the bottle numbers written into it.
  PartnerRun h;
  h.program->Start();
  Form& early = h.program->forms().Ensure(kPartnerWindow);
  early.grid()->SetText(1, 0, "01");
  LoadPartnerWindow(h.cx());
  PartnerForm& p = *h.partner();
  EXPECT_EQ(p.grid()->Text(1, 0), "01");
  EXPECT_EQ(p.grid()->Text(0, 0), "Nisk");
  EXPECT_EQ(p.ProcBox().text, "003");
}

// One protocol line for the station on screen (93.3, 26.7) and what it selects.
struct ProtocolCase {
  std::string line;            // the fields after line and station
  std::vector<std::string> on; // options set afterwards
  std::string text2;
};

void PrintTo(const ProtocolCase& c, std::ostream* os) { *os << "\"" << c.line << "\""; }

class StationProtocol : public ::testing::TestWithParam<ProtocolCase> {};

TEST_P(StationProtocol, SelectsOptions) {
  const ProtocolCase& c = GetParam();
  PartnerRun h;
  h.root.WriteLines("c/vont/PARNStaProtocol.txt", {"Line,Sta,TOC,Cast,PRPOOS,Lugols,Num", "93.3, 26.7, " + c.line});
  PartnerForm& p = h.Load();
  std::vector<std::string> on;
  for (const Control& ctl : p.Controls())
    if (ctl.kind == ControlKind::OptionButton && ctl.value) on.push_back(ctl.name);
  std::sort(on.begin(), on.end());
  std::vector<std::string> want = c.on;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(on, want);
  EXPECT_EQ(p.SccoosCastBox().text, c.text2);
  EXPECT_TRUE(h.prompter.asked.empty());
}

// Defaults: PARN Depth, ROS, PRPOOS No, Lugols Yes; the SCCOOS cast box "1".
INSTANTIATE_TEST_SUITE_P(
    EveryRow, StationProtocol,
    ::testing::Values(
        ProtocolCase{"Normal, SCCOOS, Yes, No, 2", {kNormalLine, kSccoos, kPrpoosYes, kLugolsNo}, "2"},
        ProtocolCase{"Full Profile, CARDINAL, No, Yes,", {kFullProfile, kCardinal, kPrpoosNo, kLugolsYes}, "1"},
        ProtocolCase{"parn depth, ros, Cancelled-Wea, no,", {kParnDepth, kRos, kPrpoosCancelledWea, kLugolsNo}, "1"},
        ProtocolCase{"Std, x, Cancelled-Time, x,", {kParnDepth, kRos, kPrpoosCancelledTime, kLugolsYes}, "1"},
        // the texts are looked for in the order of the table
        ProtocolCase{"NormalFull, SCCOOS-ROS, YesNo, YesNo, 4", {kNormalLine, kSccoos, kPrpoosYes, kLugolsYes}, "4"},
        ProtocolCase{"FullParn, CardinalRos, NoWea, No,", {kFullProfile, kCardinal, kPrpoosNo, kLugolsNo}, "1"},
        ProtocolCase{"x, x, WeaTime, x,", {kParnDepth, kRos, kPrpoosCancelledWea, kLugolsYes}, "1"},
        // SCCOOS with no cast number field empties Text2
        ProtocolCase{"x, SCCOOS", {kParnDepth, kSccoos, kPrpoosNo, kLugolsYes}, ""},
        // a short line keeps the defaults where it has no field
        ProtocolCase{"", {kParnDepth, kRos, kPrpoosNo, kLugolsYes}, "1"}));

TEST(StationProtocolFile, OtherStationsAndTheTitleLineAreIgnored) {
  PartnerRun h;
  h.root.WriteLines("c/vont/PARNStaProtocol.txt", {"93.3,26.7,Normal,SCCOOS,Yes,No,9",
                                                "93.30, 26.70 , Full, Cardinal, Cancelled-Time, No,",
                                                "93.3, 28.0, Normal, SCCOOS, Yes, No, 2",
                                                "   ", "x"});
  PartnerForm& p = h.Load();
  EXPECT_TRUE(Selected(p, kFullProfile));  // the same numbers written differently match
  EXPECT_TRUE(Selected(p, kCardinal));
  EXPECT_TRUE(Selected(p, kPrpoosCancelledTime));
  EXPECT_TRUE(Selected(p, kLugolsNo));
  EXPECT_EQ(p.SccoosCastBox().text, "1");
}

TEST(StationProtocolFile, NoLineForTheStationKeepsTheDefaults) {
  PartnerRun h;
  PartnerForm& p = h.Load("80.0", "60.0");
  for (const std::string& name : {kParnDepth, kPrpoosNo, kRos, kLugolsYes}) EXPECT_TRUE(Selected(p, name)) << name;
  EXPECT_FALSE(Selected(p, kNormalLine));
}

TEST(StationProtocolFile, MissingFileKeepsTheDefaults) {
  PartnerRun h;
  h.root.Remove("c/vont/PARNStaProtocol.txt");
  PartnerForm& p = h.Load();
  EXPECT_TRUE(Selected(p, kParnDepth));
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST(StationProtocolFile, LineWithTooManyFieldsUsesTheFirstSevenAndSaysSo) {
  PartnerRun h;
  h.root.WriteLines("c/vont/PARNStaProtocol.txt",
                 {"title", "93.3,26.7,Normal,SCCOOS,Yes,No,2,extra,more", "93.3,26.7,,,,,,x,y"});
  PartnerForm& p = h.Load();
  EXPECT_TRUE(Selected(p, kNormalLine));
  // The second line of the station, with empty fields, changes nothing; it is not reported again.
  EXPECT_EQ(p.SccoosCastBox().text, "2");
  EXPECT_TRUE(Selected(p, kSccoos));
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text,
            "C:\\VONT\\PARNStaProtocol.txt: line 2 has more than 7 fields; only the first 7 are used.");
}

}  // namespace
}  // namespace vont
