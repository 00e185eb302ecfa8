#include "app/log_file_menus.h"

#include "app/station_caption.h"
#include "ctd/station_loading.h"
#include "form/context.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr const char* kInsuranceMode = "ILOG";

void LoadChosenLog(Context& cx, const std::string& pattern, const std::string& mode) {
  std::string name = cx.prompter.OpenFile("Load Sample Log", cx.state.DataPath, pattern);
  if (name.empty()) return;
  ProgramState& st = cx.state;
  st.SlogFile = name;
  const std::string modeBefore = st.LoadMode;
  st.LoadMode = mode;
  // The station on screen: the Proc# box, or the number a typed box has not replaced yet.
  const double shown = Val(cx.main().ProcBox().text);
  const double castStation = Val(st.OrderOccStr);
  const bool opened = OpenLogFile(cx, st.SlogFile);
  // The insurance layout (rows placed by bottle number) is this load's own, as the merge of
  // Load O2s is: a station put on screen later is read as the layout it has.
  if (mode == kInsuranceMode) st.LoadMode = modeBefore;
  // A file that is missing or no log leaves everything as it was.
  if (!opened) return;
  DropPickedSet(cx);
  // A log of another station leaves the cast and the O2 draw times of the station shown before
  // behind: its CTD values would be filed with this station's lines (the station files prefer
  // the cast log's temperatures and salinities to the grid's), and this station's O2 box file
  // would carry its draw times.
  const double station = Val(cx.main().ProcBox().text);
  if (station != shown || station != castStation) {
    ClearCastTables(cx);
    ForgetO2DrawTimes(st);
  }
}

// The station number of a cast log's name: the 3 characters before ".LOG" in its file name;
// empty when the name has fewer (the station on screen then keeps its number).
std::string StationOfCastLog(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/");
  std::string file = Upper(slash == std::string::npos ? path : path.substr(slash + 1));
  std::size_t dot = file.rfind(".LOG");
  if (dot == std::string::npos || dot < 3) return {};
  std::size_t start = (slash == std::string::npos ? 0 : slash + 1) + dot - 3;
  return path.substr(start, 3);
}

void LoadBackupLog(Context& cx, const Event&) {
  ProgramState& st = cx.state;
  std::string name = cx.prompter.OpenFile("Load CTD Backup Log", st.LogsPath, "*.log");
  if (name.empty()) return;
  // A name typed into the dialog for a file that is not there would lay the station on screen
  // out again under the typed station number, and the next save would file it there.
  if (!cx.files.FileExists(name)) {
    cx.prompter.Message("Cant find " + name);
    return;
  }
  MainForm& m = cx.main();
  st.LoadMode = "LOG";
  // The cast log of another station starts a log of its own: what was keyed for the station
  // on screen (O2 draw temperatures, comments, initials) must not be saved with it.
  std::string station = StationOfCastLog(name);
  if (!station.empty() && Val(station) != Val(m.ProcBox().text)) ClearGrid(cx);
  LoadBackupCastLog(cx, name);
  // The log's station names the cast before it is laid out (its productivity file is read by
  // that number).
  if (!station.empty()) {
    st.OrderOccStr = station;
    m.ProcBox().text = station;
  }
  if (st.CastLogRead) {
    DropPickedSet(cx);
    UnloadPartnerWindow(cx);
    FillLogFromMarkers(cx);
    LoadPartnerWindow(cx);
    m.LoadButton().caption = "NEXT";
    m.SaveButton().enabled = true;
    st.LogSaved = false;  // a log laid out from a cast is in no sample log file yet
  } else {
    m.LoadButton().caption = st.OrderOcc < 2 ? "LOAD" : "NEXT";
  }
  EnsurePartnerWindow(cx);  // the caption goes on the partner window, loaded or not
  ShowEventCaption(cx);
}

}  // namespace

void RegisterLogFileMenuHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuload", EventKind::Click,
              [](Context& cx, const Event&) { LoadChosenLog(cx, "*.log", "SLOG"); });
  handlers.On(kMainWindow, "mnuLoadILog", EventKind::Click,
              [](Context& cx, const Event&) { LoadChosenLog(cx, "*I.csv", kInsuranceMode); });
  handlers.On(kMainWindow, "mnuLoadBackup", EventKind::Click, LoadBackupLog);
}

}  // namespace vont
