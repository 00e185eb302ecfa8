#include "partner/partner_window.h"
#include "samplelog/bottle_schemes.h"
#include "samplelog/flasks.h"
#include "samplelog/grid_editing.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/string_table.h"
#include "state/text.h"

namespace vont {
namespace {

// The log as it was before the change: main rows 1..24 by columns 0..17, partner by 0..12.
struct RowCopies {
  StringTable main{25, kGridCols};
  StringTable partner{25, kPartnerCols};
  std::vector<int> colors = std::vector<int>(25 * kGridCols, Grid::kDefaultColor);
  int N = 0;  // the last bottle row
};

// N is the last bottle row in use (LastBottleRow).
RowCopies CopyRows(Context& cx) {
  Grid& g = cx.grid();
  Grid* p = PartnerGrid(cx);
  RowCopies copy;
  for (int r = 1; r <= 24; ++r) {
    for (int c = 0; c < kGridCols; ++c) {
      copy.main.Set(r, c, g.Text(r, c));
      copy.colors[std::size_t(r * kGridCols + c)] = g.Color(r, c);
    }
    if (p)
      for (int c = 0; c < kPartnerCols; ++c) copy.partner.Set(r, c, p->Text(r, c));
  }
  copy.N = LastBottleRow(g);
  cx.state.CastRowCount = copy.N;
  cx.state.MainCopy = copy.main;
  cx.state.PartnerCopy = copy.partner;
  return copy;
}

void ClearRowTail(Context& cx, int r) {
  Grid& g = cx.grid();
  g.SetText(r, kDepth, {});
  for (int c = kMrkS; c <= 17; ++c) g.SetText(r, c, {});
  if (Grid* p = PartnerGrid(cx))
    for (int c = 1; c < kPartnerCols; ++c) p->SetText(r, c, {});
}

void EmptyRowsFrom(Context& cx, int first) {
  Grid& g = cx.grid();
  for (int r = first; r <= 24; ++r)
    for (int c = 1; c <= 17; ++c) g.SetText(r, c, {});
}

// Sample columns numbered after the bottle: Sample, Salt, Nuts, Chl, Phyto and 13 to 16.
constexpr int kNumberedColumns[] = {kSample, kSalt, kNuts, kChl, kPhyto, 13, 14, 15, 16};

// A number written the way the cell it replaces was written ("03" or "3").
std::string NumberLike(const std::string& was, double value) {
  return was.size() >= 2 && was[0] == '0' ? Format(value, "00") : NumText(value);
}

// The first flask of the current case that no bottle of the log carries.
std::string UnusedFlask(Context& cx) {
  Grid& g = cx.grid();
  for (const std::string& flask : cx.state.FlaskList) {
    if (Trim(flask).empty()) continue;
    bool used = false;
    for (int r = 1; r <= 24 && !used; ++r) used = g.Text(r, kFlask) == flask;
    if (!used) return flask;
  }
  return {};
}

// The question before an erase or an insert; Yes makes the selected row the grid's current row
// and copies the log as it stands (row r, its cells, N).
bool ConfirmRowChange(Context& cx, const std::string& text, const std::string& title, int& r, RowCopies& copy) {
  if (cx.prompter.Ask(text, title, Buttons::YesNo, Icon::Critical) != Answer::Yes) return false;
  Grid& g = cx.grid();
  r = g.SelRow();
  g.SetRow(r);
  copy = CopyRows(cx);
  return true;
}

}  // namespace

void ApplyNutrientRule(Context& cx, const std::string& caption) {
  Grid& g = cx.grid();
  if (Contains(caption, "PARN")) return;
  for (int r = 1; r <= 24; ++r) {
    double d = Val(g.Text(r, kDepth));
    if (!(d > 8 && d < 12)) continue;
    if (Upper(cx.main().CastType().text) != "SCCOOS") g.SetText(r, kNuts, g.Text(r, kSample));
    for (int below = r + 1; below <= 24; ++below) g.SetText(below, kNuts, {});
    return;
  }
}

void EraseBottle(Context& cx, const std::string& caption) {
  int r = 0;
  RowCopies copy;
  if (!ConfirmRowChange(cx, "This will erase the line completely and renumber all subsequent bottles, OK?  Y/N",
                        "Erase sample bottle?  Y/N?", r, copy))
    return;
  Grid& g = cx.grid();
  const int N = copy.N;
  if (N == 0 || r > N) {
    cx.prompter.Message(N == 0 ? "This sample log holds no bottles: there is nothing to erase."
                               : "Row " + std::to_string(r) + " is below the last bottle (row " +
                                     std::to_string(N) + "): there is nothing to erase.");
    return;
  }
  if (r == N) {
    ClearRowTail(cx, r);
    g.SetColor(r, kNuts, kWhite);
  } else {
    Grid* p = PartnerGrid(cx);
    for (int s = r + 1; s <= N; ++s) {
      g.SetText(s - 1, kDepth, copy.main.Get(s, kDepth));
      if (p) p->SetText(s - 1, 1, copy.partner.Get(s, 1));
      if (s == N) ClearRowTail(cx, N);
    }
  }
  ApplyNutrientRule(cx, caption);
  EmptyRowsFrom(cx, N);
}

// A forgotten bottle is put into the log at row r: the bottles from row r on move one row
// lower with every cell (depths, temperatures, sample numbers, flasks, comments, colours and
// their partner line); the new line gets the next Niskin number after the row above and the
// first flask of the case that the log does not use yet, and the
// Niskin numbers of the moved bottles are raised where they would repeat (a gap in the
// numbering takes the insert up); the sample numbers of a renumbered bottle that were its
// Niskin number (Sample, Salt, Nuts, Chl, Phyto, columns 13 to 16) follow it.
void InsertBottle(Context& cx, const std::string& caption) {
  int r = 0;
  RowCopies copy;
  if (!ConfirmRowChange(cx, "This will insert a line and renumber all subsequent bottles, OK?  Y/N",
                        "Insert sample bottle?  Y/N?", r, copy))
    return;
  Grid& g = cx.grid();
  const int N = copy.N;
  if (N >= 24) {
    cx.prompter.Message("All 24 bottle rows are in use: no bottle can be inserted.");
    return;
  }
  if (r > N + 1) {
    cx.prompter.Message("Row " + std::to_string(r) + " is below the row after the last bottle (row " +
                        std::to_string(N + 1) + "): insert there or above.");
    return;
  }
  ReadFlaskList(cx);
  Grid* p = PartnerGrid(cx);
  for (int s = N; s >= r; --s) {
    for (int c = 0; c < kGridCols; ++c) {
      g.SetText(s + 1, c, copy.main.Get(s, c));
      g.SetColor(s + 1, c, copy.colors[std::size_t(s * kGridCols + c)]);
    }
    if (p)
      for (int c = 0; c < kPartnerCols; ++c) p->SetText(s + 1, c, copy.partner.Get(s, c));
  }
  // The cast log rows go with their bottles: the writers take a bottle's CTD temperature and
  // salinity from the cast log row of its grid row. The new line has no CTD values.
  StringTable& ctd = cx.state.CtdLogTable;
  for (int s = N; s >= r; --s)
    for (int c = 0; c < ctd.Cols(); ++c) ctd.Set(s + 1, c, ctd.Get(s, c));
  ctd.ClearRow(r);
  const double above = r > 1 ? Val(g.Text(r - 1, kNiskin)) : 0;
  const std::string niskin = NumberLike(g.Text(r + 1, kNiskin), above + 1);
  for (int c = 0; c < kGridCols; ++c) {
    g.SetText(r, c, {});
    g.SetColor(r, c, (r % 2 == 0 && RowHighlightsOn(cx)) ? kLightGrey : kWhite);
  }
  g.SetText(r, kNiskin, niskin);
  g.SetText(r, kSample, niskin);
  g.SetText(r, kFlask, UnusedFlask(cx));
  if (p)
    for (int c = 0; c < kPartnerCols; ++c) p->SetText(r, c, {});
  for (int s = r + 1; s <= N + 1; ++s) {
    double prev = Val(g.Text(s - 1, kNiskin));
    const std::string old = g.Text(s, kNiskin);
    if (Val(old) > prev) break;
    g.SetText(s, kNiskin, NumberLike(old, prev + 1));
    for (int c : kNumberedColumns) {
      const std::string cell = g.Text(s, c);
      if (!Trim(cell).empty() && Val(cell) == Val(old)) g.SetText(s, c, NumberLike(cell, prev + 1));
    }
  }
  cx.state.CastRowCount = N + 1;
  cx.state.LastBottle = N + 1;
  ApplyNutrientRule(cx, caption);
  EmptyRowsFrom(cx, N + 2);
}

}  // namespace vont
