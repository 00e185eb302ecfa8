#include "app/config_editor.h"

#include <algorithm>

#include "app/cruise_folders.h"
#include "app/main_window_model.h"
#include "state/configuration.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

struct CfgRow {
  const char* label;
  const char* defaultText;
  const char* boxTip;
  const char* labelTip;
};

// Values 1 to 23: label, default text, tool tip of the box and of the label.
constexpr CfgRow kRows[23] = {
    {"Project:", "Vastrin", "Vastrin for the survey cruise; PARN for the partner programme", ""},
    {"Study:", "0701", "YYMM without shipcode", ""},
    {"Ship:", "R/V New Horizon", "Ship's full name", ""},
    {"Leg:", "I", "Cruise Leg: 1 if no scientific personnel changes", ""},
    {"Next Sta # (1-75):", "001", "Next Station to load; VONT willl load 'minus one'", ""},
    {"Data Path:", "Q:\\CODES\\YYYY\\YYMM", "", ""},
    {"VONT Path:", "C:\\VONT",
     "VONT Program path; VONT works best when fixed at C:\\VONT but can move as long as VONT.cfg is C:\\VONT.cfg", ""},
    {"Event Path:", "Q:\\Codes\\YYYY\\YYMM\\Events\\", "", ""},
    {"ATDepth Path:", "Q:\\Codes\\YYYY\\YYMM\\Events\\", "", "CTDATDEPTH event path"},
    {"Sample Col Labels:", "SampleCols.txt", "Edit this file to change the col headers, 17 max",
     "Column labels for main form (18 entries for DIC version)"},
    {"CastType File:", "CastType.txt", "ROS, SCCOOS, PRODO, ANCILL", "1 -3"},
    {"O2 Case File:", "O2Cases.txt", "O2 Case number: 01 - 06", "O2 Case numbers 1 - 6 + cont'd"},
    {"Salt Cases File:", "SaltCases.txt", "Number of the salt case: 01 - 12)", "001 - 015 usually, salt case numbers"},
    {"Nutrient Rack File:", "NutRacks.txt", "Color of the nutrient rack", "Color of Nutrient Racks"},
    {"Initials:", "Initials.txt", "Initials of the sample collectors, can be watch.txt too", "Initials of Sample Drawers"},
    {"Default O2 Case", "1", "Usually 01, default O2 case number", "O2 Case Default"},
    {"O2 Box File Path", "Vastrin", "Map the Autotitrator's o2box dir to a drive letter and map it here",
     "Path of CTD Data Files on CTD Data Aquisition System"},
    {"12 or 24 Btl Sampling:", "24",
     "12 bottle sampling = 2 salts, no nutrients, all chls, all O2s; 24 = all samples, all bottles", ""},
    {"Last DIC Sample #: ", "1", "", ""},
    {"# of pH Check Samples", "2", "", ""},
    {"Last Chl Vial Filled: ", "000",
     "Enter the last chl vial filled, the chl form routine will add one for the starting vial number", ""},
    {"Fluorometer: ", "TD-700", "Fluorometer name: TD-700 or 10-AU usually", ""},
    {"Sta List : ", "StationList113.csv", "List of Stations to load for reference sta list table", ""},
};

using F = ConfigEditorForm;

ConfigEditorForm& Window(Context& cx) { return static_cast<ConfigEditorForm&>(cx.forms.Load(kConfigEditor)); }

std::unique_ptr<Form> MakeConfigEditor() {
  auto f = std::make_unique<ConfigEditorForm>();
  // Like "Close Window": the next opening reads the file again instead of showing what was
  // left typed.
  f->unloadOnClose = true;
  f->caption = "C:\\VONT\\VONT.cfg Current Settings";
  constexpr int kLine = 360, kTop = 120;
  int line = 0;
  for (int i = 1; i <= 23; ++i) {
    const CfgRow& row = kRows[i - 1];
    // Values 21 and 22 share one line; every other value has its own.
    int left = i == 22 ? 4560 : 0;
    int top = kTop + line * kLine;
    Control& label = f->Add(Label(F::kValueLabels.Name(i), row.label));
    label.tooltip = row.labelTip;
    label.bold = true;
    label.align = TextAlign::Right;  // each caption ends at its box
    label.geometry = {120 + left, top + 30, 2160, 285};
    Control& box = f->Add(TextBox(F::kValueBoxes.Name(i), row.defaultText, row.boxTip));
    box.geometry = {2340 + left, top, i == 21 || i == 22 ? 2100 : 4200, 315};
    if (i != 21) ++line;
  }
  f->Add(Button(F::kUpdateSaveButton, "Update/Save")).geometry = {6840, 120, 1575, 435};
  f->Add(Button(F::kCloseButton, "Close Window")).geometry = {6840, 660, 1575, 435};
  f->geometry = {0, 0, 8640, kTop + line * kLine + 240};
  return f;
}

// The load of the window: the configuration file into Holdcfg and the boxes.
void LoadConfigEditor(Context& cx, ConfigEditorForm& w) {
  if (!cx.files.FileExists(kConfigPath)) return;
  auto lines = cx.files.ReadLines(kConfigPath);
  if (!lines) return;
  // A short file leaves the values it lacks as they were.
  std::vector<std::string> values = TrimmedValues(*lines);
  for (std::size_t k = 1; k <= 23 && k <= values.size(); ++k) {
    // DIC numbers issued since the last save are only in the running number: the file's older
    // number would hand them out again.
    if (k == std::size_t(Cfg::LastDicNumber) && cx.state.DicNumberUnsaved) {
      w.ValueBox(int(k)).text = cx.state.Holdcfg[Cfg::LastDicNumber];
      continue;
    }
    cx.state.Holdcfg.Value(int(k)) = values[k - 1];
    w.ValueBox(int(k)).text = values[k - 1];
  }
}

void OpenConfigEditor(Context& cx, const Event&) {
  bool first = !cx.forms.IsLoaded(kConfigEditor);
  ConfigEditorForm& w = Window(cx);
  if (first) LoadConfigEditor(cx, w);
  cx.forms.Show(kConfigEditor);
}

void UpdateSave(Context& cx, const Event&) {
  ConfigEditorForm& w = Window(cx);
  std::vector<std::string> lines;
  for (int i = 1; i <= kCfgValues; ++i) lines.push_back(w.ValueBox(i).text);
  // The file is written beside the old one and put in its place in one step: a failed write
  // leaves the old file whole, and the boxes keep what was typed for another try. The program's
  // own folder is local and made when missing.
  cx.files.MakeFolder(ConfigFolder());
  if (!cx.files.WriteLines(kConfigPath, lines)) {
    cx.prompter.Message(std::string("Unable to write ") + kConfigPath +
                            ". The settings were NOT saved; the file is unchanged. Check that the folder "
                            "exists and the file is not read-only, then select Update/Save again.",
                        "VONT.cfg not saved", Icon::Critical);
    return;
  }
  cx.state.DicNumberUnsaved = false;  // the file holds the running number the box showed
  // A new cruise set up in this window gets its folders, in the data folder saved.
  if (cx.state.NewCruiseSetUp) {
    std::string data = NormalisePath(w.ValueBox(Cfg::DataPath).text);
    if (!MakeNewCruiseFolders(cx, data))
      cx.prompter.Message("Unable to make the folders of the new cruise in " + data +
                              ". Check the network path; the program makes them again at the next Update/Save.",
                          "New cruise folders", Icon::Critical);
    else
      cx.state.NewCruiseSetUp = false;
  }
  Answer a = cx.prompter.Ask("You have to restart the program to load the changes. Restart now? Y/N",
                             "Restart Program?", Buttons::YesNo, Icon::Critical);
  if (a != Answer::Yes) return;
  if (cx.procs.RestartMainWindow) cx.procs.RestartMainWindow();
  cx.forms.Unload(kConfigEditor);
}

void NewCruiseSetup(Context& cx, const Event&) {
  if (!cx.state.StudyEdited) return;
  Answer a = cx.prompter.Ask("New cruise number entered, setup for a new cruise? Y/N", "Reset for new cruise?",
                             Buttons::YesNoCancel, Icon::None);
  if (a != Answer::Yes) return;
  ConfigEditorForm& w = Window(cx);
  cx.state.CruiseYYMM = Left(RemoveBlanks(w.ValueBox(Cfg::Study).text), 4);
  w.ValueBox(Cfg::DataPath).text = NewCruiseDataPath(w.ValueBox(Cfg::DataPath).text, cx.state.CruiseYYMM);
  w.ValueBox(Cfg::EventPath).text = w.ValueBox(Cfg::DataPath).text + "Events\\";
  w.ValueBox(Cfg::AtDepthPath).text = w.ValueBox(Cfg::DataPath).text + "Events\\";
  w.ValueBox(Cfg::Leg).text = "1";
  w.ValueBox(Cfg::NextStation).text = "001";
  w.ValueBox(Cfg::LastChlVial).text = "0";
  cx.state.NewCruiseSetUp = true;
}

}  // namespace

std::string NewCruiseDataPath(const std::string& dataPath, const std::string& cruiseYYMM) {
  const std::string year = "20" + Left(cruiseYYMM, 2);
  const std::string previous = Format(Val(year) - 1, "0000");
  const bool slash = !dataPath.empty() && dataPath.back() == '\\';
  auto dropped = [&](std::size_t n) { return dataPath.substr(0, dataPath.size() - std::min(n, dataPath.size())); };
  if (Contains(dataPath, year)) return dropped(slash ? 5 : 4) + cruiseYYMM + "\\";
  if (std::size_t at = dataPath.find(previous); at != std::string::npos)
    return dataPath.substr(0, at) + year + "\\" + cruiseYYMM + "\\";
  return dataPath;
}

void DefineConfigEditorWindow(Forms& forms) { forms.Define(kConfigEditor, MakeConfigEditor); }

void RegisterConfigEditorHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuEditCfg", EventKind::Click, OpenConfigEditor);
  handlers.On(kConfigEditor, F::kUpdateSaveButton, EventKind::Click, UpdateSave);
  handlers.On(kConfigEditor, F::kCloseButton, EventKind::Click,
              [](Context& cx, const Event&) { cx.forms.Unload(kConfigEditor); });
  // Typed or pasted (a paste changes the text without a key press).
  const auto studyEdited = [](Context& cx, const Event&) { cx.state.StudyEdited = true; };
  const std::string studyBox = F::ValueBoxName(Cfg::Study);
  handlers.On(kConfigEditor, studyBox, EventKind::KeyPress, studyEdited);
  handlers.On(kConfigEditor, studyBox, EventKind::Change, studyEdited);
  handlers.On(kConfigEditor, studyBox, EventKind::LostFocus, NewCruiseSetup);
}

}  // namespace vont
