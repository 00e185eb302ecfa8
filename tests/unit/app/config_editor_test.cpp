/*
 * Drives the configuration editor through its window and compares the boxes, the running values in
 * Holdcfg and the file on the temporary drive. The usual path is to prepare the file, start the
 * program, open the editor from the menu, change boxes and push Update/Save. A save that succeeds
 * asks about a restart, so the answer has to be queued before the push: No leaves the editor open,
 * Yes loads the main window again. The first test needs no program and calls the path rule
 * directly.
 */
#include <gtest/gtest.h>

#include "app/config_editor.h"
#include "support/editing_harness.h"
#include "state/date_time.h"

namespace vont::test {
namespace {

// The year is taken from the cruise number, so 0801 looks for 2008 and then for 2007, the year
// before. What follows the first match is replaced by the new cruise and a backslash. A path
// holding neither year comes back as it was, and one that is only the year loses it.
TEST(NewCruiseDataPath, EveryRule) {
  struct Case {
    const char* path;
    const char* cruise;
    const char* want;
  } cases[] = {
      {"Q:\\CODES\\2007\\0701", "0702", "Q:\\CODES\\2007\\0702\\"},     // no "\", year present
      {"Q:\\CODES\\2007\\0701\\", "0702", "Q:\\CODES\\2007\\0702\\"},   // "\", year present
      {"Q:\\CODES\\2007\\0711\\", "0801", "Q:\\CODES\\2008\\0801\\"},   // previous year
      {"Q:\\CODES\\2007\\0711\\x\\2007", "0801", "Q:\\CODES\\2008\\0801\\"},  // from the first occurrence
      {"D:\\cruise", "0801", "D:\\cruise"},                               // no year
      {"2008", "0801", "0801\\"},                                          // shorter than what is dropped
      {"", "0801", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NewCruiseDataPath(c.path, c.cruise), c.want) << c.path << " " << c.cruise;
}

// Relative to the temporary root; the program knows the same file as C:\VONT\VONT.cfg.
const char* kCfg = "c/vont/VONT.cfg";

// The cast is unchecked, so it is valid only while kConfigEditor names a window of this type.
ConfigEditorForm& Editor(Harness& h) { return static_cast<ConfigEditorForm&>(h.W(kConfigEditor)); }

TEST(ConfigEditor, OpensWithTheFileValuesAndSavesThemWithoutBlankLines) {
  Harness h;
  // The empty line and the line of spaces don't count as values, so 0701 is the second value and
  // the ship the third. The leg, the fourth, is the first one left to its default.
  h.root.Write(kCfg, "Vastrin\r\n\r\n0701\r\n   \r\nR/V New Horizon\r\n");
  h.program->Start();
  h.actions->Menu("mnuEditCfg");
  auto& w = Editor(h);
  EXPECT_EQ(w.caption, "C:\\VONT\\VONT.cfg Current Settings");
  EXPECT_EQ(w.ValueBox(Cfg::Study).text, "0701");
  EXPECT_EQ(w.ValueBox(Cfg::Ship).text, "R/V New Horizon");
  EXPECT_EQ(w.ValueBox(Cfg::Leg).text, "I") << "beyond the file's values the defaults stay";
  EXPECT_EQ(w.ValueBox(Cfg::StationList).text, "StationList113.csv");
  EXPECT_EQ(w.Item(ConfigEditorForm::kValueLabels, 21).caption, "Last Chl Vial Filled: ");
  EXPECT_EQ(w.Item(ConfigEditorForm::kValueLabels, 21).geometry.top, w.Item(ConfigEditorForm::kValueLabels, 22).geometry.top) << "values 21 and 22 share a row";
  for (int i = 1; i <= 23; ++i) {
    const Control& label = w.Item(ConfigEditorForm::kValueLabels, i);
    EXPECT_TRUE(label.bold) << label.name;
    EXPECT_EQ(label.align, TextAlign::Right) << label.name;
  }
  EXPECT_EQ(w.ValueBox(Cfg::NextStation).tooltip, "Next Station to load; VONT willl load 'minus one'");
  EXPECT_EQ(h.S().Holdcfg[Cfg::Study], "0701");
  h.prompter.Queue({Answer::No});
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  std::string file = h.root.Read(kCfg);
  EXPECT_EQ(file.rfind("Vastrin\r\n0701\r\nR/V New Horizon\r\nI\r\n001\r\n", 0), 0u) << file;
  // One line end for each of the 23 values: defaults are written too, and the two blank lines are
  // gone.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 23);
  EXPECT_TRUE(h.program->forms().IsLoaded(kConfigEditor)) << "No to the restart leaves the editor open";
}

TEST(ConfigEditor, WithoutAFileShowsDefaultsAndCreatesIt) {
  Harness h;
  // Removed before the start, so neither the start nor the opening of the editor finds a file.
  std::filesystem::remove(h.root / kCfg);
  h.program->Start();
  h.actions->Menu("mnuEditCfg");
  EXPECT_EQ(Editor(h).ValueBox(Cfg::DataPath).text, "Q:\\CODES\\YYYY\\YYMM");
  h.prompter.Queue({Answer::No});
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  std::string file = h.root.Read(kCfg);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 23);
}

TEST(ConfigEditor, ThirtyLinesGiveTheFirst23) {
  Harness h;
  std::string cfg;
  // The numbered texts show which line ends in which box: v23 is the last one used, and the save
  // drops v24 to v30 from the file.
  for (int i = 1; i <= 30; ++i) cfg += "v" + std::to_string(i) + "\r\n";
  h.root.Write(kCfg, cfg);
  h.program->Start();
  h.actions->Menu("mnuEditCfg");
  EXPECT_EQ(Editor(h).ValueBox(Cfg::StationList).text, "v23");
  h.prompter.Queue({Answer::No});
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  std::string file = h.root.Read(kCfg);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 23);
  EXPECT_EQ(file.find("v24"), std::string::npos);
}

// Closing the editor by its title bar is "Close Window": nothing is written, and the next
// opening shows the file again (a save may have moved the next station on meanwhile).
TEST(ConfigEditor, TheCloseBoxUnloadsAndTheNextOpeningReadsTheFile) {
  Harness h;
  h.program->Start();
  // Read after the start, so the later comparison covers only what the editor does.
  std::string before = h.root.Read(kCfg);
  h.actions->Menu("mnuEditCfg");
  h.actions->TypeText(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Project), "typed, not saved");
  h.actions->CloseWindow(kConfigEditor);
  EXPECT_FALSE(h.program->forms().IsLoaded(kConfigEditor));
  EXPECT_EQ(h.root.Read(kCfg), before);
  std::string saved = before;
  // The 7 is the length of "Vastrin". The new text differs both from the old value and from the
  // typed one, so the box shows which source it was filled from.
  saved.replace(saved.find("Vastrin"), 7, "Moved");
  h.root.Write(kCfg, saved);
  h.actions->Menu("mnuEditCfg");
  EXPECT_EQ(Editor(h).ValueBox(Cfg::Project).text, "Moved");
  EXPECT_EQ(h.S().Holdcfg[Cfg::Project], "Moved");
}

// DIC numbers handed out since the last save are in the running number only; opening the
// editor must not set it back to the file's, or the next station gets the same numbers.
TEST(ConfigEditor, OpeningKeepsTheDicNumbersIssuedSinceTheLastSave) {
  Harness h;
  h.program->Start();
  ASSERT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "230");
  h.actions->Menu("mnuPH");  // two pH check samples: 231 and 232
  ASSERT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "232");
  h.actions->Menu("mnuEditCfg");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "232");
  EXPECT_EQ(Editor(h).ValueBox(Cfg::LastDicNumber).text, "232");
  h.prompter.Queue({Answer::No});
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  // The list counts from 0, so index 18 is value 19, the one SetCfgValue changes below under its
  // own number.
  EXPECT_EQ(h.root.ReadLines(kCfg)[18], "232") << "Update/Save writes the running number";
  // Answering No left the editor open; it must be closed for the next menu command to be a new
  // opening that reads the file.
  h.actions->CloseWindow(kConfigEditor);
  // Written now: a later opening reads the file again, also a value changed there by hand.
  h.root.SetCfgValue(19, "300");
  h.actions->Menu("mnuEditCfg");
  EXPECT_EQ(h.S().Holdcfg[Cfg::LastDicNumber], "300");
}

TEST(ConfigEditor, AFailedWriteIsToldAndKeepsFileAndBoxes) {
  Harness h;
  h.program->Start();
  std::string before = h.root.Read(kCfg);
  h.actions->Menu("mnuEditCfg");
  h.actions->TypeText(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Fluorometer), "10-AU");
  // Switched on only after the editor is open, so the start runs undisturbed. No answer is queued,
  // because a failed save must not get as far as the restart question.
  h.program->files().FailWritesUnder("C:\\VONT\\");
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  EXPECT_TRUE(h.Said("Unable to write C:\\VONT\\VONT.cfg. The settings were NOT saved"));
  EXPECT_FALSE(h.Said("Restart now?"));
  EXPECT_EQ(h.root.Read(kCfg), before);
  EXPECT_EQ(Editor(h).ValueBox(Cfg::Fluorometer).text, "10-AU");
  EXPECT_TRUE(h.W(kConfigEditor).visible());
}

TEST(ConfigEditor, RestartReloadsTheMainWindowWithTheNewValues) {
  Harness h;
  h.clock.Fix(DateTime::FromCivil(2007, 7, 5, 10, 15, 0).seconds);
  h.program->Start();
  // An entry that is on the screen only: the save writes settings, not the log, so the cell is
  // empty again once the main window is reloaded.
  h.actions->GridSelect(3, 6);
  h.actions->GridType("123");
  h.actions->Menu("mnuEditCfg");
  h.actions->TypeText(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Project), "PARN");
  h.prompter.Queue({Answer::Yes});
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  EXPECT_EQ(h.S().ProjectName, "PARN");
  EXPECT_EQ(h.G().Text(3, 6), "") << "the main window was loaded again";
  EXPECT_TRUE(h.W("frmSampForm").visible());
  EXPECT_FALSE(h.program->forms().IsLoaded(kConfigEditor));
  EXPECT_EQ(h.S().O2DrawStartTime, "") << "the draw times start anew with the log the restart shows";
}

// A flask picked up before the restart has its cell back from the station's files: it is
// dropped, with a message, not held for a put-down on the restarted log, which would give that
// flask to two bottles.
TEST(ConfigEditor, RestartDropsAPickedUpFlask) {
  Harness h;
  h.program->Start();
  h.G().SetText(3, 5, "207");
  h.actions->GridDblClick(3, 5);
  // Without a flask in the hand, the checks after the restart would pass without proving anything.
  ASSERT_EQ(h.S().PickedText, "207");
  h.actions->Menu("mnuEditCfg");
  h.prompter.Queue({Answer::Yes});
  h.actions->Push(kConfigEditor, ConfigEditorForm::kUpdateSaveButton);
  EXPECT_TRUE(h.Said("Flask 207 was picked up from row 3 and not put down; it is dropped."));
  EXPECT_EQ(h.S().PickedText, "");
  // A click in the flask column puts down a held flask, so this shows that none is held any more,
  // beyond PickedText being empty.
  h.actions->GridClick(4, 5);
  EXPECT_NE(h.G().Text(4, 5), "207");
}

TEST(ConfigEditor, NewCruiseSetUp) {
  Harness h;
  h.program->Start();
  h.actions->Menu("mnuEditCfg");
  auto& w = Editor(h);
  h.actions->Leave(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Study));
  EXPECT_FALSE(h.Said("New cruise number entered")) << "leaving without typing asks nothing";
  h.actions->TypeText(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Study), "0702");
  // Typing alone asks nothing; the question comes on leaving the box. After No the typed 0702
  // stays in the box but nothing else follows it, so leaving again without more typing asks once
  // more.
  h.prompter.Queue({Answer::No});
  h.actions->Leave(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Study));
  EXPECT_EQ(w.ValueBox(Cfg::DataPath).text, "Q:\\CODES\\2007\\0701") << "No changes no box";
  EXPECT_EQ(h.S().CruiseYYMM, "0701");
  h.prompter.Queue({Answer::Yes});
  h.actions->Leave(kConfigEditor, ConfigEditorForm::ValueBoxName(Cfg::Study));
  EXPECT_TRUE(h.S().StudyEdited);
  EXPECT_EQ(h.S().CruiseYYMM, "0702");
  // 2007 is already the year of cruise 0702, so only the part after it changes, and the path gains
  // a closing backslash that the event paths build on.
  EXPECT_EQ(w.ValueBox(Cfg::DataPath).text, "Q:\\CODES\\2007\\0702\\");
  EXPECT_EQ(w.ValueBox(Cfg::EventPath).text, "Q:\\CODES\\2007\\0702\\Events\\");
  EXPECT_EQ(w.ValueBox(Cfg::AtDepthPath).text, "Q:\\CODES\\2007\\0702\\Events\\");
  EXPECT_EQ(w.ValueBox(Cfg::Leg).text, "1");
  EXPECT_EQ(w.ValueBox(Cfg::NextStation).text, "001");
  EXPECT_EQ(w.ValueBox(Cfg::LastChlVial).text, "0");
}

}  // namespace
}  // namespace vont::test
