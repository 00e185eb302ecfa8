#include "app/navigation.h"

#include "app/main_window_model.h"
#include "app/station_caption.h"
#include "ctd/station_loading.h"
#include "outputs/local_saves.h"
#include "outputs/save_driver.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr const char* kBackToolTip = "Load previous station's saved sample log";

double ProcBoxValue(Context& cx) { return Val(cx.main().ProcBox().text); }

// OrderOcc and OrderOccStr for a station number.
void SetOrderOcc(ProgramState& st, int orderOcc) {
  st.OrderOcc = orderOcc;
  st.OrderOccStr = Format(orderOcc, "000");
}

// The station's sample log as the navigation names it, or this workstation's local save of it
// while that waits for the share and is the newer (SampleLogToShow).
std::string StationLogFile(Context& cx) {
  const ProgramState& st = cx.state;
  return SampleLogToShow(cx, st.LogsPath + st.StudyCode + st.OrderOccStr + "slog.csv");
}

// LoadStation for LOAD and NEXT, the partner window unloaded first; true when a cast log was
// read. A cancelled cast log dialog imports the cast inside LoadStation and lays it out there
// already: the layout that follows is then left out, so that a cast is laid out once (12-bottle
// salt numbers and flasks are taken once, its messages come once).
bool LoadCastStation(Context& cx, bool& laidOut) {
  ProgramState& st = cx.state;
  UnloadPartnerWindow(cx);
  int layouts = st.CastLayouts;
  LoadStation(cx);
  laidOut = st.CastLayouts != layouts;
  return st.CastLogRead && !st.ManualLog;
}

// The cast layout after which the partner window is loaded again, so that its load sees the
// new station's header, protocol line, depths and Prodo bottles.
void LayOutCastWithPartner(Context& cx, bool laidOut) {
  if (!laidOut) FillLogFromMarkers(cx);
  LoadPartnerWindow(cx);
}

// After every click of the four main buttons that was not cancelled.
void AfterCommandClick(Context& cx) {
  MainForm& f = cx.main();
  Control& back = f.BackButton();
  back.enabled = ProcBoxValue(cx) > 1;
  back.tooltip = kBackToolTip;
  f.focus = kGridName;
  cx.grid().SetCurrent(1, kMrkS);
}

void Back(Context& cx) {
  ProgramState& st = cx.state;
  MainForm& f = cx.main();
  if (st.LogSaved) {
    st.LogSaved = false;
  } else {
    Answer a = cx.prompter.Ask("Save this log before changing? Y/N/Cancel", "Save Current Log?", Buttons::YesNoCancel,
                               Icon::None);
    if (a == Answer::Cancel) return;
    // A log that could be saved nowhere stays on screen, as after Cancel.
    if (a == Answer::Yes && !SaveAll(cx)) return;
    if (a == Answer::No) st.SlogsCopyPath = SlogsCopyPathOf(st);
  }
  if (ProcBoxValue(cx) > 1) {
    SetOrderOcc(st, CInt(ProcBoxValue(cx) - 1));
    f.ProcBox().text = st.OrderOccStr;
    ClearGrid(cx);
    ClearCastTables(cx);
    OpenStationLog(cx);
  }
  f.LoadButton().caption = "NEXT";
  AfterCommandClick(cx);
}

void LoadNext(Context& cx) {
  ProgramState& st = cx.state;
  MainForm& f = cx.main();
  st.LogSaved = false;
  SetOrderOcc(st, CInt(ProcBoxValue(cx) + 1));
  f.ProcBox().text = st.OrderOccStr;
  // The station on screen (start-up shows one while the caption still reads LOAD) must not
  // leave its temperatures, comments or initials in the next station's log, nor its cast: the
  // salt and station files prefer the cast log's CTD values to the grid's marker cells.
  ClearGrid(cx);
  ClearCastTables(cx);
  st.SlogFile = StationLogFile(cx);
  if (cx.files.FileExists(st.SlogFile)) {
    OpenStationLog(cx);
    f.LoadButton().caption = "NEXT";
    return;
  }
  bool laidOut = false;
  // No cast log read: the cancelled cast log dialog of LoadStation has tried the CTD files
  // already, and a second import would only report the same missing file again.
  if (!LoadCastStation(cx, laidOut)) {
    LoadPartnerWindow(cx);
    return;
  }
  f.SaveButton().enabled = true;
  LayOutCastWithPartner(cx, laidOut);
  ShowEventCaption(cx);  // the captions name the station now on screen, as after NEXT
  f.LoadButton().caption = "NEXT";
  st.LogSaved = false;
}

void Next(Context& cx) {
  ProgramState& st = cx.state;
  MainForm& f = cx.main();
  // A log that could be saved nowhere stays on screen.
  if (!st.LogSaved && !SaveAll(cx)) return;
  st.LogSaved = false;
  st.NavPositionUsed = false;
  st.SlogsCopyPath = SlogsCopyPathOf(st);
  if (ProcBoxValue(cx) < 0) return;
  ClearCastTables(cx);
  SetOrderOcc(st, CInt(ProcBoxValue(cx) + 1));
  f.ProcBox().text = st.OrderOccStr;
  ClearGrid(cx);
  st.SlogFile = StationLogFile(cx);
  if (cx.files.FileExists(st.SlogFile)) {
    f.SetStatus(1, "Loading " + st.SlogFile);
    OpenStationLog(cx);
    return;
  }
  bool laidOut = false;
  if (LoadCastStation(cx, laidOut)) {
    LayOutCastWithPartner(cx, laidOut);
    ShowEventCaption(cx);
    f.SetStatus(5, "Loading CTDatDepth info...");
  } else {
    LoadPartnerWindow(cx);
    f.LoadButton().caption = st.OrderOcc < 2 ? "LOAD" : "NEXT";
  }
}

void LoadOrNextClick(Context& cx, const Event&) {
  const std::string caption = cx.main().LoadButton().caption;
  if (caption == "LOAD") LoadNext(cx);
  else if (caption == "NEXT") Next(cx);
  AfterCommandClick(cx);
}

void LoadO2s(Context& cx, const Event&) {
  ProgramState& st = cx.state;
  if (!st.SlogsCopyPath.empty() && cx.files.FileExists(st.SlogsCopyPath)) {
    // The merge mode is this load's own: a station put on screen later is read as the layout
    // it has, not merged into the columns of an old-layout log.
    const std::string mode = st.LoadMode;
    st.LoadMode = "MERGELOGS";
    LoadSampleLog(cx, st.SlogsCopyPath);
    st.LoadMode = mode;
    // The merged flasks and temperatures are not in this station's file yet: the next save
    // request writes.
    st.LogSaved = false;
  }
  AfterCommandClick(cx);
}

// A station number typed into the Proc# box and confirmed: Enter (with the status text and
// the partner depths) or leaving the box.
void ChangeToTypedStation(Context& cx, bool byEnter) {
  ProgramState& st = cx.state;
  MainForm& f = cx.main();
  const std::string box = f.ProcBox().text;
  if (byEnter) f.SetStatus(1, "Changed from Sample Log " + st.OrderOccStr + " to " + box + "   ");
  // A station laid out from its cast has not been saved: the next save request must write it
  // (loading a saved log sets the flag again).
  st.LogSaved = false;
  SetOrderOcc(st, CInt(Val(box)));
  // A number that is not a whole station (2.5 takes station 2, 1e9 the largest) is shown as
  // the station taken, as Back and NEXT show theirs: the box names the files of the save and
  // the next station, and a box left differing from the station asks again at every focus loss.
  if (Val(box) != st.OrderOcc) f.ProcBox().text = st.OrderOccStr;
  ClearGrid(cx);
  // The cast of the station left behind must not be filed with a log read from its file.
  ClearCastTables(cx);
  st.SlogFile = StationLogFile(cx);
  if (cx.files.FileExists(st.SlogFile)) {
    OpenStationLog(cx);
    return;
  }
  // The partner window is loaded again around the new cast, as for NEXT: the options, status
  // codes and marks of the station left behind must not travel into this station's log, and
  // its load applies this station's protocol line.
  UnloadPartnerWindow(cx);
  int layouts = st.CastLayouts;
  LoadStation(cx);
  // Laid out once (the import of a cancelled cast log dialog lays it out itself), and only a
  // cast that was read: a failed import leaves the grid as it is.
  if (st.CastLayouts == layouts && !st.ManualLog) FillLogFromMarkers(cx);
  LoadPartnerWindow(cx);
  if (byEnter) FillPartnerDepths(cx);
  if (st.CastLogRead && !st.ManualLog) ShowEventCaption(cx);
}

void ProcEnter(Context& cx, const Event&) {
  const std::string box = cx.main().ProcBox().text;
  if (Val(box) == cx.state.OrderOcc) return;
  if (cx.prompter.Ask("Do you want to load Sample Log " + box + "? Y/N", "Load Sample Log " + box + "?",
                      Buttons::YesNo, Icon::Warning) == Answer::Yes)
    ChangeToTypedStation(cx, true);
}

void ProcLeave(Context& cx, const Event&) {
  if (ProcBoxValue(cx) == cx.state.OrderOcc) return;
  if (cx.prompter.Ask("Changing Proc#, load new sample log? Y/N", "Load new Station?", Buttons::YesNo,
                      Icon::Warning) == Answer::Yes)
    ChangeToTypedStation(cx, false);
}

void CopyLegToPartner(Context& cx, bool onlyWhenDifferent) {
  LoadPartnerWindow(cx);
  const std::string& leg = cx.main().LegBox().text;
  Control& partnerLeg = PartnerWindow(cx)->LegBox();
  if (onlyWhenDifferent && partnerLeg.text == leg) return;
  partnerLeg.text = leg;
}

}  // namespace

std::string SlogsCopyPathOf(const ProgramState& st) {
  const std::string logs = "\\LOGS\\";
  std::string folder = st.LogsPath;
  // Only the LOGS folder at the end of the path is replaced, whatever the data path is called.
  if (folder.size() >= logs.size() && folder.compare(folder.size() - logs.size(), logs.size(), logs) == 0)
    folder = folder.substr(0, folder.size() - logs.size()) + "\\SLOGS\\";
  else
    folder = ReplaceAll(folder, logs, "\\SLOGS\\");
  return folder + st.StudyCode + st.OrderOccStr + "slog.csv";
}

bool OpenStationLog(Context& cx) {
  cx.state.SlogFile = StationLogFile(cx);
  return OpenCurrentLog(cx);
}

bool OpenCurrentLog(Context& cx) {
  ProgramState& st = cx.state;
  if (!cx.files.FileExists(st.SlogFile)) {
    cx.prompter.Message("Log file " + st.SlogFile + " not found!");
    std::string chosen = cx.prompter.OpenFile("Open", st.LogsPath, "*.log");
    if (chosen.empty()) return false;
    st.SlogFile = chosen;
  }
  // A log is never put on screen without the partner window loaded to take its partner fields.
  LoadPartnerWindow(cx);
  return LoadSampleLog(cx, st.SlogFile);
}

void RegisterNavigationHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, MainForm::kBackButton, EventKind::Click, [](Context& cx, const Event&) { Back(cx); });
  handlers.On(kMainWindow, MainForm::kLoadButton, EventKind::Click, LoadOrNextClick);
  handlers.On(kMainWindow, MainForm::kSaveButton, EventKind::Click, [](Context& cx, const Event&) {
    SaveAll(cx);
    AfterCommandClick(cx);
  });
  handlers.On(kMainWindow, MainForm::kLoadO2sButton, EventKind::Click, LoadO2s);
  handlers.On(kMainWindow, MainForm::kProcBox, EventKind::Enter, ProcEnter);
  handlers.On(kMainWindow, MainForm::kProcBox, EventKind::LostFocus, ProcLeave);
  handlers.On(kMainWindow, MainForm::kLegBox, EventKind::Enter, [](Context& cx, const Event&) { CopyLegToPartner(cx, false); });
  handlers.On(kMainWindow, MainForm::kLegBox, EventKind::LostFocus,
              [](Context& cx, const Event&) { CopyLegToPartner(cx, true); });
}

}  // namespace vont
