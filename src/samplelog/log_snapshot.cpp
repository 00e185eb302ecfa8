/*
 * Takes a picture of the log as plain values, works out what changed between two pictures, and
 * puts one side of that change back on screen. TakeLogSnapshot copies grids, cast log, header
 * boxes and scalars; DiffLogs reduces two such copies to the changed cells plus both sides' other
 * values; Extend folds follow-on changes together; ApplyLogSide writes either side back. The
 * comparisons come in two strengths: one sees raw colours, headers and running numbers, the other
 * just the content, where banding grey equals white.
 */
#include "samplelog/log_snapshot.h"

#include <algorithm>

#include "partner/partner_window.h"
#include "samplelog/grid_editing.h"

namespace vont {
namespace {

// Cells go out row by row, so the cell at row r and column c lands at index r * cols + c, and
// texts and colours are added in pairs. Without a form or grid the lists and cols stay as the
// caller set them.
void TakeGrid(const Form* f, std::vector<std::string>& text, std::vector<int>& color, int& cols) {
  const Grid* g = f ? f->grid() : nullptr;
  if (!g) return;
  cols = g->Cols();
  text.reserve(std::size_t(g->Rows() * g->Cols()));
  color.reserve(std::size_t(g->Rows() * g->Cols()));
  for (int r = 0; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c) {
      text.push_back(g->Text(r, c));
      color.push_back(g->Color(r, c));
    }
}

// A colour as the log holds it: never painted is white, and so is the banding grey.
int HeldColor(int color) { return color == Grid::kDefaultColor || color == kLightGrey ? kWhite : color; }

bool SameHeldColors(const std::vector<int>& a, const std::vector<int>& b) {
  // The four-iterator form makes lists of different length unequal instead of reading past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](int x, int y) { return HeldColor(x) == HeldColor(y); });
}

// Cells of one grid that differ; grids of another shape (a partner window loaded by the
// handler) are compared over what both have.
void DiffGrid(LogChange::Table table, int cols, const std::vector<std::string>& tb, const std::vector<std::string>& ta,
              const std::vector<int>& cb, const std::vector<int>& ca, std::vector<LogChange::Cell>& out) {
  // A window that was not loaded has 0 columns; leaving here keeps the code below from dividing by
  // zero.
  if (cols <= 0) return;
  const std::size_t n = std::min(tb.size(), ta.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (tb[i] == ta[i] && cb[i] == ca[i]) continue;
    // The flat index turns back into a cell: with 18 columns, index 40 is row 2, column 4.
    out.push_back({table, int(i) / cols, int(i) % cols, tb[i], ta[i], cb[i], ca[i]});
  }
}

// Leaves out the remembered cells, the cast row count, the last bottle and the cursor, so a move
// of those alone is no change. A new field of Scalars counts as a log change only once it is
// compared here.
bool SameLogScalars(const LogSnapshot::Scalars& a, const LogSnapshot::Scalars& b) {
  return a.pickedRow == b.pickedRow && a.pickedCol == b.pickedCol && a.saltSampleNo == b.saltSampleNo &&
         a.dicNumber == b.dicNumber && a.highlights == b.highlights && a.btl12 == b.btl12;
}

}  // namespace

bool LogSnapshot::SameContent(const LogSnapshot& o) const {
  return mainText == o.mainText && partnerText == o.partnerText && castLog == o.castLog && picked == o.picked &&
         SameHeldColors(mainColor, o.mainColor) && SameHeldColors(partnerColor, o.partnerColor);
}

bool LogSnapshot::SameLog(const LogSnapshot& o) const {
  // SameContent lets white and banding grey pass as equal, so the raw colours are compared again
  // here.
  return SameContent(o) && mainColor == o.mainColor && partnerColor == o.partnerColor && header == o.header &&
         flaskList == o.flaskList && SameLogScalars(more, o.more);
}

HeaderPicks TakeHeaderPicks(Context& cx) {
  HeaderPicks h;
  if (cx.forms.IsLoaded(kMainWindow)) {
    h.o2Case = cx.main().O2Case().text;
    h.castType = cx.main().CastType().text;
  }
  if (PartnerForm* p = PartnerWindow(cx)) h.partnerCastType = p->CastType().text;
  return h;
}

LogSnapshot TakeLogSnapshot(Context& cx) {
  LogSnapshot s;
  const Form* main = cx.forms.Get(kMainWindow);
  TakeGrid(main, s.mainText, s.mainColor, s.mainCols);
  TakeGrid(cx.forms.Get(kPartnerWindow), s.partnerText, s.partnerColor, s.partnerCols);
  const ProgramState& st = cx.state;
  s.castLog = st.CtdLogTable;
  s.picked = st.PickedText;
  s.header = TakeHeaderPicks(cx);
  s.flaskList = st.FlaskList;
  LogSnapshot::Scalars& v = s.more;
  v.pickedRow = st.PickedRow;
  v.pickedCol = st.PickedCol;
  v.saltSampleNo = st.SaltSampleNo;
  v.dicNumber = st.Holdcfg[Cfg::LastDicNumber];
  v.savedRow = st.SavedRow;
  v.savedCol = st.SavedCol;
  v.castRowCount = st.CastRowCount;
  v.lastBottle = st.LastBottle;
  if (main) {
    for (const MenuEntry& m : main->Menus()) {
      if (m.name == "mnuHighlights") v.highlights = m.checked;
      if (m.name == "mnuBtl12") v.btl12 = m.checked;
    }
    if (const Grid* g = main->grid()) {
      v.row = g->Row();
      v.col = g->Col();
      v.selRow = g->SelRow();
      v.selCol = g->SelCol();
    }
  }
  return s;
}

LogChange DiffLogs(const LogSnapshot& before, const LogSnapshot& after) {
  LogChange d;
  // A cell's index depends on the column count, so grids of unequal width give no cells at all,
  // not even for the columns they share.
  if (before.mainCols == after.mainCols)
    DiffGrid(LogChange::Table::Main, before.mainCols, before.mainText, after.mainText, before.mainColor,
             after.mainColor, d.cells);
  if (before.partnerCols == after.partnerCols)
    DiffGrid(LogChange::Table::Partner, before.partnerCols, before.partnerText, after.partnerText,
             before.partnerColor, after.partnerColor, d.cells);
  const StringTable& cb = before.castLog;
  const StringTable& ca = after.castLog;
  if (cb.Rows() == ca.Rows() && cb.Cols() == ca.Cols())
    for (int r = 0; r < cb.Rows(); ++r)
      for (int c = 0; c < cb.Cols(); ++c)
        if (cb.Get(r, c) != ca.Get(r, c)) d.cells.push_back({LogChange::Table::CastLog, r, c, cb.Get(r, c), ca.Get(r, c), 0, 0});
  // Both sides are kept whole, even where they agree: ApplyLogSide compares them to find which
  // values the step moved.
  d.before = {before.picked, before.header, before.flaskList, before.more};
  d.after = {after.picked, after.header, after.flaskList, after.more};
  return d;
}

bool LogChange::ChangesLog() const {
  return !cells.empty() || before.picked != after.picked || before.header != after.header ||
         before.flasks != after.flasks || !SameLogScalars(before.more, after.more);
}

bool LogChange::ChangesContent() const {
  // A cell that only went from white to banding grey is in the list but does not count here; a
  // cast-log cell has colour 0 on both sides, so its text decides.
  return before.picked != after.picked || std::any_of(cells.begin(), cells.end(), [](const Cell& c) {
           return c.before != c.after || HeldColor(c.colorBefore) != HeldColor(c.colorAfter);
         });
}

// The later change must start where this one ended, since for a cell already listed only the after
// values are taken over: "" to "1" followed by "1" to "12" becomes "" to "12". A cell new to the
// list keeps its own before.
void LogChange::Extend(const LogChange& later) {
  for (const Cell& l : later.cells) {
    auto same = [&l](const Cell& c) { return c.table == l.table && c.r == l.r && c.c == l.c; };
    if (auto it = std::find_if(cells.begin(), cells.end(), same); it != cells.end()) {
      it->after = l.after;
      it->colorAfter = l.colorAfter;
    } else {
      cells.push_back(l);
    }
  }
  // A key that took back what the keys before it typed leaves the cell as it was.
  std::erase_if(cells, [](const Cell& c) { return c.before == c.after && c.colorBefore == c.colorAfter; });
  after = later.after;
}

void ApplyLogSide(Context& cx, const LogChange& change, bool before) {
  MainForm& main = cx.main();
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
  const LogChange::Side& side = before ? change.before : change.after;
  const LogChange::Side& otherSide = before ? change.after : change.before;
  const LogSnapshot::Scalars& v = side.more;
  const LogSnapshot::Scalars& other = otherSide.more;
  auto put = [](auto& target, const auto& value, const auto& otherValue) {
    if (value != otherValue) target = value;
  };
  ProgramState& st = cx.state;
  // Text, row and column of the picked item go together: if one of them moved, all three are
  // written, so the text is not left with another item's cell.
  if (side.picked != otherSide.picked || v.pickedRow != other.pickedRow || v.pickedCol != other.pickedCol) {
    st.PickedText = side.picked;
    st.PickedRow = v.pickedRow;
    st.PickedCol = v.pickedCol;
  }
  put(main.O2Case().text, side.header.o2Case, otherSide.header.o2Case);
  put(main.CastType().text, side.header.castType, otherSide.header.castType);
  if (PartnerForm* parn = PartnerWindow(cx))
    put(parn->CastType().text, side.header.partnerCastType, otherSide.header.partnerCastType);
  put(st.FlaskList, side.flasks, otherSide.flasks);
  put(st.SaltSampleNo, v.saltSampleNo, other.saltSampleNo);
  put(main.Menu("mnuHighlights").checked, v.highlights, other.highlights);
  put(main.Menu("mnuBtl12").checked, v.btl12, other.btl12);
  put(st.SavedRow, v.savedRow, other.savedRow);
  put(st.SavedCol, v.savedCol, other.savedCol);
  put(st.CastRowCount, v.castRowCount, other.castRowCount);
  put(st.LastBottle, v.lastBottle, other.lastBottle);
  // The cursor goes back even when the step did not move it, unlike the values above.
  g.SetCurrent(v.row, v.col);
  g.SetSelectionEnd(v.selRow, v.selCol);
}

}  // namespace vont
