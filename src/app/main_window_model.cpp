/*
 * Builds the main window and the About box as they look before any log is shown. The main window
 * comes mostly from constant tables of text boxes, combos, menus and column widths, which
 * MakeMainWindow walks in order to add the controls, and then it gets its status panels and grid.
 * DefineMainWindows hands both maker functions to Forms under the window names. The control and
 * menu names set here are the ones the handlers register under, so a name changed on one side only
 * leaves its command without a handler.
 */
#include "app/main_window_model.h"

#include "app/version.h"
#include "form/combo_fill.h"

namespace vont {
namespace {

// One row gives a text box and, where it has one, its label. An absent label is written as an
// empty string, not a null pointer, because MakeMainWindow reads its first character.
struct HeaderBox {
  const char* name;
  const char* labelName;  // none for a box that shares the label of the box before it
  const char* label;
  const char* tooltip;
};

using W = MainForm;

// Nine boxes but seven labels: the time box goes with the date label and the longitude box with
// the position label.
constexpr HeaderBox kTexts[] = {
    {W::kProcBox, W::kProcLabel, "Proc #", "Processing Number or Order Occupied; Enter in a Proc# to jump to that sta"},
    {W::kExpeditionBox, W::kExpeditionLabel, "Expedition", "Expedition"},
    {W::kVesselBox, W::kVesselLabel, "Vessel", "Vessel"},
    {W::kLegBox, W::kLegLabel, "Leg", "Leg - defined as when scientific party changes"},
    {W::kDateBox, W::kDateTimeLabel, "CTD at Depth Time (PST)", "Local Date (PST)"},
    {W::kTimeBox, "", "", "Local Time (PST)"},
    {W::kLatitudeBox, W::kPositionLabel, "CTD at Depth Position", "Latitude"},
    {W::kLongitudeBox, "", "", "Longitude"},
    {W::kEventBox, W::kEventLabel, "Event #", "Event Number (usually CTD at Depth)"},
};

// Has no label name of its own; that comes from kComboLabels at the same index.
struct HeaderCombo {
  const char* name;
  const char* label;
  const char* tooltip;
};

// In the order of their captions, Label2(0) to Label2(6).
constexpr HeaderCombo kCombos[] = {
    {W::kLine, "Line", "Vastrin Line"},
    {W::kStation, "Sta", "Vastrin Station"},
    {W::kCastType, "CastType", "CTD Cast Type"},
    {W::kCastNumber, "Cast#", "CTD Cast Type"},
    {W::kO2Case, "O2 Case", "O2 Case Number"},
    {W::kSaltCase, "Salt Case", "Salt Case Number"},
    {W::kNutRack, "Nut Rack", "Nutrient Rack Color"},
};

// Name, caption, parent menu, shortcut, checked, enabled, visible.
const MenuEntry kMenus[] = {
    {"mnuFile", "&File", "", "", false, true, true},
    {"mnuSave", "&Save+Print Everything", "mnuFile", "Ctrl+S", false, true, true},
    {"mnuSaveOnlyForm", "Save Form Only", "mnuFile", "", false, true, true},
    {"mnuSalt", "Save Salt Only", "mnuFile", "", false, true, true},
    {"mnuSaveO2", "Save O2 Box File Only", "mnuFile", "", false, true, true},
    {"mnuCSV", "Save CSVs Only", "mnuFile", "Ctrl+C", false, true, true},
    {"mnuSaveChl", "Save Chl File Only", "mnuFile", "", false, true, true},
    {"mnustacst", "Save StaCst", "mnuFile", "", false, true, true},
    // Enabled, with the count in its caption, while files saved locally wait for the share.
    {"mnuSendLocal", "Send Local Saves to Network", "mnuFile", "", false, false, true},
    {"mnuExchange", "Export Exchange Bottle File", "mnuFile", "", false, true, true},
    {"mnuHighlights", "Row Highlights", "mnuFile", "", true, true, true},
    {"mnuload", "Rel&oad Sample Log", "mnuFile", "", false, true, true},
    {"mnuLoadILog", "Load Local Insurance Log", "mnuFile", "", false, true, true},
    {"mnuLoadBackup", "Lo&ad CTDBackup Log", "mnuFile", "", false, true, true},
    {"mnuPrint", "&Print Portrait", "mnuFile", "Ctrl+P", true, true, true},
    {"mnuLandscape", "Print &Landscape", "mnuFile", "Ctrl+L", false, true, true},
    {"mnuEditCfg", "Edit VONT.cfg", "mnuFile", "", false, true, true},
    {"mnuExit", "E&xit", "mnuFile", "Ctrl+X", false, true, true},
    {"mnuEdit", "&Edit", "", "", false, true, true},
    {"mnuUndo", "&Undo", "mnuEdit", "Ctrl+Z", false, false, true},
    {"mnuRedo", "&Redo", "mnuEdit", "Ctrl+Y", false, false, true},
    {"mnuCheckLog", "&Check Log", "mnuEdit", "Ctrl+K", false, true, true},
    {"mnuUtils", "&Utils", "", "", false, true, true},
    {"mnuBtl12", "12Btl Sampling", "mnuUtils", "F12", false, true, true},
    {"mnuRegen", "Regen All sta.csvs", "mnuUtils", "Ctrl+F5", false, true, true},
    {"mnuHelp", "&Help", "", "", false, true, true},
    {"mnuhtml", "Html", "mnuHelp", "F1", false, true, true},
    {"mnuAbout", "About", "mnuHelp", "", false, true, true},
    {"mnuDisplay", "Display Sta List", "", "", false, true, true},
    {"mnuDIC", "DIC Check", "", "", false, true, true},
    {"mnuPH", "Add pH Check", "mnuDIC", "", false, true, true},
    {"createlog", "Create Log", "", "", false, true, true},
    {"mnuchlform", "Chl Form", "", "", false, false, false},
    {"mnuLoadForm", "Load Form", "mnuchlform", "", false, true, true},
    {"mnuPrintForm", "Print Form", "mnuchlform", "", false, true, true},
    {"mnuCloseForm", "Close Form", "mnuchlform", "", false, true, true},
};

// Column widths of the sample log grid in twips.
constexpr int kColumnWidths[18] = {400, 400, 600, 600, 600, 600, 580, 500, 500,
                                   500, 500, 600, 900, 510, 500, 500, 500, 2400};

std::unique_ptr<Form> MakeMainWindow() {
  auto f = std::make_unique<MainForm>();
  f->caption = kMainDesignCaption;
  // Light grey; the three colour bytes are equal, so their order does not matter.
  f->backColor = 0xE0E0E0;
  for (const auto& t : kTexts) {
    f->Add(TextBox(t.name, "Text1", t.tooltip));
    // Tests the first character of the name: "" ends at once and adds no label.
    if (*t.labelName) f->Add(Label(t.labelName, t.label));
  }
  // Comes after the loop because the box it enlarges is added there.
  f->ProcBox().fontSize = 13.5;
  // The index ties three lists together: combo 4 is O2 Case here, in its label, and in the switch
  // of OnCombo. kCombos is read without a bounds check, so it needs at least as many rows as
  // kComboLabels.count.
  for (int i = 0; i < W::kComboLabels.count; ++i) {
    // Add returns the new control, which lets the starting text be set in the same statement.
    f->Add(ComboBox(kCombos[i].name, kCombos[i].tooltip)).text = "Combo1";
    f->Add(Label(W::kComboLabels.Name(i), kCombos[i].label));
  }
  f->Add(Button(W::kBackButton, "Back", "Load previous station's saved sample log"));
  // The caption is not fixed: the backup log load changes it to NEXT once a cast has been laid
  // out.
  f->Add(Button(W::kLoadButton, "LOAD"));
  f->Add(Button(W::kSaveButton, "Save", "Save the sample log & prompts to print and save aux data files"));
  f->Add(Button(W::kLoadO2sButton, "Load O2s", "Loads O2 Flask & temps form old slog.csvs"));
  // Added in table order, where each entry with a parent stands after that parent, as mnuPH does
  // after mnuDIC. Keep this order when adding entries.
  for (const MenuEntry& m : kMenus) f->AddMenu(m);
  // Five panels, two of them blank at the start. The key hints in the fourth repeat the F1, F2 and
  // F3 registrations of RegisterMainWindowHandlers and have to be changed along with them.
  f->statusPanels = {kStatusDesignText, "", "", "F1 for Help  F2 to Save  F3 Recover ", VersionPanelText()};
  // 26 rows by 18 columns. With row 0 fixed, rows 1 to 25 are left for the log.
  Grid& g = f->MakeGrid(26, 18);
  g.SetFixedRows(1);
  // The column count stands in the grid size, in this loop and in kColumnWidths, and all three
  // must agree. The widths add up to 11690 twips, about 8.1 inches at 1440 twips to the inch.
  for (int c = 0; c < 18; ++c) g.SetColWidth(c, kColumnWidths[c]);
  return f;
}

// The window name and both button names are repeated as plain strings in
// RegisterMainWindowHandlers.
std::unique_ptr<Form> MakeAboutBox() {
  auto f = std::make_unique<Form>("frmAboutDIC");
  f->unloadOnClose = true;  // like its OK
  f->caption = "About VONT";
  f->modal = true;
  f->Add(Label("lblTitle", "VONT"));
  f->Add(Label("lblVersion", VersionAboutText()));
  f->Add(Label("lblDescription", "Digital version of the standard cruise CTD/rosette bottle sampling log."));
  f->Add(Button("cmdOK", "OK"));
  f->Add(Button("cmdSysInfo", "&System Info..."));
  return f;
}

}  // namespace

// Passes the functions themselves, so no window is built by this code; each maker returns a fresh
// form and gives its ownership to the caller.
void DefineMainWindows(Forms& forms) {
  forms.Define(kMainWindow, MakeMainWindow);
  forms.Define("frmAboutDIC", MakeAboutBox);
}

}  // namespace vont
