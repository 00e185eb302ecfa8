#include "app/edit_history.h"

#include <optional>

#include "app/edit_steps.h"
#include "form/main_form.h"
#include "samplelog/sample_log_file.h"
#include "state/number.h"

namespace vont {

namespace {

// The running DIC number goes back (or on) with an undone or redone step only while it still
// stands where the step left it. Otherwise numbers were issued or taken back since (another
// bottle, the pH checks): numbers the step handed out stay spent, and numbers it puts back in
// the log may now stand there twice; either way the user is told.
void FollowDicNumber(Context& cx, const LogChange& change, bool back) {
  const std::string& left = back ? change.after.more.dicNumber : change.before.more.dicNumber;
  const std::string& wanted = back ? change.before.more.dicNumber : change.after.more.dicNumber;
  if (Val(wanted) == Val(left)) return;
  std::string& running = cx.state.Holdcfg[Cfg::LastDicNumber];
  const bool putsBack = Val(wanted) > Val(left);
  const bool moves = Val(running) == Val(left) || (putsBack && Val(wanted) > Val(running));
  const std::string was = running;
  if (moves) {
    running = wanted;
    cx.state.DicNumberUnsaved = true;
  }
  if (Val(was) == Val(left) || (putsBack && Val(was) < Val(left))) return;
  const char* title = back ? "Undo" : "Redo";
  if (!putsBack) {
    cx.prompter.Message(std::string("DIC numbers were issued after this change") +
                            (back ? ", so the numbers it handed out" : " was undone, so the numbers it takes back") +
                            " stay spent: the Last DIC Sample # stays " + running + ".",
                        title, Icon::Information);
    return;
  }
  cx.prompter.Message(std::string("DIC numbers were issued after this change") + (back ? "" : " was undone") +
                          ": the numbers it puts back may be in use twice (Check Log lists them); the Last DIC "
                          "Sample # " + (moves ? "is now " : "stays ") + running + ".",
                      title, Icon::Information);
}

}  // namespace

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
  if (e.form == kMainWindow) {  // the picked box held before its pick what it held after the last event
    if (e.control == MainForm::kO2Case) change.before.header.o2Case = m_heard.o2Case;
    if (e.control == MainForm::kCastType) change.before.header.castType = m_heard.castType;
  }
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
  FollowDicNumber(cx, step.change, back);
  // What is on screen now differs from the file, as after the edit itself; and the insurance
  // copy follows it, so that F3 after a crash brings back this log. A station without a copy
  // (no temperature keyed yet) gets none: the log it would restore is the one its files give.
  if (step.change.ChangesContent()) cx.state.LogSaved = false;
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
