#include "app/main_window_model.h"

#include "app/version.h"
#include "form/combo_fill.h"

namespace vont {
namespace {

struct HeaderBox {
  int index;
  const char* label;
  const char* tooltip;
};

constexpr HeaderBox kTexts[] = {
    {0, "Proc #", "Processing Number or Order Occupied; Enter in a Proc# to jump to that sta"},
    {1, "Expedition", "Expedition"},
    {2, "Vessel", "Vessel"},
    {3, "Leg", "Leg - defined as when scientific party changes"},
    {4, "CTD at Depth Time (PST)", "Local Date (PST)"},
    {5, "", "Local Time (PST)"},
    {6, "CTD at Depth Position", "Latitude"},
    {7, "", "Longitude"},
    {9, "Event #", "Event Number (usually CTD at Depth)"},
};

constexpr HeaderBox kCombos[] = {
    {0, "Line", "Vastrin Line"},     {1, "Sta", "Vastrin Station"},     {2, "CastType", "CTD Cast Type"},
    {3, "Cast#", "CTD Cast Type"},   {4, "O2 Case", "O2 Case Number"},  {5, "Salt Case", "Salt Case Number"},
    {6, "Nut Rack", "Nutrient Rack Color"},
};

struct MenuRow {
  const char* name;
  const char* caption;
  const char* parent;
  const char* shortcut;
  bool checked;
  bool enabled;
  bool visible;
};

constexpr MenuRow kMenus[] = {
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
  auto f = std::make_unique<Form>(kMainWindow);
  f->caption = kMainDesignCaption;
  f->backColor = 0xE0E0E0;
  for (const auto& t : kTexts) {
    Control& c = f->Add(TextBox(Indexed("Text1", t.index), "Text1", t.tooltip));
    if (t.index == 0) c.fontSize = 13.5;
    if (*t.label) f->Add(Label(Indexed("Label1", t.index), t.label));
  }
  for (const auto& b : kCombos) {
    f->Add(ComboBox(Indexed("Combo1", b.index), b.tooltip)).text = "Combo1";
    f->Add(Label(Indexed("Label2", b.index), b.label));
  }
  f->Add(Button("Command1(0)", "Back", "Load previous station's saved sample log"));
  f->Add(Button("Command1(1)", "LOAD"));
  f->Add(Button("Command1(2)", "Save", "Save the sample log & prompts to print and save aux data files"));
  f->Add(Button("Command1(3)", "Load O2s", "Loads O2 Flask & temps form old slog.csvs"));
  for (const auto& m : kMenus) {
    MenuEntry e;
    e.name = m.name;
    e.caption = m.caption;
    e.parent = m.parent;
    e.shortcut = m.shortcut;
    e.checked = m.checked;
    e.enabled = m.enabled;
    e.visible = m.visible;
    f->AddMenu(e);
  }
  f->statusPanels = {kStatusDesignText, "", "", "F1 for Help  F2 to Save  F3 Recover ", VersionPanelText()};
  Grid& g = f->MakeGrid(26, 18);
  g.SetFixedRows(1);
  for (int c = 0; c < 18; ++c) g.SetColWidth(c, kColumnWidths[c]);
  return f;
}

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

void DefineMainWindows(Forms& forms) {
  forms.Define(kMainWindow, MakeMainWindow);
  forms.Define("frmAboutDIC", MakeAboutBox);
}

}  // namespace vont
