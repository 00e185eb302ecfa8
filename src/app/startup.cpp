/*
 * Takes the main window from the configuration to a station on screen. RunStartup reads the
 * configuration into the program state first, because the header boxes and the choice of station
 * draw on it. A station number above zero then has its log or cast loaded before the window is
 * shown. The station caption follows, since it reads the Line and Sta boxes, which that load may
 * change.
 */
#include "app/startup.h"

#include "app/cruise_folders.h"
#include "app/main_window_model.h"
#include "app/start_station.h"
#include "app/station_caption.h"
#include "app/version.h"
#include "form/combo_fill.h"
#include "outputs/local_saves.h"
#include "partner/partner_window.h"
#include "reference/station_list.h"
#include "samplelog/initials_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/configuration.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {

std::optional<std::string> LineListNumber(const std::string& lineText) {
  std::string stripped = RemoveBlanks(lineText);
  std::string n = ReplaceAll(stripped, ".", "");
  // Separators, a drive and a text of dots only (such as "..") name no list.
  if (n.find_first_of("\\/:") != std::string::npos || (n.empty() && !stripped.empty())) return std::nullopt;
  return n;
}

void FillHeaderBoxes(Context& cx) {
  MainForm& f = cx.main();
  const auto& H = cx.state.Holdcfg;
  const std::string& prog = cx.state.ProgPath;
  f.ExpeditionBox().text = H[Cfg::Project] + " " + H[Cfg::Study];
  f.VesselBox().text = H[Cfg::Ship];
  f.LegBox().text = H[Cfg::Leg];
  FillComboFromFile(cx, prog + "Lines.txt", f.Line(), 0);
  // The Line box must be filled first, because its text names the station list: 93.3 reads
  // Line933.txt, an empty text Line.txt.
  std::optional<std::string> line = LineListNumber(f.Line().text);
  if (!line) f.Station().text.clear();
  else FillComboFromFile(cx, prog + "Line" + *line + ".txt", f.Station(), 0);
  FillComboFromFile(cx, prog + "CastType.txt", f.CastType(), 0);
  Control& cast = f.CastNumber();
  cast.items = {"1", "2", "3"};
  cast.text = cast.items[1];
  FillComboFromFile(cx, prog + "O2Cases.txt", f.O2Case(), 0);
  FillComboFromFile(cx, prog + "SaltCases.txt", f.SaltCase(), 0);
  cx.state.DefaultO2Case = CInt(Val(H[Cfg::DefaultO2Case]));
  // Set after the list is filled, so that the configured case is what the box ends up showing.
  f.O2Case().text = H[Cfg::DefaultO2Case];
  FillComboFromFile(cx, prog + "NutRacks.txt", f.NutRack(), 0);
  // The station taken (OrderOcc, rounded to an integer) rather than the value's own "000" form:
  // they differ for a value such as 2.5, and the box names the files of the save.
  f.ProcBox().text = Val(H[Cfg::NextStation]) > 0 ? cx.state.OrderOccStr : H[Cfg::NextStation];
  // Watch.txt is read only when the configured initials file does not exist.
  if (cx.files.FileExists(prog + H[Cfg::InitialsFile])) LoadInitialsList(cx, prog + H[Cfg::InitialsFile]);
  else if (cx.files.FileExists(prog + "Watch.txt")) LoadInitialsList(cx, prog + "Watch.txt");
}

void RunStartup(Context& cx) {
  ProgramState& st = cx.state;
  MainForm& f = cx.main();
  f.SetStatus(5, VersionPanelText());
  // ShowStationFromCast only ever turns UseHdrInfo on. A restart keeps the program state, so a
  // flag left set would fill the header from the cast log instead of the event record.
  st.UseHdrInfo = false;
  st.LogSaved = false;
  st.ManualLog = false;
  // Without a configuration the window is still shown, but no header boxes are filled and no
  // station is loaded.
  if (!LoadConfiguration(st, cx.files, cx.prompter)) {
    cx.forms.Show(kMainWindow);
    return;
  }
  RemoveStrayWriteFiles(cx);
  // Stands until ShowBoxesCaption puts the station's own caption here.
  f.caption = st.ProjectName + " " + st.StudyCode + ": " + kMainDesignCaption;
  ShowLocalSavesWaiting(cx);
  SetUpSampleLogGrid(cx);
  FillHeaderBoxes(cx);
  cx.forms.Load(kInitialsWindow);
  f.BackButton().enabled = Val(f.ProcBox().text) > 1;

  if (Val(st.OrderOccStr) > 0) ShowStationFromCast(cx);

  cx.forms.Show(kMainWindow);
  HighlightPass(cx);
  ShowBoxesCaption(cx);
  cx.grid().SetCurrent(1, kO2T);
  cx.grid().SetToolTip(kGridToolTip);
  f.Menu("mnuBtl12").checked = Val(st.Holdcfg[Cfg::BottleSampling]) == 12;
  LoadStationListWindow(cx);
}

}  // namespace vont
