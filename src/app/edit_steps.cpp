/*
 * Turns a heard log edit into the label its undo step carries in the Edit menu. StepNameOf chooses
 * from the event's form, control and kind, reading the snapshot taken before the handler ran,
 * since by then the handler may have moved the selection or emptied the hand. NameFromResult then
 * corrects that name in place where only the changed cells can tell.
 */
#include "app/edit_steps.h"

#include "samplelog/bottle_schemes.h"
#include "samplelog/grid_editing.h"
#include "samplelog/ph_window.h"
#include "samplelog/sample_log_grid.h"

namespace vont {
namespace {

std::string BottleSchemeName(Context& cx) {
  if (const Form* w = cx.forms.Get(kBottleOptWindow))
    for (const Control& o : w->Controls()) {
      // Takes the caption of the first option button that is both visible and set.
      if (o.kind != ControlKind::OptionButton || !o.value || !o.visible) continue;
      switch (KindOfScheme(o.caption)) {
        case SchemeKind::Erase: return "Erase Bottle";
        case SchemeKind::Insert: return "Insert Bottle";
        default: return "Bottle Scheme";
      }
    }
  return "Bottle Scheme";
}

// A click, decided on the log before it: a put-down when something was in the hand.
std::string ClickName(const LogSnapshot& before) {
  const LogSnapshot::Scalars& v = before.more;
  // This test comes first: with something in hand the click places it, whichever column it lands
  // in.
  if (ClickPutsDown(v.row, v.col, before.picked))
    return v.pickedCol == kProdo ? "Prodo Put-Down" : "Flask Put-Down";
  if (v.col == kFlask) return "Flask";
  if (v.col == kProdo) return "Prodo";
  return "Sample Number";
}

std::string DoubleClickName(const LogSnapshot& before) {
  const int c = before.more.selCol;
  if (c == kDIC) return "DIC Number";
  if (c == kFlask) return "Flask Pick-Up";
  if (c == kProdo) return "Prodo Pick-Up";
  // A Salt double-click counts as numbering only while btl12 is set; otherwise it is named Clear
  // Cell.
  if (c == kSalt && before.more.btl12) return "Salt Number";
  return "Clear Cell";
}

std::string HeaderName(const std::string& control) {
  if (control == MainForm::kO2Case) return "O2 Case";
  if (control == MainForm::kCastType) return "Cast Type";
  return "Header";
}

}  // namespace

std::optional<StepName> StepNameOf(Context& cx, const LogEdit& edit) {
  const Event& e = edit.event;
  if (e.form == kPhWindow) return std::nullopt;
  if (e.form == kBottleOptWindow) return StepName{BottleSchemeName(cx)};
  if (e.form == kMainWindow && e.control == "mnuDIC") return StepName{"DIC Check"};
  if (e.form == kMainWindow && MainForm::kHeaderCombos.Holds(e.control)) return StepName{HeaderName(e.control)};
  // Everything below is about the grid alone; other controls keep the label from EditedBy.
  if (e.form != kMainWindow || e.control != kGridName) return StepName{edit.what};
  const LogSnapshot::Scalars& v = edit.before.more;
  switch (e.kind) {
    // Row and column let the keys of one entry join: two keys at row 5 of the same column carry
    // equal cells.
    case EventKind::KeyPress: return StepName{v.col == kO2T ? "O2 Temperature" : "Typing", true, v.row, v.col};
    case EventKind::Click: return StepName{ClickName(edit.before)};
    case EventKind::DblClick: return StepName{DoubleClickName(edit.before)};
    default: return StepName{edit.what};
  }
}

void NameFromResult(const Event& e, const LogChange& change, StepName& name) {
  // Names not made from a key press keep row -1 and leave here.
  if (e.kind != EventKind::KeyPress || e.key != 13 || name.row != 1) return;
  if (name.col != kSalt && name.col != kNuts && name.col != kChl) return;
  for (const LogChange::Cell& cell : change.cells)
    if (cell.table == LogChange::Table::Main && cell.c == name.col && cell.r >= 2) {
      name.label = "Renumbering";
      // Typing is switched off so the renumbering is not joined to the keys typed before it.
      name.typing = false;
      return;
    }
}

}  // namespace vont
