#include "app/start_station.h"

#include "app/navigation.h"
#include "ctd/station_loading.h"
#include "outputs/local_saves.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"
#include "state/vessel_tables.h"

namespace vont {
namespace {

// The header boxes of a station that has no event record, from its cast log.
void HeaderBoxesFromCastLog(Context& cx) {
  ProgramState& st = cx.state;
  const StringTable& t = st.CtdLogTable;
  MainForm& f = cx.main();
  const std::string& mark = t.Get(1, 1);  // "Jul 05 2007 15:20:10"
  if (!mark.empty()) {
    f.DateBox().text = Mid(mark, 5, 2) + "-" + Mid(mark, 1, 3) + "-" + Mid(mark, 8, 4);
    f.TimeBox().text = Right(mark, 8);
  } else {
    f.DateBox().text = t.Get(1, 6);
    f.TimeBox().text = t.Get(1, 7);
    f.ExpeditionBox().text = st.Holdcfg[Cfg::Project] + " " + st.StudyCode + VesselCode(st.ShipName);
    f.VesselBox().text = st.Holdcfg[Cfg::Ship];
  }
  f.LatitudeBox().text = RemoveBlanks(t.Get(1, 2));
  f.LongitudeBox().text = RemoveBlanks(t.Get(1, 3));
}

void HeaderBoxesFromEvent(Context& cx) {
  const auto& E = cx.state.EventFields;
  MainForm& f = cx.main();
  f.DateBox().text = E[7];
  f.TimeBox().text = E[8];
  f.LatitudeBox().text = E[9];
  f.LongitudeBox().text = E[10];
  f.Line().text = E[3];
  f.Station().text = E[4];
  f.EventBox().text = E[2];
}

}  // namespace

void ShowStationFromCast(Context& cx) {
  ProgramState& st = cx.state;
  ReadAtDepthFile(cx, st.AtDepthFile);

  // A log this workstation had to save in the program folder counts as saved (SampleLogToShow).
  st.SlogFile = SampleLogToShow(cx, st.LogsPath + st.StudyCode + st.OrderOccStr + "SLog.csv");
  if (!cx.files.FileExists(st.SlogFile)) {
    std::string previous = st.OrderOcc <= 1 ? std::string("001") : std::to_string(st.OrderOcc - 1);
    PadField(previous, 3, "L", "0");
    st.SlogFile = SampleLogToShow(cx, st.LogsPath + st.StudyCode + previous + "SLog.csv");
  }
  if (cx.files.FileExists(st.SlogFile)) {
    OpenCurrentLog(cx);
    return;
  }

  // A cancelled cast log dialog may have built and laid out the cast already; it is laid
  // out once only, so that running numbers (12-bottle salts, DIC) are not spent twice.
  int layouts = st.CastLayouts;
  LoadStation(cx);
  if (st.CastLogRead) {
    cx.main().SaveButton().enabled = true;
    if (st.CastLayouts == layouts) FillLogFromMarkers(cx);
  } else {
    // The cancelled cast log dialog of LoadStation has imported the CTD files already: the
    // import is not run again (it would report the same missing file a second time).
    cx.prompter.Message("No .log file found for cast " + st.OrderOccStr + ".  Using hdr+mrk information.");
    st.UseHdrInfo = true;
  }

  Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r)
    if (!st.CtdLogTable.Get(r, 4).empty()) g.SetText(r, kDepth, FormatText(st.CtdLogTable.Get(r, 4), "0.0"));

  if (st.UseHdrInfo) HeaderBoxesFromCastLog(cx);
  else HeaderBoxesFromEvent(cx);

  LoadPartnerWindow(cx);
  MainForm& main = cx.main();
  cx.forms.Ensure(kPartnerWindow).caption =
      main.ExpeditionBox().text + "    Sta " + main.Line().text + "  " + main.Station().text;
}

}  // namespace vont
