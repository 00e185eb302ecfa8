#include "createlog/create_log.h"

#include "form/combo_fill.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_grid.h"
#include "samplelog/shared_log.h"
#include "state/date_time.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kLargestLog = 24;

constexpr const char* kType1[20] = {"515", "440", "380", "320", "270", "230", "200", "170", "140", "120",
                                    "100", "85",  "70",  "60",  "50",  "40",  "30",  "20",  "10",  "2"};
constexpr const char* kType2[20] = {"515", "440", "380", "320", "270", "230", "200", "170", "140", "125",
                                    "112", "100", "87",  "75",  "62",  "50",  "40",  "25",  "10",  "2"};
constexpr const char* kType3[20] = {"515", "440", "380", "320", "270", "230", "195", "175", "160", "150",
                                    "140", "130", "120", "110", "100", "80",  "60",  "40",  "20",  "2"};

constexpr const char* kExplanation =
    "Enter the number of bottles and type (1,2,or 3) for depths "
    "in the boxen below and VONT will fill out the sample log. Then use the options on the form to setup your station: "
    "start with Line.Sta, this will enter lat-lon. Computer time (PST) will be used for cast date-time & converted to UTC. "
    "All other local operations will function normally."
    "Remember to when saving, VONT will try to access the printer & network so change the cfg to flash or local drive, "
    "change the default printer to PDF or off.";

using F = CreateLogForm;

std::unique_ptr<Form> MakeCreateLogWindow() {
  auto f = std::make_unique<CreateLogForm>();
  f->caption = "Create Sample Log";
  f->geometry = {0, 0, 5520, 5160};
  Control& t = f->Add(TextBox(F::kExplanationBox));
  t.multiLine = true;
  t.geometry = {120, 120, 5250, 1800};
  struct Box {
    const char* name;
    const char* labelName;
    const char* label;
    const char* text;
  };
  constexpr Box kBoxes[] = {{F::kStationBox, "Label1(3)", "Order_Occ: ", ""},
                            {F::kMaxDepthBox, "Label1(2)", "Max Depth: ", "515"},
                            {F::kDepthTypeBox, "Label1(1)", "Type (1, 2, or 3):", "1"},
                            {F::kBottlesBox, "Label1(0)", "Num of Bottles:", "20"}};
  int top = 2040;
  for (const Box& b : kBoxes) {
    f->Add(Label(b.labelName, b.label)).geometry = {120, top + 30, 1800, 255};
    f->Add(TextBox(b.name, b.text)).geometry = {1980, top, 900, 315};
    top += 400;
  }
  Control& depths = f->Add(CheckBox(F::kStandardDepthsCheck, "Include Stnd Depths"));
  depths.value = true;
  depths.geometry = {3120, 2040, 2200, 315};
  f->Add(CheckBox(F::kExtra10mCheck, "Extra 10m")).geometry = {3120, 2440, 2200, 315};
  const char* kinds[4] = {"ROS", "PRODO", "SCCOOS", "Northern"};
  for (int i = 0; i < 4; ++i) {
    Control& o = f->Add(Option(F::kCastKindOptions.Name(i), kinds[i], "Cast kind"));
    o.value = i == 0;
    o.geometry = {120 + i * 1300, 3720, 1200, 315};
  }
  f->Add(Button(F::kCreateButton, "Create Log")).geometry = {1440, 4260, 1215, 495};
  f->Add(Button(F::kCancelButton, "Cancel")).geometry = {2880, 4260, 1215, 495};
  return f;
}

void OpenCreateLog(Context& cx, const Event&) {
  cx.state.ManualLog = true;
  bool first = !cx.forms.IsLoaded(kCreateLogWindow);
  CreateLogForm& w = CreateLogWindow(cx);
  if (first) w.ExplanationBox().text = kExplanation;
  // The station number follows the station on screen at every opening, so that a second manual
  // log of the run is not given the number of the first.
  w.StationBox().text = FormatText(cx.state.OrderOccStr, "000");
  cx.forms.Show(kCreateLogWindow);
}

void OnExtra10m(Context& cx, const Event&) {
  CreateLogForm& w = CreateLogWindow(cx);
  Control& n = w.BottlesBox();
  n.text = Format(Val(n.text) + (w.Extra10mCheck().value ? 1 : -1), "00");
}

void OnCreate(Context& cx, const Event&) {
  cx.forms.Hide(kCreateLogWindow);
  CreateManualLog(cx);
}

}  // namespace

DepthTable StandardDepthTable(bool extra10m) {
  DepthTable t;  // every text starts empty
  const char* const* types[3] = {kType1, kType2, kType3};
  for (int k = 0; k < 3; ++k) {
    auto& column = t[std::size_t(k + 1)];
    for (int p = 1; p <= 20; ++p) column[std::size_t(p)] = types[k][p - 1];
    if (extra10m) {
      column[20] = "10";
      column[21] = "2";
    }
  }
  return t;
}

void CreateManualLog(Context& cx) {
  CreateLogForm& w = CreateLogWindow(cx);
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  const bool extra = w.Extra10mCheck().value;
  const double bottles = Val(w.BottlesBox().text);
  const int T = CInt(Val(w.DepthTypeBox().text));
  // Impossible requests are refused before anything of the log on screen is touched.
  if (bottles > 0 && (T < 1 || T > 3)) {
    cx.prompter.Message("Type " + Trim(w.DepthTypeBox().text) + " has no standard depths: enter 1, 2 or 3.",
                        "Create Sample Log");
    return;
  }
  if (bottles > 0 && CInt(bottles) > kLargestLog) {
    cx.prompter.Message("A sample log holds at most 24 bottles.", "Create Sample Log");
    return;
  }
  // The log on screen goes: a set picked up from it is not put down on the new one, and the draw
  // times of its O2 temperatures are not the new log's.
  LeaveLogOnScreen(cx);
  ++st.LogsShown;
  for (int r = 1; r <= 25; ++r)
    for (int c = 0; c <= 17; ++c) g.SetText(r, c, {});
  const DepthTable table = StandardDepthTable(extra);
  if (!(bottles > 0)) return;
  const int N = CInt(bottles);
  if (N < 1) return;
  // A new station's log: nothing of the cast shown before stays behind (the writers read the CTD
  // values by bottle row from the cast log), and the log on screen is not saved yet, so that F2,
  // NEXT and Exit write it.
  st.CtdLogTable.Clear();
  st.LogSaved = false;
  st.LastBottle = N;
  st.CastRowCount = N;
  const int offset = (extra ? 21 : 20) - N;
  const bool all24 = Val(st.Holdcfg[Cfg::BottleSampling]) > 12;
  const bool withDepths = w.StandardDepthsCheck().value;
  // Max Depth: standard depths deeper than it are left out (a shallow station keeps its bottles
  // and sample numbers, without pretended depths). Empty or 0: no limit.
  const double maxDepth = Val(w.MaxDepthBox().text);
  int withoutDepth = 0;
  for (int r = 1; r <= N; ++r) {
    const int pos = r + offset;
    const std::string D = pos >= 1 ? table[std::size_t(T)][std::size_t(pos)] : std::string();
    const std::string rn = NumText(r);
    g.SetText(r, kNiskin, rn);
    g.SetText(r, kSample, rn);
    if (!all24) continue;
    g.SetText(r, kSalt, rn);
    g.SetText(r, kNuts, rn);
    if (!D.empty() && Val(D) < 210) g.SetText(r, kChl, rn);
    if (!withDepths) continue;
    if (D.empty() || (maxDepth > 0 && Val(D) > maxDepth)) {
      ++withoutDepth;
      continue;
    }
    g.SetText(r, kDepth, D);
    st.CastRowCount = st.CastRowCount - 1;
  }
  MainForm& main = cx.main();
  main.ProcBox().text = w.StationBox().text;
  DateTime now{cx.clock.NowLocalSeconds()};
  main.DateBox().text = FormatDate(now, "DD-MMM-YYYY");
  main.TimeBox().text = FormatDate(now, "HH:MM:SS");
  main.LatitudeBox().text.clear();
  main.LongitudeBox().text.clear();
  std::string eventNumber, timeText;
  MakeEventNumber(now, eventNumber, timeText, cx.clock);
  main.EventBox().text = eventNumber;
  NoteSharedLog(cx);
  // The partner log's bottle lines and saved mark belong to the station shown before.
  if (PartnerForm* partner = PartnerWindow(cx); partner && partner->grid()) {
    Grid& pg = *partner->grid();
    for (int r = 1; r <= 25; ++r)
      for (int c = 0; c < pg.Cols(); ++c) pg.SetText(r, c, {});
    pg.SetText(25, 1, "Init.");
  }
  if (withoutDepth > 0)
    cx.prompter.Message(std::to_string(withoutDepth) + " of the " + std::to_string(N) +
                            " bottles got no standard depth (more bottles than standard depths, or deeper than "
                            "the Max Depth); enter their depths in the Depth column.",
                        "Create Sample Log");
}

CreateLogForm& CreateLogWindow(Context& cx) {
  return static_cast<CreateLogForm&>(cx.forms.Load(kCreateLogWindow));
}

void DefineCreateLogWindow(Forms& forms) { forms.Define(kCreateLogWindow, MakeCreateLogWindow); }

void RegisterCreateLogHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "createlog", EventKind::Click, OpenCreateLog);
  handlers.On(kCreateLogWindow, F::kExtra10mCheck, EventKind::Click, OnExtra10m);
  handlers.On(kCreateLogWindow, F::kCreateButton, EventKind::Click, OnCreate);
  handlers.On(kCreateLogWindow, F::kCancelButton, EventKind::Click,
              [](Context& cx, const Event&) { cx.forms.Hide(kCreateLogWindow); });
}

}  // namespace vont
