#include "app/log_edits.h"

#include "samplelog/bottle_schemes.h"
#include "samplelog/flask_chooser_window.h"
#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"
#include "samplelog/ph_window.h"

namespace vont {
namespace {

struct EditEntry {
  const char* form;
  const char* control;
  EventKind kind;
  const char* what;
};

// The events whose handlers can change the log, besides the picks of the main window's
// combos (an O2 case puts its flasks in the grid).
const EditEntry kEditEntries[] = {
    {kMainWindow, kGridName, EventKind::KeyPress, "Grid Entry"},
    {kMainWindow, kGridName, EventKind::Click, "Grid Click"},
    {kMainWindow, kGridName, EventKind::DblClick, "Grid Double-Click"},
    {kMainWindow, "mnuHighlights", EventKind::Click, "Row Highlights"},
    {kMainWindow, "mnuBtl12", EventKind::Click, "12Btl Sampling"},
    {kMainWindow, "mnuDIC", EventKind::Click, "DIC Numbers"},
    {kBottleOptWindow, BottleOptForm::kOkButton, EventKind::Click, "Bottle Scheme"},
    {kCommentsWindow, CommentsForm::kOkButton, EventKind::Click, "Comment"},
    {kInitialsWindow, InitialsForm::kOkButton, EventKind::Click, "Initials"},
    {kFlaskChooserWindow, FlaskChooserForm::kOkButton, EventKind::Click, "First Flask"},
    {kPhWindow, PhForm::kOkButton, EventKind::Click, "pH Samples"},
};

bool IsHeaderCombo(const std::string& control) { return MainForm::kHeaderCombos.Holds(control); }

}  // namespace

const char* LogEdits::EditedBy(const Event& e) {
  if (e.form == kMainWindow && e.kind == EventKind::Click && IsHeaderCombo(e.control)) return "Header";
  for (const EditEntry& x : kEditEntries)
    if (e.form == x.form && e.control == x.control && e.kind == x.kind) return x.what;
  return nullptr;
}

void LogEdits::Run(Context& cx, const Event& e, const Handler& h) {
  const char* what = EditedBy(e);
  if (!what) {
    h(cx, e);
    return;
  }
  const LogSnapshot before = TakeLogSnapshot(cx);
  h(cx, e);
  const LogSnapshot after = TakeLogSnapshot(cx);
  if (after.SameLog(before)) return;
  // A check mark or a running number alone is no edit of what the save writes.
  if (!after.SameContent(before)) cx.state.LogSaved = false;
  for (const Observer& o : m_observers) o(cx, LogEdit{what, e, before, after});
}

}  // namespace vont
