/*
 * Reads the station list file into StationTable, shows it in the grid of a separate window and
 * looks positions up in it. DisplayList loads the window when needed, which reads the file, and
 * then shows it; the close handlers only hide it, so showing it again while it is loaded does not
 * read the file anew. FindStationPosition works on the table alone and finds nothing until a list
 * has been read.
 */
#include "reference/station_list.h"

#include "reference/split_no_blanks.h"

#include "form/combo_fill.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// Serves both as the number of fields accepted from a file line and as the number of grid columns.
constexpr int kFieldsPerEntry = 7;
constexpr int kGridRows = 115;
constexpr int kListedEntries = 113;  // rows 1 to 113 of the grid; row 114 stays empty

struct ListColumn {
  const char* title;
  int width;
};
constexpr ListColumn kColumns[kFieldsPerEntry] = {{"Order", 600}, {"Line", 800},    {"Sta", 1000}, {"DLat", 1200},
                                                  {"DLon", 1200}, {"StaType", 1500}, {"BotD", 800}};

std::unique_ptr<Form> MakeStationListWindow() {
  auto f = std::make_unique<StationListForm>();
  f->caption = "Vastrin Station List (Reference Only - Order May Change)";
  f->geometry = {0, 0, 7800, 7600};
  f->MakeGrid(2, 2);  // design state: the list fills it at load
  f->gridGeometry = {120, 120, 7560, 6600};
  Control& exit = f->Add(Button(StationListForm::kExitButton, "Exit"));
  exit.geometry = {3300, 6900, 1200, 375};
  MenuEntry close;
  close.name = StationListForm::kCloseMenu;
  close.caption = "&Close Form";
  f->AddMenu(close);
  return f;
}

void HideList(Context& cx, const Event&) { cx.forms.Hide(kStationListWindow); }

void DisplayList(Context& cx, const Event&) {
  LoadStationListWindow(cx);
  cx.forms.Show(kStationListWindow);
}

void FillListGrid(Grid& g, const StringTable& table) {
  g.Reshape(kGridRows, kFieldsPerEntry);
  g.SetFixedRows(1);
  for (int c = 0; c < kFieldsPerEntry; ++c) {
    g.SetText(0, c, kColumns[c].title);
    g.SetColWidth(c, kColumns[c].width);
  }
  for (int r = 1; r <= kListedEntries; ++r) {
    g.SetText(r, 0, Format(r, "00"));
    // Column 0 holds the row number, so the fields move one to the right: grid column 3 shows
    // field 2, and field 6 has no column.
    for (int c = 1; c < kFieldsPerEntry; ++c) g.SetText(r, c, table.Get(r, c - 1));
  }
}

}  // namespace

void LoadStationList(Context& cx) {
  ProgramState& st = cx.state;
  std::string path = st.ProgPath + RemoveBlanks(st.Holdcfg[Cfg::StationList]);
  // A missing file passes silently; one that exists but cannot be read is reported.
  if (!cx.files.FileExists(path)) return;
  auto lines = cx.files.ReadLines(path);
  if (!lines) {
    cx.prompter.Message("There is some problem reading in the file: " + path);
    return;
  }
  StringTable& table = st.StationTable;
  int j = 1;
  bool complete = true;
  for (std::size_t k = 1; k < lines->size(); ++k) {  // line 1 is the title
    const std::string& line = (*lines)[k];
    // Short lines take no table row: j rises only for stored lines, so the entries stay
    // consecutive.
    if (Trim(line).size() <= 4) continue;
    std::vector<std::string> work(kFieldsPerEntry);
    int count = 0;
    // An eighth field makes the split fail, and j equal to Rows() means the table is full; entries
    // stored before that stay in the table.
    if (!SplitNoBlanks(line, work, count) || j >= table.Rows()) {
      complete = false;
      break;
    }
    // count is the index of the last field: "a,b,c" gives 2 and writes columns 0 to 2.
    for (int c = 0; c <= count; ++c) table.Set(j, c, work[std::size_t(c)]);
    ++j;
  }
  if (!complete) {
    cx.prompter.Message("The station list " + path + " has a line with more than 7 fields or more than " +
                        std::to_string(table.Rows() - 1) + " stations; the stations after it are not read " +
                        "and the list window stays empty.");
    return;
  }
  if (lines->size() <= 1) return;  // only a title line, or an empty file
  if (Form* w = cx.forms.Get(kStationListWindow)) FillListGrid(*w->grid(), table);
}

void LoadStationListWindow(Context& cx) {
  if (cx.forms.IsLoaded(kStationListWindow)) return;
  // The window must be loaded first, because LoadStationList fills the grid only when Get finds
  // the window.
  cx.forms.Load(kStationListWindow);
  LoadStationList(cx);
}

bool FindStationPosition(const ProgramState& st, const std::string& line, const std::string& sta,
                         std::string& lat, std::string& lon) {
  std::string wantLine = Trim(line), wantSta = Trim(sta);
  bool found = false;
  const StringTable& t = st.StationTable;
  for (int k = 1; k <= kListedEntries; ++k) {
    if (t.Get(k, 0).empty()) continue;  // an entry the file did not fill
    if (Trim(t.Get(k, 0)) != wantLine || Trim(t.Get(k, 1)) != wantSta) continue;
    lat = t.Get(k, 2);
    // The longitude gets a minus sign in front: "117.5" becomes "-117.5". The loop runs on, so a
    // later match overwrites this one.
    lon = "-" + t.Get(k, 3);
    found = true;
  }
  return found;
}

void FillPositionFromStationList(Context& cx) {
  MainForm& f = cx.main();
  std::string lat, lon;
  // Without a match both boxes keep their text.
  if (!FindStationPosition(cx.state, f.Line().text, f.Station().text, lat, lon)) return;
  f.LatitudeBox().text = lat;
  f.LongitudeBox().text = lon;
}

void DefineStationListWindow(Forms& forms) { forms.Define(kStationListWindow, MakeStationListWindow); }

void RegisterStationListHandlers(HandlerTable& handlers) {
  handlers.On(kStationListWindow, StationListForm::kExitButton, EventKind::Click, HideList);
  handlers.On(kStationListWindow, StationListForm::kCloseMenu, EventKind::Click, HideList);
  handlers.On(kMainWindow, "mnuDisplay", EventKind::Click, DisplayList);
}

}  // namespace vont
