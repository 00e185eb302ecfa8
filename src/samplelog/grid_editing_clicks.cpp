/*
 * Turns clicks and double-clicks on the sample log grid into edits, according to the row and
 * column hit. PickUp moves a flask or productivity set from its cell into PickedText, and while
 * that is not empty GridClick hands clicks on the sample cells to PutDown, which empties it again.
 * With nothing in hand a click goes to FillOnClick, which proposes values for empty cells and
 * writes finished rows to the insurance copy. GridDoubleClick is a chain of early returns, so the
 * order of its tests decides which action a cell gets.
 */
#include "partner/partner_window.h"
#include "samplelog/bottle_schemes.h"
#include "samplelog/dic_samples.h"
#include "samplelog/flasks.h"
#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kChlGreen = 0xC000;

bool IsBottleRow(int r) { return r >= 1 && r <= 24; }

// The insurance copy of the row being keyed; a remembered row outside the bottles (nothing
// keyed yet) must not restart the copy.
void WriteSavedRow(Context& cx) {
  if (IsBottleRow(cx.state.SavedRow)) WriteInsuranceLog(cx, cx.state.SavedRow);
}

// Without a loaded partner window the text is simply dropped.
void SetPartnerCell(Context& cx, int r, int c, const std::string& text) {
  if (Grid* p = PartnerGrid(cx)) p->SetText(r, c, text);
}

// A click while a flask or a productivity set is picked up: it goes to the clicked cell.
void PutDown(Context& cx) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  int r = g.SelRow(), c = g.SelCol();
  const std::string target = g.Text(r, c);
  // Two flasks change places: one picked up in row 3 and put on row 7's flask sends row 7's flask
  // back to row 3. An empty Flask cell just takes the text in the last branch.
  if (c == kFlask && !target.empty()) {
    g.SetText(st.PickedRow, st.PickedCol, target);
    g.SetText(r, c, st.PickedText);
  } else if (c == kO2T && !target.empty()) {
    if (r <= 24) WriteInsuranceLog(cx, r);
    g.SetCurrent(r, kO2T);
  } else if (c == kProdo && target.empty()) {
    g.SetText(r, c, st.PickedText);
    g.SetColor(r, c, kLightGreen);
    const std::string comment = g.Text(r, kComments);
    // A comment that already names the set keeps its other words (LEAKY;Prodo stays as it is).
    if (comment.empty()) g.SetText(r, kComments, "Prodo");
    else if (!Contains(comment, "Prodo")) g.SetText(r, kComments, comment + ";Prodo");
    SetPartnerCell(cx, r, kProdo, "X");
  } else {
    g.SetText(r, c, st.PickedText);
  }
  st.PickedText.clear();
}

void FillOnClick(Context& cx) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  int r = g.Row(), c = g.Col();
  // Read once before anything is written, so the later tests see the cell as it was when clicked.
  const std::string cell = g.CurrentText();
  if (c == kFlask && cell.empty() && IsBottleRow(r)) g.SetCurrentText(st.FlaskList[std::size_t(r)]);
  if (c == kO2T && cell.empty()) {
    if (r == kInitialsRow) {
      WriteSavedRow(cx);
      g.SetCurrent(kInitialsRow, kO2T);
    } else if (IsBottleRow(r)) {
      st.SavedRow = r;
      // Moving to the next temperature saves the row above it: a click in row 5 appends row 4. In
      // row 1 this passes row 0, which starts a new copy with the header and titles, replacing
      // what the file held.
      WriteInsuranceLog(cx, r - 1);
      g.SetCurrent(r, kO2T);
    }
  }
  if (!IsBottleRow(r)) return;
  const std::string sample = g.Text(r, kSample);
  if (c == kPhyto && cell.empty()) g.SetCurrentText(sample);
  if (c == kComments) g.SetToolTip("Double-click a comments field to append/edit a comment.");
  // For sample 07 the Prodo cell gets 07ABC and the other columns get 07.
  if ((c == kNuts || (c >= kProdo && c <= 16)) && cell.empty()) g.SetCurrentText(c == kProdo ? sample + "ABC" : sample);
  if (c == kSalt) {
    double v = Val(cell);
    // A number already in the cell becomes the SaltSampleNo from which GridDoubleClick counts on.
    if (v != st.SaltSampleNo) st.SaltSampleNo = CInt(v);
    else if (cell.empty()) g.SetCurrentText(sample);
  }
}

// A double-click on a Flask or Prodo cell: the flask or productivity set is picked up.
void PickUp(Context& cx, int r, int c) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  st.PickedText = g.Text(r, c);
  st.SavedRow = st.PickedRow = r;
  st.SavedCol = st.PickedCol = c;
  // From here until PutDown the text exists only in PickedText.
  g.SetText(r, c, {});
  if (c != kProdo) return;
  std::string comment = g.Text(r, kComments);
  if (!st.PickedText.empty()) {
    g.SetColor(r, c, kWhite);
    if (Upper(comment) == "PRODO") comment.clear();
    else if (Contains(Upper(comment), "PRODO")) comment = ReplaceAll(ReplaceAll(comment, "Prodo,", ""), "Prodo", "");
    g.SetText(r, kComments, comment);
    SetPartnerCell(cx, st.SavedRow, kProdo, "");
  } else {
    // An empty cell has nothing to pick up, so it is marked as a set instead. PickedText stays
    // empty, and the next click is therefore not taken as a put-down.
    g.SetText(r, c, "XXX");
    g.SetColor(r, c, kLightGreen);
    g.SetText(r, kComments, Trim(comment).empty() ? std::string("PRODO") : comment + ";PRODO");
    SetPartnerCell(cx, st.SavedRow, kProdo, "X");
  }
}

// NormalOrder decides which way Enter moves in the O2 T column: from row 5 it goes to row 6 when
// true and to row 4 when false. Row 1 only offers the change to normal order and the other rows
// only the change to reverse; any answer but Yes keeps the order.
void AskEntryOrder(Context& cx, int r) {
  ProgramState& st = cx.state;
  if (r == 1 && !st.NormalOrder) {
    if (cx.prompter.Ask("Do you want to enter O2 temps normal order (deep to shallow)? Y/N", "Normal key-entry order?",
                        Buttons::YesNo, Icon::None) == Answer::Yes)
      st.NormalOrder = true;
  } else if (r >= 2 && st.NormalOrder) {
    if (cx.prompter.Ask("Do you want to enter O2 temps in reverse order (shallow to deep)? Y/N",
                        "Reverse key-entry order?", Buttons::YesNo, Icon::None) == Answer::Yes)
      st.NormalOrder = false;
  }
}

}  // namespace

Grid* PartnerGrid(Context& cx) {
  PartnerForm* f = PartnerWindow(cx);
  return f ? f->grid() : nullptr;
}

// A click outside this area leaves PickedText as it is, so it can still be put down later.
bool ClickPutsDown(int row, int col, const std::string& picked) {
  return row >= 1 && row < kInitialsRow && col >= kFlask && col <= 16 && !picked.empty();
}

void GridClick(Context& cx) {
  Grid& g = cx.grid();
  int r = g.Row(), c = g.Col();
  if (r < 1 || r > kInitialsRow) return;  // the title row is not part of the log
  if (ClickPutsDown(r, c, cx.state.PickedText)) {
    PutDown(cx);
    return;
  }
  // With nothing in hand, DIC cells react to a double-click only.
  if (c != kDIC) FillOnClick(cx);
}

void GridDoubleClick(Context& cx) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  int R = g.SelRow(), C = g.SelCol();
  // Tested before the range check below, which would turn the title row away.
  if ((R == 0 || R == kInitialsRow) && C == kFlask) {
    SaveFlaskFile(cx);
    return;
  }
  if (R < 1 || R > kInitialsRow || C < 0 || C >= kGridCols) return;  // titles: nothing else
  if (R < kInitialsRow && C == kDIC) {
    DicCellDoubleClick(cx, R);
    return;
  }
  if (IsBottleRow(R) && (C == kNiskin || C == kSample)) {
    ShowBottleOptions(cx);
    return;
  }
  if (IsBottleRow(R) && (C == kFlask || C == kProdo)) {
    PickUp(cx, R, C);
    return;
  }
  // The Phyto cell is only emptied; unlike in PickUp, its text does not go into PickedText.
  if (R < kInitialsRow && C == kPhyto) {
    st.SavedRow = R;
    st.SavedCol = C;
    g.SetText(R, C, {});
    return;
  }
  if (IsBottleRow(R) && C == kO2T) {
    AskEntryOrder(cx, R);
    return;
  }
  // Only initials row cells from O2 T rightward get past this block, to the initials window.
  if (g.Col() < kO2T || g.Row() != kInitialsRow) {
    if (C == kComments) OpenCommentEditor(cx, R);
    else if (C == kSalt && cx.main().Menu("mnuBtl12").checked) {
      // Counts up before writing: with SaltSampleNo at 3 the cell gets 04.
      st.SaltSampleNo = st.SaltSampleNo + 1;
      g.SetText(R, C, Format(st.SaltSampleNo, "00"));
    } else if (C <= 16 && !g.Text(R, C).empty()) {
      g.SetText(R, C, {});
    }
    return;
  }
  // The last keyed row is saved before the initials are asked for. The cursor then returns to this
  // cell because the window's OK writes into the current cell and refuses one outside row 25.
  if (g.CurrentText().empty() && g.Col() == kO2T) {
    WriteSavedRow(cx);
    g.SetCurrent(kInitialsRow, kO2T);
  }
  cx.forms.Show(kInitialsWindow);
}

void ToggleRowHighlights(Context& cx) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  st.SavedRow = g.Row();
  st.SavedCol = g.Col();
  MenuEntry& m = cx.main().Menu("mnuHighlights");
  m.checked = !m.checked;
  for (int r = 2; r <= 24; r += 2)
    for (int c = 0; c <= 17; ++c) {
      // Filled Chl cells in the even rows are green whether the highlights are on or off.
      if (c == kChl && !g.Text(r, c).empty()) g.SetColor(r, c, kChlGreen);
      else g.SetColor(r, c, m.checked ? kLightGrey : kWhite);
    }
  g.SetCurrent(st.SavedRow, st.SavedCol);
}

// The menu's check mark is itself the setting; GridDoubleClick reads it for the Salt column.
void ToggleBtl12(Context& cx) {
  MenuEntry& m = cx.main().Menu("mnuBtl12");
  m.checked = !m.checked;
}

// Also registers the comment editor and bottle scheme handlers, so one call covers them all.
void RegisterGridEditingHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, kGridName, EventKind::KeyPress, [](Context& cx, const Event& e) { GridKeyPress(cx, e.key); });
  handlers.On(kMainWindow, kGridName, EventKind::Click, [](Context& cx, const Event&) { GridClick(cx); });
  handlers.On(kMainWindow, kGridName, EventKind::DblClick, [](Context& cx, const Event&) { GridDoubleClick(cx); });
  handlers.On(kMainWindow, "mnuHighlights", EventKind::Click, [](Context& cx, const Event&) { ToggleRowHighlights(cx); });
  handlers.On(kMainWindow, "mnuBtl12", EventKind::Click, [](Context& cx, const Event&) { ToggleBtl12(cx); });
  handlers.On(kMainWindow, "Form", EventKind::Background, [](Context& cx, const Event&) { cx.state.LogSaved = false; });
  RegisterCommentEditorHandlers(handlers);
  RegisterBottleSchemeHandlers(handlers);
}

}  // namespace vont
