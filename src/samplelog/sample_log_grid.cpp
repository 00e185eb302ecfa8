/*
 * Fills, colours and empties the sample log grid, and reads from it or from file lines which
 * bottle rows are in use. ClearGrid first has LeaveLogOnScreen settle what is still held for the
 * old log, then wipes the cells. ClearGrid and HighlightPass both ask the highlights menu entry at
 * the time of the call, so a changed check mark shows at the next pass.
 */
#include "samplelog/sample_log_grid.h"

#include "partner/partner_window.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {

bool RowHighlightsOn(Context& cx) {
  MenuEntry* m = cx.main().FindMenu("mnuHighlights");
  return m && m->checked;
}

std::string ProdoFilePath(const ProgramState& st) { return st.DataPath + "Prodo\\" + "PRD" + st.OrderOccStr; }

std::vector<ProdoSet> ProdoSets(const std::vector<std::string>& lines) {
  std::vector<ProdoSet> sets;
  int set = 1;
  for (std::size_t k = 4; k < lines.size(); k += 3, ++set) {
    int row = CInt(Val(Left(lines[k], 3)));
    if (row >= 1 && row <= 24) sets.push_back({set, row});
  }
  return sets;
}

void SetUpSampleLogGrid(Context& cx) {
  Grid& g = cx.grid();
  for (int c = 0; c < kGridCols; ++c) {
    std::size_t k = std::size_t(c);
    // A title list shorter than the grid leaves the remaining headings blank.
    g.SetText(0, c, k < cx.state.ColumnTitles.size() ? cx.state.ColumnTitles[k] : std::string());
  }
  for (int r = 1; r <= 24; ++r) {
    g.SetText(r, kNiskin, {});
    g.SetText(r, kSample, {});
  }
  g.SetText(kInitialsRow, kSample, "Init.");
}

int LastBottleRow(const Grid& g) {
  // Gaps do not matter: with rows 3 and 7 filled the result is 7, and an empty log gives 0.
  int last = 0;
  for (int r = 1; r <= 24; ++r)
    if (!g.Text(r, kDepth).empty() || !g.Text(r, kSample).empty()) last = r;
  return last;
}

void DropPickedSet(Context& cx) {
  ProgramState& st = cx.state;
  if (st.PickedText.empty()) return;
  const std::string what = st.PickedCol == kProdo ? "Productivity set " : "Flask ";
  cx.prompter.Message(what + st.PickedText + " was picked up from row " + std::to_string(st.PickedRow) +
                          " and not put down; it is dropped.",
                      "VONT", Icon::Warning);
  // The empty text means nothing is held, so a second call gives no message.
  st.PickedText.clear();
}

void ForgetO2DrawTimes(ProgramState& st) {
  st.O2DrawStartTime.clear();
  st.O2DrawEndTime.clear();
}

void LeaveLogOnScreen(Context& cx) {
  DropPickedSet(cx);
  ForgetO2DrawTimes(cx.state);
}

void ClearGrid(Context& cx) {
  LeaveLogOnScreen(cx);
  ++cx.state.LogsShown;
  Grid& g = cx.grid();
  bool banding = RowHighlightsOn(cx);
  for (int c = 1; c <= 17; ++c)
    for (int r = 1; r <= 25; ++r) {
      g.SetText(r, c, {});
      g.SetColor(r, c, (r % 2 == 0 && banding) ? kLightGrey : kWhite);
    }
  if (PartnerForm* parn = PartnerWindow(cx); parn && parn->grid()) {
    for (int c = 0; c <= 12; ++c)
      for (int r = 1; r <= 25; ++r) parn->grid()->SetText(r, c, {});
  }
}

void HighlightPass(Context& cx) {
  if (!RowHighlightsOn(cx)) return;
  Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r) {
    // Odd rows have no banding; their other cells keep the colour they have.
    if (r % 2 == 1) {
      if (Contains(g.Text(r, kProdo), "ABC")) g.SetColor(r, kProdo, kLightGreen);
      continue;
    }
    for (int c = 0; c <= 17; ++c) {
      // The order of these tests counts: a marked productivity cell turns green before the grey
      // can reach it, and a DIC cell with its own colour keeps it.
      if (c == kProdo && Contains(g.Text(r, c), "ABC")) g.SetColor(r, c, kLightGreen);
      else if (c == kDIC && g.HasOwnColor(r, c)) continue;
      else g.SetColor(r, c, kLightGrey);
    }
  }
}

}  // namespace vont
