#include <algorithm>

#include "ctd/station_loading.h"
#include "partner/partner_window.h"
#include "samplelog/dic_samples.h"
#include "samplelog/flasks.h"
#include "samplelog/sample_log_grid.h"
#include "samplelog/shared_log.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {


std::string Two(int n) { return Format(n, "00"); }

// The productivity sets of a PRODO cast.
void MarkProdoSets(Context& cx, Grid& g) {
  std::string path = ProdoFilePath(cx.state);
  if (!cx.files.FileExists(path)) return;
  auto lines = cx.files.ReadLines(path);
  if (!lines) return;
  for (const ProdoSet& s : ProdoSets(*lines)) {
    g.SetColor(s.row, kProdo, kLightGreen);
    g.SetText(s.row, kProdo, std::to_string(s.set) + "ABC");
    g.SetText(s.row, kComments, "Prodo;");
  }
}

void SetHeaderBoxes(HeaderForm& f, const std::string& date, const std::string& time, const std::string& lat,
                    const std::string& lon, const std::string& line, const std::string& sta, const std::string& event) {
  f.DateBox().text = date;
  f.TimeBox().text = time;
  f.LatitudeBox().text = lat;
  f.LongitudeBox().text = lon;
  f.Line().text = line;
  f.Station().text = sta;
  f.EventBox().text = event;
}

}  // namespace

void FillLogFromMarkers(Context& cx) {
  ProgramState& st = cx.state;
  const StringTable& table = st.CtdLogTable;
  MainForm& main = cx.main();
  Grid& g = cx.grid();
  ++st.CastLayouts;
  ++st.LogsShown;
  int rowCount = st.CastRowCount;
  if (rowCount > 24) cx.prompter.Message(kTooManyMarkers);
  int n = std::clamp(rowCount, 0, 24);

  std::string t = Upper(table.Get(0, 11));
  std::string type;
  if (Contains(t, "PRO")) {
    // The number of the cast being laid out, without a cast letter (012B gives 012): a cast log
    // picked for another station names it, while OrderOcc still holds the station asked for.
    st.OrderOccStr = Format(CInt(Val(st.OrderOccStr)), "000");
    MarkProdoSets(cx, g);
    type = "PRODO";
  } else if (Contains(t, "ROS")) {
    type = "ROS";
  } else if (Contains(t, "SCC") || Contains(t, "SCO")) {
    type = "SCCOOS";
  } else if (Contains(t, "ANC")) {
    type = "ANCILL";
  }
  // The main window unloads the partner window around a cast layout and loads it again after:
  // written into while unloaded it is only created here, and its load runs at that later load,
  // so that the load sees the new station's header (its protocol line), depths and Prodo bottles.
  PartnerForm& parn = EnsurePartnerWindow(cx);
  Grid* pg = parn.grid();
  if (!type.empty()) {
    main.CastType().text = type;
    parn.CastType().text = type;
  }
  const std::string& castType = main.CastType().text;
  auto depthOf = [&](int r) { return Val(table.Get(r, 4)); };

  if (castType != "ANCILL") {
    bool twelve = main.Menu("mnuBtl12").checked;
    if (twelve) {
      if (n >= 1) {
        if (st.SaltSampleNo == 25 || st.SaltSampleNo == 0) st.SaltSampleNo = 1;
        g.SetText(1, kSalt, Two(st.SaltSampleNo));
        g.SetText(n, kSalt, Two(st.SaltSampleNo + 1));
        st.SaltSampleNo += 2;
      }
      for (int r = 1; r <= n; ++r)
        if (depthOf(r) < 206) g.SetText(r, kChl, Two(r));
    } else {
      for (int r = 1; r <= n; ++r) {
        g.SetText(r, kSalt, Two(r));
        g.SetText(r, kNuts, Two(r));
        if (depthOf(r) < 206) g.SetText(r, kChl, Two(r));
      }
    }
    for (int r = 1; r <= n; ++r) {
      std::string niskin = FormatText(table.Get(r, 0), "00");
      g.SetText(r, kNiskin, niskin);
      g.SetText(r, kSample, niskin);
      if (pg) pg->SetText(r, 0, niskin);
      g.SetText(r, kDepth, FormatText(table.Get(r, 4), "##0.0"));
    }
    // The flasks go beside the bottles that have a sample number, so they are laid out after
    // the Sample cells: on a cleared grid nothing would get a flask otherwise.
    LoadFlasks(cx, CInt(Val(main.O2Case().text)));
    if (!twelve && !Contains(t, "OOS") && castType != "SCOOS" && castType != "SCCOOS") {
      for (int r = 1; r <= n; ++r) {
        double d = Val(g.Text(r, kDepth));
        if (d > 7 && d < 15) {
          g.SetText(r, kPhyto, Two(r));
          break;
        }
      }
    }
    for (int r = 1; r <= n; ++r) {
      std::string temp = FormatText(table.Get(r, 5), "#0.000");
      std::string salt = FormatText(table.Get(r, 6), "00.0000");
      g.SetText(r, kMrkT, FormatText(temp, "#0.00"));
      g.SetText(r, kMrkS, FormatText(salt, "00.000"));
    }
  } else {
    for (int r = 1; r <= n; ++r) {
      g.SetText(r, kNuts, Two(r));
      g.SetText(r, kChl, Two(r));
      if (r == 1 || r == n) g.SetText(r, kSalt, Two(r));
    }
    if (!Contains(castType, "SC") && n - 1 >= 1) g.SetText(n - 1, kPhyto, Two(n - 1));
    for (int r = 1; r <= n; ++r) g.SetText(r, kDepth, FormatText(table.Get(r, 4), "##0.0"));
  }
  st.LastBottle = n;

  const auto& E = st.EventFields;
  bool fromEvent = (E[1] != "NAV" && !st.UseHdrInfo) || (!E[7].empty() && st.ShipFlag);
  HeaderForm* headers[] = {&main, &parn};
  if (fromEvent) {
    for (HeaderForm* f : headers) SetHeaderBoxes(*f, E[7], E[8], E[9], E[10], E[3], E[4], E[2]);
  } else {
    const std::string& mark = table.Get(1, 1);
    // The survey line and station split at the first blank, as in the cast log's event
    // line: the first four characters would cut a line of five ("113.3") or of two ("80 6").
    std::string line, sta;
    SplitStationText(table.Get(0, 8), line, sta);
    for (HeaderForm* f : headers)
      SetHeaderBoxes(*f, Left(mark, 11), Right(mark, 8), FormatText(table.Get(1, 2), "#0.000"),
                     FormatText(table.Get(1, 3), "#0.000"), line, sta, "");
    cx.prompter.Message(
        "No CTDATDEPTH event found; make entries for all CTD events (using EventLog) and enter the event# manually.");
  }

  g.SetCurrent(1, kFlask);
  parn.ProcBox().text = main.ProcBox().text;
  for (int r = n + 1; r <= 24; ++r)
    for (int c = 1; c <= 17; ++c) g.SetText(r, c, {});
  g.SetText(kInitialsRow, kSample, "Init.");
  AssignDicSamples(cx);
  NoteSharedLog(cx);
}

}  // namespace vont
