#include "samplelog/log_snapshot.h"

#include <algorithm>

#include "samplelog/grid_editing.h"

namespace vont {
namespace {

void CaptureGrid(const Grid& g, std::vector<std::string>& text, std::vector<int>& color) {
  const int n = g.Rows() * g.Cols();
  text.resize(std::size_t(n));
  color.resize(std::size_t(n));
  for (int r = 0, i = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c, ++i) {
      text[std::size_t(i)] = g.Text(r, c);
      color[std::size_t(i)] = g.Color(r, c);
    }
}

// Cells of one table that differ; tables of another shape (a partner window loaded by the
// handler) are compared over what both have.
void DiffTable(LogChange::Table table, int cols, const std::vector<std::string>& tb, const std::vector<std::string>& ta,
               const std::vector<int>* cb, const std::vector<int>* ca, std::vector<LogChange::Cell>& out) {
  if (cols <= 0) return;
  const std::size_t n = std::min(tb.size(), ta.size());
  for (std::size_t i = 0; i < n; ++i) {
    int colorBefore = cb ? (*cb)[i] : 0, colorAfter = ca ? (*ca)[i] : 0;
    if (tb[i] == ta[i] && colorBefore == colorAfter) continue;
    out.push_back({table, int(i) / cols, int(i) % cols, tb[i], ta[i], colorBefore, colorAfter});
  }
}

bool SameLog(const LogSnapshot::Scalars& a, const LogSnapshot::Scalars& b) {
  return a.pickedText == b.pickedText && a.pickedRow == b.pickedRow && a.pickedCol == b.pickedCol &&
         a.saltSampleNo == b.saltSampleNo && a.dicNumber == b.dicNumber && a.highlights == b.highlights &&
         a.btl12 == b.btl12;
}

}  // namespace

LogSnapshot CaptureLog(Context& cx) {
  LogSnapshot s;
  Form& main = cx.main();
  const Grid& g = *main.grid();
  CaptureGrid(g, s.mainText, s.mainColor);
  s.mainCols = g.Cols();
  if (const Grid* p = PartnerGrid(cx)) {
    CaptureGrid(*p, s.partnerText, s.partnerColor);
    s.partnerCols = p->Cols();
  }
  const StringTable& ctd = cx.state.CtdLogTable;
  s.castCols = ctd.Cols();
  s.castLog.reserve(std::size_t(ctd.Rows() * ctd.Cols()));
  for (int r = 0; r < ctd.Rows(); ++r)
    for (int c = 0; c < ctd.Cols(); ++c) s.castLog.push_back(ctd.Get(r, c));
  const ProgramState& st = cx.state;
  LogSnapshot::Scalars& v = s.scalars;
  v.pickedText = st.PickedText;
  v.pickedRow = st.PickedRow;
  v.pickedCol = st.PickedCol;
  v.saltSampleNo = st.SaltSampleNo;
  v.dicNumber = st.Holdcfg[19];
  v.highlights = main.Menu("mnuHighlights").checked;
  v.btl12 = main.Menu("mnuBtl12").checked;
  v.savedRow = st.SavedRow;
  v.savedCol = st.SavedCol;
  v.castRowCount = st.CastRowCount;
  v.lastBottle = st.LastBottle;
  v.row = g.Row();
  v.col = g.Col();
  v.selRow = g.SelRow();
  v.selCol = g.SelCol();
  return s;
}

LogChange DiffLogs(const LogSnapshot& before, const LogSnapshot& after) {
  LogChange d;
  DiffTable(LogChange::Table::Main, before.mainCols, before.mainText, after.mainText, &before.mainColor,
            &after.mainColor, d.cells);
  if (before.partnerCols == after.partnerCols)
    DiffTable(LogChange::Table::Partner, before.partnerCols, before.partnerText, after.partnerText,
              &before.partnerColor, &after.partnerColor, d.cells);
  DiffTable(LogChange::Table::CastLog, before.castCols, before.castLog, after.castLog, nullptr, nullptr, d.cells);
  d.before = before.scalars;
  d.after = after.scalars;
  return d;
}

bool LogChange::ChangesLog() const { return !cells.empty() || !SameLog(before, after); }

void LogChange::Extend(const LogChange& later) {
  for (const Cell& l : later.cells) {
    bool found = false;
    for (Cell& c : cells)
      if (c.table == l.table && c.r == l.r && c.c == l.c) {
        c.after = l.after;
        c.colorAfter = l.colorAfter;
        found = true;
        break;
      }
    if (!found) cells.push_back(l);
  }
  // A key that took back what the keys before it typed leaves the cell as it was.
  std::erase_if(cells, [](const Cell& c) { return c.before == c.after && c.colorBefore == c.colorAfter; });
  after = later.after;
}

void ApplyLogSide(Context& cx, const LogChange& change, bool before) {
  Form& main = cx.main();
  Grid& g = *main.grid();
  Grid* p = PartnerGrid(cx);
  StringTable& ctd = cx.state.CtdLogTable;
  for (const LogChange::Cell& cell : change.cells) {
    const std::string& text = before ? cell.before : cell.after;
    const int color = before ? cell.colorBefore : cell.colorAfter;
    switch (cell.table) {
      case LogChange::Table::Main:
        g.SetText(cell.r, cell.c, text);
        g.SetColor(cell.r, cell.c, color);
        break;
      case LogChange::Table::Partner:
        if (p) {
          p->SetText(cell.r, cell.c, text);
          p->SetColor(cell.r, cell.c, color);
        }
        break;
      case LogChange::Table::CastLog: ctd.Set(cell.r, cell.c, text); break;
    }
  }
  // Like the cells, only what the step changed goes back: a flask picked up since an earlier
  // step stays in the hand when that step is undone.
  const LogSnapshot::Scalars& v = before ? change.before : change.after;
  const LogSnapshot::Scalars& other = before ? change.after : change.before;
  auto put = [](auto& target, const auto& value, const auto& otherValue) {
    if (value != otherValue) target = value;
  };
  ProgramState& st = cx.state;
  if (v.pickedText != other.pickedText || v.pickedRow != other.pickedRow || v.pickedCol != other.pickedCol) {
    st.PickedText = v.pickedText;
    st.PickedRow = v.pickedRow;
    st.PickedCol = v.pickedCol;
  }
  put(st.SaltSampleNo, v.saltSampleNo, other.saltSampleNo);
  put(main.Menu("mnuHighlights").checked, v.highlights, other.highlights);
  put(main.Menu("mnuBtl12").checked, v.btl12, other.btl12);
  put(st.SavedRow, v.savedRow, other.savedRow);
  put(st.SavedCol, v.savedCol, other.savedCol);
  put(st.CastRowCount, v.castRowCount, other.castRowCount);
  put(st.LastBottle, v.lastBottle, other.lastBottle);
  g.SetCurrent(v.row, v.col);
  g.SetSelectionEnd(v.selRow, v.selCol);
}

}  // namespace vont
