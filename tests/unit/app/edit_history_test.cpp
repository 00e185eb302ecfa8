#include <gtest/gtest.h>

#include <functional>

#include "app/dump.h"
#include "createlog/create_log.h"
#include "form/combo_fill.h"
#include "support/editing_harness.h"
#include "samplelog/bottle_schemes.h"
#include "samplelog/flask_chooser_window.h"
#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"
#include "samplelog/ph_window.h"
#include "samplelog/sample_log_grid.h"

namespace vont::test {
namespace {

void TenBottleLog(Harness& h) {
  h.program->Start();
  h.actions->Menu("createlog");
  h.W(kCreateLogWindow)["Text2(0)"].text = "10";
  h.actions->Push(kCreateLogWindow, "Command1(0)");
  h.program->forms().Ensure("frmPARN");  // as a station's load has it
}

// What an undo must put back, read from the dump as a user or a script sees it: both grids'
// texts and colours, the cast log, what is in the hand, the running numbers, the menus'
// check marks, the O2 case and cast type boxes and the case's flasks.
nlohmann::json LogState(Harness& h) {
  nlohmann::json w = DumpWindows(h.program->forms(), 0);
  nlohmann::json s = DumpState(h.S());
  nlohmann::json main = w["frmSampForm"];
  nlohmann::json out{{"main", {main["grid"]["text"], main["grid"]["color"]}},
                     {"checks", {main["menus"]["mnuHighlights"]["checked"], main["menus"]["mnuBtl12"]["checked"]}},
                     {"boxes", {main["controls"]["Combo1(4)"]["text"], main["controls"]["Combo1(2)"]["text"]}}};
  if (w.contains("frmPARN"))
    out["partner"] = {w["frmPARN"]["grid"]["text"], w["frmPARN"]["grid"]["color"], w["frmPARN"]["controls"]["Combo1(2)"]["text"]};
  for (const char* k : {"CtdLogTable", "PickedText", "SaltSampleNo", "Holdcfg", "LastBottle", "CastRowCount", "FlaskList"})
    out[k] = s[k];
  return out;
}

// Empty when the two states agree; else the JSON patch from the first to the second.
std::string Differences(const nlohmann::json& want, const nlohmann::json& got) {
  nlohmann::json patch = nlohmann::json::diff(want, got);
  return patch.empty() ? std::string() : patch.dump();
}

const MenuEntry& Menu(Harness& h, const char* name) { return *h.W("frmSampForm").FindMenu(name); }

void Scheme(Harness& h, int row, int option, bool ask = false) {
  h.actions->GridDblClick(row, 0);
  h.actions->SelectOption(kBottleOptWindow, Indexed("Option1", option));
  if (ask) h.prompter.Queue({Answer::Yes});
  h.actions->Push(kBottleOptWindow, "Command1(0)");
}

// Every kind of change is one step: Undo gives back the log as it was before it, Redo the log
// as it was after it, and the Edit menu names it.
TEST(UndoRedo, EachKindOfChangeIsOneStepTakenBackAndRedoneExactly) {
  struct Case {
    const char* label;
    std::function<void(Harness&)> before;  // brings the log to where the change starts
    std::function<void(Harness&)> change;
  } cases[] = {
      {"Bottle Scheme", {}, [](Harness& h) { Scheme(h, 3, 5); }},
      {"Erase Bottle", {}, [](Harness& h) { Scheme(h, 5, 10, true); }},
      {"Insert Bottle", {}, [](Harness& h) { Scheme(h, 3, 11, true); }},
      {"Flask Put-Down",
       [](Harness& h) {
         h.actions->GridSelect(1, 5);
         h.actions->GridType("101");
         h.actions->GridSelect(2, 5);
         h.actions->GridType("102");
         h.actions->GridDblClick(1, 5);  // 101 in the hand
       },
       [](Harness& h) { h.actions->GridClick(2, 5); }},  // the swap
      {"Flask Pick-Up",
       [](Harness& h) {
         h.actions->GridSelect(3, 5);
         h.actions->GridType("103");
       },
       [](Harness& h) { h.actions->GridDblClick(3, 5); }},
      {"Prodo Pick-Up", {}, [](Harness& h) { h.actions->GridDblClick(4, 11); }},
      {"Prodo Put-Down",
       [](Harness& h) {
         h.actions->GridClick(4, 11);  // the set 4ABC
         h.actions->GridDblClick(4, 11);
       },
       [](Harness& h) { h.actions->GridClick(6, 11); }},
      {"O2 Case", [](Harness& h) { h.root.Write("c/vont/O2Case02.txt", "211\r\n212\r\n213\r\n"); },
       [](Harness& h) { ASSERT_TRUE(h.actions->Pick(kMainWindow, "Combo1(4)", "02")); }},
      {"Cast Type",
       [](Harness& h) {  // the station's productivity file: one set, on bottle 3
         h.root.Write("q/codes/2007/0701/Prodo/PRD" + h.W(kMainWindow)["Text1(0)"].text, "a\r\nb\r\nc\r\nd\r\n  3\r\n");
       },
       [](Harness& h) {
         ASSERT_TRUE(h.actions->Pick(kMainWindow, "Combo1(2)", "PRODO"));
         EXPECT_EQ(h.G().Text(3, kProdo), "1ABC");
       }},
      {"First Flask",
       [](Harness& h) {
         std::string flasks;
         for (int f = 201; f <= 224; ++f) flasks += std::to_string(f) + "\r\n";
         h.root.Write("c/vont/O2Case02.txt", flasks);
         h.W(kMainWindow)["Combo1(4)"].items.push_back("02 cont'd");  // as a case list may have it
         ASSERT_TRUE(h.actions->Pick(kMainWindow, "Combo1(4)", "02 cont'd"));
       },
       [](Harness& h) {
         h.actions->SelectOption(kFlaskChooserWindow, "Option1(3)");
         h.actions->Push(kFlaskChooserWindow, "Command1(0)");
       }},
      {"DIC Check",
       [](Harness& h) {
         h.W(kMainWindow)["Combo1(0)"].text = "90.0";
         h.W(kMainWindow)["Combo1(1)"].text = "90.0";
       },
       [](Harness& h) { h.actions->Menu("mnuDIC"); }},
      {"O2 Temperature", {},
       [](Harness& h) {
         h.actions->GridSelect(4, 6);
         h.actions->GridType("123");
         h.actions->GridKey(13);
       }},
      {"Renumbering",
       [](Harness& h) {
         h.actions->GridDblClick(1, 8);
         h.actions->GridType("31");
       },
       [](Harness& h) {
         h.actions->GridSelect(1, 8);
         h.prompter.Queue({Answer::Yes});
         h.actions->GridKey(13);
       }},
      {"DIC Number", {}, [](Harness& h) { h.actions->GridDblClick(4, 12); }},
      {"Clear Cell", {}, [](Harness& h) { h.actions->GridDblClick(3, 8); }},
      {"Sample Number", [](Harness& h) { h.actions->GridDblClick(3, 8); },
       [](Harness& h) { h.actions->GridClick(3, 8); }},
      {"Comment", {},
       [](Harness& h) {
         h.actions->GridDblClick(4, 17);
         h.actions->ChangeText(kCommentsWindow, "Text1", "LEAKY, top");
         h.actions->Push(kCommentsWindow, "OKButton");
       }},
      {"Initials", {},
       [](Harness& h) {
         h.actions->GridDblClick(25, 8);
         h.actions->SetCheck(kInitialsWindow, "Check1(2)", true);
         h.actions->Push(kInitialsWindow, "Command1(0)");
       }},
      {"Row Highlights", {}, [](Harness& h) { h.actions->Menu("mnuHighlights"); }},
      {"12Btl Sampling", {}, [](Harness& h) { h.actions->Key("F12"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h;
    TenBottleLog(h);
    if (c.before) c.before(h);
    const nlohmann::json before = LogState(h);
    c.change(h);
    const nlohmann::json after = LogState(h);
    ASSERT_NE(after, before) << "the change changed nothing";
    EXPECT_EQ(Menu(h, "mnuUndo").caption, std::string("&Undo ") + c.label);
    EXPECT_TRUE(Menu(h, "mnuUndo").enabled);
    EXPECT_FALSE(Menu(h, "mnuRedo").enabled);
    h.actions->Key("Ctrl+Z");
    EXPECT_EQ(Differences(before, LogState(h)), "");
    EXPECT_EQ(Menu(h, "mnuRedo").caption, std::string("&Redo ") + c.label);
    h.actions->Key("Ctrl+Y");
    EXPECT_EQ(Differences(after, LogState(h)), "");
    EXPECT_FALSE(Menu(h, "mnuRedo").enabled);
    EXPECT_TRUE(h.prompter.answers.empty()) << "a queued answer was not asked for";
  }
}

TEST(UndoRedo, TheEditMenuIsDisabledWithNothingToDoAndAStepClearsTheRedo) {
  Harness h;
  TenBottleLog(h);
  EXPECT_EQ(Menu(h, "mnuUndo").caption, "&Undo");
  EXPECT_FALSE(Menu(h, "mnuUndo").enabled);
  EXPECT_FALSE(Menu(h, "mnuRedo").enabled);
  const std::string niskin3 = h.G().Text(3, 8);
  h.actions->GridDblClick(3, 8);
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.G().Text(3, 8), niskin3);
  h.actions->GridDblClick(4, 8);  // a new step: the undone one cannot come back
  EXPECT_FALSE(Menu(h, "mnuRedo").enabled);
  h.actions->Key("Ctrl+Y");
  EXPECT_EQ(h.G().Text(3, 8), niskin3);
  // A click that changes nothing is no step.
  h.actions->GridClick(2, 3);
  EXPECT_EQ(Menu(h, "mnuUndo").caption, "&Undo Clear Cell");
}

// Keys typed into one cell make one step up to Enter; a key into another cell starts the next.
TEST(UndoRedo, KeysOfOneEntryAreOneStep) {
  Harness h;
  TenBottleLog(h);
  h.actions->GridSelect(4, 6);
  h.actions->GridType("123");
  h.actions->GridKey(13);
  h.actions->GridType("98");
  h.actions->GridKey(8);
  h.actions->GridType("5");
  h.actions->GridKey(13);
  EXPECT_EQ(h.G().Text(4, 6), "12.3");
  EXPECT_EQ(h.G().Text(5, 6), "9.5");
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.G().Text(5, 6), "");
  EXPECT_EQ(h.G().Text(4, 6), "12.3");
  EXPECT_EQ(h.G().Row(), 5) << "the cursor goes back to the undone entry";
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.G().Text(4, 6), "");
  EXPECT_FALSE(Menu(h, "mnuUndo").enabled);
  // Keys that come to nothing leave no step.
  h.actions->GridSelect(7, 6);
  h.actions->GridType("4");
  h.actions->GridKey(8);
  EXPECT_FALSE(Menu(h, "mnuUndo").enabled);
}

// DIC numbers go back with an undo only while they are the last ones issued.
TEST(UndoRedo, DicNumbersGoBackOnlyWhileTheyAreTheLastIssued) {
  Harness h;
  TenBottleLog(h);
  h.actions->GridDblClick(4, 12);
  EXPECT_EQ(h.G().Text(4, 12), "231");
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.G().Text(4, 12), "");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "230") << "231 was the last issued: it is taken back";
  h.actions->Key("Ctrl+Y");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "231");
  // The pH checks take 232 and 233: the undo of 231 must not give 231 out again.
  h.S().Holdcfg[Cfg::PhCheckSamples] = "2";
  h.actions->Menu("mnuPH");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "233");
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.G().Text(4, 12), "");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "233");
  EXPECT_TRUE(h.Said("the numbers it handed out stay spent: the Last DIC Sample # stays 233."));
}

// An undone take-back puts its numbers back in the log: were numbers issued since, they may
// stand there twice, and the running number never falls below them.
TEST(UndoRedo, DicNumbersPutBackAfterOthersWereIssuedAreSaid) {
  Harness h;
  TenBottleLog(h);
  h.actions->GridDblClick(4, 12);
  h.prompter.Queue({Answer::No});  // a second number
  h.actions->GridDblClick(4, 12);
  h.prompter.Queue({Answer::Yes});  // both taken back
  h.actions->GridDblClick(4, 12);
  ASSERT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "230");
  h.S().Holdcfg[Cfg::PhCheckSamples] = "1";
  h.actions->Menu("mnuPH");  // 231 goes to a pH check
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.G().Text(4, 12), "231/232");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "232");
  EXPECT_TRUE(h.Said("the numbers it puts back may be in use twice (Check Log lists them); the Last DIC Sample # is now 232."));
}

TEST(UndoRedo, HistoryBelongsToTheStationOnScreen) {
  Harness h;
  TenBottleLog(h);
  h.actions->GridDblClick(3, 8);
  h.S().LogSaved = true;  // as after a save: the history stays
  h.actions->Key("Ctrl+Z");
  EXPECT_FALSE(h.S().LogSaved) << "an undo after a save leaves the log unsaved";
  h.actions->Key("Ctrl+Y");
  // A step that changes nothing the save writes leaves a saved log saved, undone as done.
  h.S().LogSaved = true;
  h.actions->Key("F12");  // 12Btl Sampling: a check mark
  ASSERT_TRUE(h.S().LogSaved);
  h.actions->Key("Ctrl+Z");
  EXPECT_TRUE(h.S().LogSaved);
  // Another log on screen: nothing of this one can be taken back there.
  h.actions->Menu("createlog");
  h.W(kCreateLogWindow)["Text2(0)"].text = "8";
  h.actions->Push(kCreateLogWindow, "Command1(0)");
  EXPECT_FALSE(Menu(h, "mnuUndo").enabled);
  EXPECT_FALSE(Menu(h, "mnuRedo").enabled);
}

TEST(UndoRedo, KeepsAtLeast200Steps) {
  Harness h;
  TenBottleLog(h);
  const nlohmann::json start = LogState(h);
  // 250 entries, each into another comment cell than the one before: 250 steps.
  for (int i = 0; i < 250; ++i) {
    h.actions->GridSelect(1 + i % 10, 17);
    h.actions->GridType(std::string(1, char('a' + i % 26)));
  }
  int undone = 0;
  while (Menu(h, "mnuUndo").enabled && undone < 1000) {
    h.actions->Key("Ctrl+Z");
    ++undone;
  }
  EXPECT_GE(undone, 250);
  EXPECT_EQ(Differences(start, LogState(h)), "");
}

// After an undo the insurance copy holds the log on screen: F3 after a crash brings back
// what the screen showed, not the entry taken back.
TEST(UndoRedo, TheInsuranceCopyFollowsTheGrid) {
  Harness h;
  TenBottleLog(h);
  h.actions->GridClick(1, 6);
  for (const char* t : {"123", "115", "108"}) {
    h.actions->GridType(t);
    h.actions->GridKey(13);
  }
  // The bottle and draw temperature of each line of the copy.
  auto copy = [&h] {
    auto lines = h.files().ReadLines("C:\\VONT\\0701" + h.S().OrderOccStr + "SLogI.csv");
    std::vector<std::string> temps;
    for (std::size_t i = 2; lines && i < lines->size(); ++i) {
      std::vector<std::string> f;
      std::size_t start = 0;
      for (int k = 0; k <= 6; ++k) {
        std::size_t comma = (*lines)[i].find(',', start);
        f.push_back((*lines)[i].substr(start, comma - start));
        start = comma + 1;
      }
      temps.push_back(f[0] + ":" + f[6]);
    }
    return temps;
  };
  h.actions->Key("Ctrl+Z");
  ASSERT_EQ(h.G().Text(3, 6), "");
  EXPECT_EQ(copy(), (std::vector<std::string>{"1:12.3", "2:11.5", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "10:"}));
  h.actions->Key("Ctrl+Y");
  EXPECT_EQ(copy(), (std::vector<std::string>{"1:12.3", "2:11.5", "3:10.8", "4:", "5:", "6:", "7:", "8:", "9:", "10:"}));
}

}  // namespace
}  // namespace vont::test
