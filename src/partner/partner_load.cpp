/*
 * Fills the partner window from its own configuration file, the cruise configuration, the main
 * window and a few list files. LoadPartnerWindow runs this fill once for each loaded window;
 * within it the header must be copied before the station protocol is applied, because the protocol
 * matches on the partner window's own line and station. The protocol, depth and Prodo steps can
 * also be called alone, and then load the window without its fill if it is not there. A missing
 * protocol file is passed over silently, while a missing configuration or titles file is reported.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "form/combo_fill.h"
#include "partner/partner_window.h"
#include "reference/split_no_blanks.h"
#include "state/configuration.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// The Prodo column has the same index in the main grid and in the partner grid.
constexpr int kProdoCol = 11;
// In order: line, station, TOC, cast type, PRPOOS, Lugols, SCCOOS cast number.
constexpr std::size_t kProtocolFields = 7;

// Selects one option button and clears the others of its frame.
void SelectOption(Form& f, const ControlArray& options, int i) {
  Control& chosen = f.Item(options, i);
  // The chosen button belongs to the group too and is cleared with the rest, so it has to be set
  // after the loop.
  for (const Control& c : f.Controls())
    if (c.kind == ControlKind::OptionButton && c.group == chosen.group) f[c.name].value = false;
  chosen.value = true;
}

// PARN.cfg in the configuration file's layout: every line that is not empty after trimming,
// trimmed, numbered from 1.
std::vector<std::string> ReadPartnerCfg(const FileSystem& files) {
  // The empty entry at index 0 makes line n sit at index n, which is what Cfg(n) reads.
  std::vector<std::string> values{std::string()};
  for (std::string& v : TrimmedValues(files.ReadLines(kPartnerCfgPath).value_or(std::vector<std::string>{})))
    values.push_back(std::move(v));
  return values;
}

// Looks for keywords in the upper-cased fields. The first match in a chain wins, and a field with
// no keyword leaves its options as they stand. "Full profile" becomes "FULL PROFILE" and selects
// TOC option 2.
void ApplyProtocolLine(PartnerForm& f, const std::vector<std::string>& fields) {
  std::string toc = Upper(fields[2]), cast = Upper(fields[3]), prpoos = Upper(fields[4]), lugols = Upper(fields[5]);
  if (Contains(toc, "NORMAL")) SelectOption(f, PartnerForm::kTocOptions, 1);
  else if (Contains(toc, "FULL")) SelectOption(f, PartnerForm::kTocOptions, 2);
  else if (Contains(toc, "PARN")) SelectOption(f, PartnerForm::kTocOptions, 0);
  if (Contains(cast, "SCCOOS")) {
    SelectOption(f, PartnerForm::kCastTypeOptions, 0);
    f.SccoosCastBox().text = fields[6];
  } else if (Contains(cast, "CARDINAL")) SelectOption(f, PartnerForm::kCastTypeOptions, 1);
  else if (Contains(cast, "ROS")) SelectOption(f, PartnerForm::kCastTypeOptions, 2);
  if (Contains(prpoos, "YES")) SelectOption(f, PartnerForm::kPrpoosOptions, 0);
  else if (Contains(prpoos, "NO")) SelectOption(f, PartnerForm::kPrpoosOptions, 1);
  else if (Contains(prpoos, "WEA")) SelectOption(f, PartnerForm::kPrpoosOptions, 2);
  else if (Contains(prpoos, "TIME")) SelectOption(f, PartnerForm::kPrpoosOptions, 3);
  if (Contains(lugols, "YES")) SelectOption(f, PartnerForm::kLugolsOptions, 0);
  else if (Contains(lugols, "NO")) SelectOption(f, PartnerForm::kLugolsOptions, 1);
}

void RunPartnerLoad(Context& cx, PartnerForm& f) {
  ProgramState& st = cx.state;
  // Without PARN.cfg nothing below runs, so the window stays loaded with its design-time contents
  // and without the copied header.
  if (!cx.files.FileExists(kPartnerCfgPath)) {
    cx.prompter.Message(std::string("Unable to find ") + kPartnerCfgPath);
    return;
  }
  f.parnCfg = ReadPartnerCfg(cx.files);
  st.ProjectName = st.Holdcfg[Cfg::Project];
  st.StudyCode = st.Holdcfg[Cfg::Study];
  f.caption = st.ProjectName + " " + st.StudyCode + ": " + "PARN Electronic Sample Log v";

  std::vector<std::string> titles = LoadPartnerColumnTitles(cx, st.ProgPath + f.Cfg(10));
  Grid& g = *f.grid();
  g.SetFixedRows(1);
  for (std::size_t c = 0; c < titles.size(); ++c) g.SetText(0, int(c), titles[c]);
  // Row 25 is the last of the grid's 26 rows, just below bottle rows 1 to 24.
  g.SetText(25, 1, "Init.");

  f.ExpeditionBox().text = st.Holdcfg[Cfg::Study];
  f.VesselBox().text = st.Holdcfg[Cfg::Ship];
  f.LegBox().text = st.Holdcfg[Cfg::Leg];

  if (!cx.forms.IsLoaded(kPartnerDrawersWindow)) {
    cx.forms.Load(kPartnerDrawersWindow);  // hidden; its own load puts the drawers' initials in
    LoadPartnerInitials(cx, st.ProgPath + f.Cfg(15));
  }

  FillComboFromFile(cx, st.ProgPath + "CastType.txt", f.CastType(), 0);
  Control& castNo = f.CastNumber();
  castNo.items = {"1", "2", "3"};
  castNo.text = "2";
  FillComboFromFile(cx, st.ProgPath + "PARNStatus.txt", f.SccoosStatus(), 0);
  FillComboFromFile(cx, st.ProgPath + "PARNStatus.txt", f.LopcStatus(), 0);
  Control& staType = f.StationType();
  staType.items = {"1", "2", "3", "Mod3"};
  staType.text = "1";

  f.ProcBox().text = f.Cfg(5);
  // Also reached when the drawers window was already loaded, so its captions are read again at
  // this load.
  LoadPartnerInitials(cx, st.ProgPath + f.Cfg(15));

  FillPartnerDepths(cx);
  g.SetCol(1);

  MainForm& main = cx.main();
  // Each entry is a HeaderForm accessor called on both forms. Cast type and cast number are not in
  // the list and keep what was set above.
  for (auto box : {&HeaderForm::DateBox, &HeaderForm::TimeBox, &HeaderForm::LatitudeBox, &HeaderForm::LongitudeBox,
                   &HeaderForm::Line, &HeaderForm::Station, &HeaderForm::EventBox})
    (f.*box)().text = (main.*box)().text;

  ApplyStationProtocol(cx);
  MarkPartnerProdo(cx);
}

}  // namespace

void FillPartnerDepths(Context& cx) {
  ProgramState& st = cx.state;
  const StringTable& table = st.CtdLogTable;
  if (st.CastRowCount > 24) cx.prompter.Message(kTooManyMarkers);
  Grid* pg = cx.forms.Ensure(kPartnerWindow).grid();
  // An empty depth leaves the partner cell as it was; it does not clear it.
  for (int r = 1; r <= 24; ++r)
    if (pg && !table.Get(r, 4).empty()) pg->SetText(r, 1, FormatText(table.Get(r, 4), "0.0"));
  // A cast of 30 rows gives 24, and a negative count gives 0.
  st.LastBottle = std::clamp(st.CastRowCount, 0, 24);
}

PartnerForm* PartnerWindow(Context& cx) { return dynamic_cast<PartnerForm*>(cx.forms.Get(kPartnerWindow)); }

// The unchecked cast relies on this window name being defined with a maker that returns a
// PartnerForm.
PartnerForm& EnsurePartnerWindow(Context& cx) { return static_cast<PartnerForm&>(cx.forms.Ensure(kPartnerWindow)); }

void LoadPartnerWindow(Context& cx) {
  auto* f = dynamic_cast<PartnerForm*>(&cx.forms.Load(kPartnerWindow));
  if (!f || f->loadRan) return;
  // Marked before the load runs, so a load that stops at a missing PARN.cfg also counts as run
  // until the window is unloaded.
  f->loadRan = true;
  RunPartnerLoad(cx, *f);
}

void UnloadPartnerWindow(Context& cx) { cx.forms.Unload(kPartnerWindow); }

std::vector<std::string> LoadPartnerColumnTitles(Context& cx, const std::string& path) {
  if (!cx.files.FileExists(path)) {
    cx.prompter.Message("Can't find " + path + ", fix/find and rerun...");
    return {};
  }
  // Every line that is not empty is a title as it stands, a line of blanks too, so that the
  // titles after it keep their columns.
  std::vector<std::string> titles;
  for (std::string& line : cx.files.ReadLines(path).value_or(std::vector<std::string>{})) {
    if (line.empty()) continue;
    // The limit keeps the caller's column index inside the grid.
    if (titles.size() == std::size_t(kPartnerCols)) break;
    titles.push_back(std::move(line));
  }
  return titles;
}

void LoadPartnerInitials(Context& cx, const std::string& path) {
  Form& w = cx.forms.Ensure(kPartnerDrawersWindow);
  std::size_t j = 0;
  if (cx.files.FileExists(path)) {
    for (const std::string& line : ReadListLines(path, cx.files, cx.prompter)) {
      if (j == std::size_t(kPartnerDrawerBoxes.count)) break;
      Control& box = w.Item(kPartnerDrawerBoxes, int(j));
      box.caption = line;
      // An earlier call with a shorter file may have hidden this box.
      box.visible = true;
      ++j;
    }
  }
  // j is now the number of captions placed: after three lines, boxes 3 to 9 are hidden.
  for (std::size_t k = j; k < std::size_t(kPartnerDrawerBoxes.count); ++k) w.Item(kPartnerDrawerBoxes, int(k)).visible = false;
}

void ApplyStationProtocol(Context& cx) {
  PartnerForm& f = EnsurePartnerWindow(cx);
  std::string path = cx.state.ProgPath + "PARNStaProtocol.txt";
  if (!cx.files.FileExists(path)) return;
  std::vector<std::string> lines = cx.files.ReadLines(path).value_or(std::vector<std::string>{});
  double line = Val(f.Line().text), station = Val(f.Station().text);
  bool reported = false;
  // The first line of the file is skipped. Matching lines are applied in file order, so a later
  // line for the same station overrides an earlier one.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A new vector for each line keeps the fields of one line out of the next.
    std::vector<std::string> fields(kProtocolFields);
    int count = 0;
    bool fits = SplitNoBlanks(lines[i], fields, count);
    // Compared as numbers, so 90 and 90.0 are the same line.
    if (Val(fields[0]) != line || Val(fields[1]) != station) continue;
    if (!fits && !reported) {
      cx.prompter.Message(path + ": line " + std::to_string(i + 1) +
                          " has more than 7 fields; only the first 7 are used.");
      reported = true;
    }
    ApplyProtocolLine(f, fields);
  }
}

void MarkPartnerProdo(Context& cx) {
  PartnerForm& f = EnsurePartnerWindow(cx);
  Grid& main = cx.grid();
  // Cells without a Prodo entry are written as empty, which removes marks left by an earlier call.
  for (int r = 1; r <= 24; ++r) f.grid()->SetText(r, kProdoCol, main.Text(r, kProdoCol).empty() ? "" : "X");
}

}  // namespace vont
