#include "app/edit_history.h"

#include <optional>

#include "app/edit_steps.h"
#include "samplelog/sample_log_file.h"
#include "state/number.h"

namespace vont {

void EditHistory::Around(Context& cx, const Event& e, const std::function<void()>& run) {
  const int shown = cx.state.LogsShown;
  // Keys typed into a cell make one step only while nothing else happens in between.
  if (!LogEdits::EditedBy(e)) m_history.EndTyping();
  run();
  if (e.kind == EventKind::KeyPress && e.key == 13) m_history.EndTyping();  // Enter ends an entry
  if (cx.state.LogsShown != shown) m_history.Clear();  // another log is on screen
}

void EditHistory::Record(Context& cx, const LogEdit& edit) {
  std::optional<StepName> name = StepNameOf(cx, edit);
  if (!name) return;
  const Event& e = edit.event;
  LogChange change = DiffLogs(edit.before, edit.after);
  NameFromResult(e, change, *name);
  if (name->typing) {
    if (UndoStep* open = m_history.OpenTyping(name->row, name->col); open && open->label == name->label) {
      open->change.Extend(change);
      if (!open->change.ChangesLog()) m_history.DropLast();
      return;
    }
  }
  if (!change.ChangesLog()) return;
  m_history.Record(UndoStep{name->label, std::move(change), name->typing, name->row, name->col});
}

void EditHistory::Undo(Context& cx) {
  if (m_history.CanUndo()) Apply(cx, m_history.StepBack(), true);
}

void EditHistory::Redo(Context& cx) {
  if (m_history.CanRedo()) Apply(cx, m_history.StepOn(), false);
}

void EditHistory::Apply(Context& cx, const UndoStep& step, bool back) {
  ApplyLogSide(cx, step.change, back);
  // The running DIC number goes back (or on) with the step only while it still stands where
  // the step left it: numbers issued since (another bottle, the pH checks) are never issued twice.
  const std::string& left = back ? step.change.after.dicNumber : step.change.before.dicNumber;
  const std::string& wanted = back ? step.change.before.dicNumber : step.change.after.dicNumber;
  std::string& running = cx.state.Holdcfg[Cfg::LastDicNumber];
  if (wanted != left) {
    if (running == left || Val(wanted) > Val(running)) {
      running = wanted;
      cx.state.DicNumberUnsaved = true;
    } else if (back) {
      cx.prompter.Message("DIC numbers were issued after this change, so the numbers it handed out stay spent: "
                          "the Last DIC Sample # stays " + running + ".",
                          "Undo", Icon::Information);
    } else {
      cx.prompter.Message("DIC numbers were issued after this change was undone: the numbers it puts back may be "
                          "in use twice (Check Log lists them); the Last DIC Sample # stays " + running + ".",
                          "Redo", Icon::Information);
    }
  }
  // What is on screen now differs from the file, as after any edit; and the insurance copy
  // follows it, so that F3 after a crash brings back this log. A station without a copy (no
  // temperature keyed yet) gets none: the log it would restore is the one its files give.
  cx.state.LogSaved = false;
  if (cx.files.FileExists(InsuranceLogPath(cx.state))) RewriteInsuranceLog(cx);
}

void EditHistory::ShowInMenu(Form& main) const {
  MenuEntry* undo = main.FindMenu("mnuUndo");
  MenuEntry* redo = main.FindMenu("mnuRedo");
  if (!undo || !redo) return;
  undo->enabled = m_history.CanUndo();
  undo->caption = undo->enabled ? "&Undo " + m_history.NextUndo().label : "&Undo";
  redo->enabled = m_history.CanRedo();
  redo->caption = redo->enabled ? "&Redo " + m_history.NextRedo().label : "&Redo";
}

void RegisterEditHandlers(HandlerTable& handlers, EditHistory& edits) {
  handlers.On(kMainWindow, "mnuUndo", EventKind::Click, [&edits](Context& cx, const Event&) { edits.Undo(cx); });
  handlers.On(kMainWindow, "mnuRedo", EventKind::Click, [&edits](Context& cx, const Event&) { edits.Redo(cx); });
}

}  // namespace vont
