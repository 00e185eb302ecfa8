// The local insurance copy of the log being keyed in, and its reload after a crash.
#include <algorithm>

#include "partner/partner_window.h"
#include "samplelog/order_occ.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "samplelog/sample_log_text.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// Main grid columns 0..17 of the row, then partner columns 0..12. A comma inside a cell is
// written as ";" so that every later field keeps its place when the copy is read back.
std::string InsuranceRowLine(Context& cx, int row) {
  Grid& g = cx.grid();
  Grid& pg = *cx.forms.Ensure(kPartnerWindow).grid();
  std::vector<std::string> fields;
  for (int c = 0; c < kGridCols; ++c) fields.push_back(NoCommas(g.Text(row, c)));
  for (int c = 0; c < pg.Cols(); ++c) fields.push_back(NoCommas(pg.Text(row, c)));
  return JoinFields(fields);
}

// A new copy starts with the header and the titles. The box's digits and letters name the
// station (012B for a cast B picked by hand keeps its letter); any other text there (a number
// not yet confirmed with Enter, or a path) goes by its number, as the save does, so that it
// never places the copy, or the log saved after it, in another folder.
std::vector<std::string> StartInsuranceCopy(Context& cx) {
  std::string box = cx.main().ProcBox().text;
  if (std::all_of(box.begin(), box.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
      }))
    PadField(box, 3, "L", "0");
  else
    box = Format(Val(box), "000");
  cx.state.OrderOccStr = box;
  // The header goes out in the sample log's own layout, so a load of the copy reads it right.
  return {JoinFields(SampleLogHeaderFields(cx)), InsuranceRowLine(cx, 0)};
}

void ReportInsuranceFailure(Context& cx, const std::string& what) {
  cx.prompter.Message("Unable to write to " + InsuranceLogPath(cx.state) + ". " + what);
}

}  // namespace

std::string InsuranceLogPath(const ProgramState& st) { return st.ProgPath + st.StudyCode + st.OrderOccStr + "SLogI.csv"; }

void WriteInsuranceLog(Context& cx, int row) {
  if (row < 0 || row > 24) return;
  ProgramState& st = cx.state;
  bool ok;
  if (row == 0) {
    std::vector<std::string> lines = StartInsuranceCopy(cx);
    ok = cx.files.WriteLines(InsuranceLogPath(st), lines);
  } else {
    // The row belongs to the station on screen: at start the program may show the last station
    // done while the number still names the next one, whose copy must not take this row.
    SyncOrderOcc(cx);
    ok = cx.files.AppendLines(InsuranceLogPath(st), {InsuranceRowLine(cx, row)});
  }
  if (!ok) ReportInsuranceFailure(cx, "The entries of this row are not in the insurance copy.");
}

void RewriteInsuranceLog(Context& cx) {
  std::vector<std::string> lines = StartInsuranceCopy(cx);
  const int last = LastBottleRow(cx.grid());
  for (int r = 1; r <= last; ++r) lines.push_back(InsuranceRowLine(cx, r));
  if (!cx.files.WriteLines(InsuranceLogPath(cx.state), lines))
    ReportInsuranceFailure(cx, "The insurance copy does not hold the log as it is on screen.");
}

void ReloadInsuranceEntries(Context& cx, const std::string& path) {
  auto lines = cx.files.ReadLines(path);
  if (!lines) {
    cx.prompter.Message("Cant find " + path);
    return;
  }
  StringTable& table = cx.state.InsuranceTable;
  // Rows of an earlier reload (perhaps of another station) must not come back into this log.
  table.Clear();
  bool outside = false;
  std::vector<std::string> fields;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    if (Trim(line).size() <= 4) continue;
    SplitFields(line, fields, ',', 35, cx.prompter);
    double bottle = Val(fields[0]);
    int r = CInt(bottle);
    if (bottle < 0 || r < 0 || r >= table.Rows()) {
      outside = true;
      continue;
    }
    for (int j = 0; j <= 31; ++j) table.Set(r, j, fields[std::size_t(j)]);
  }
  Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r)
    for (int c : {int(kO2T), int(kProdo), int(kDIC), int(kComments)}) {
      const std::string& v = table.Get(r, c);
      if (!Trim(v).empty()) g.SetText(r, c, v);
    }
  if (outside)
    cx.prompter.Message(path + " has lines whose bottle number is outside 0 to 27; those lines were not reloaded.");
}

}  // namespace vont
