#pragma once
#include <functional>

#include "app/log_edits.h"
#include "form/context.h"
#include "form/events.h"
#include "samplelog/undo_history.h"

namespace vont {

// Undo and redo of the log on screen. It hears every edit of the log (LogEdits) and keeps
// what changed as one step named for the Edit menu; an event that puts another log on screen
// clears the history.
class EditHistory {
 public:
  // Runs one user's event (the edits inside it are recorded as they are heard).
  void Around(Context& cx, const Event& e, const std::function<void()>& run);
  void Record(Context& cx, const LogEdit& edit);
  // After every event, handled or not: the header boxes as they stand. A pick changes its box
  // before its event comes, so what the box held before the pick is this.
  void Heard(Context& cx) { m_heard = TakeHeaderPicks(cx); }
  void Undo(Context& cx);
  void Redo(Context& cx);
  // The Edit menu's Undo and Redo entries: captions naming the step, enabled when there is one.
  void ShowInMenu(Form& main) const;
  const UndoHistory& history() const { return m_history; }

 private:
  void Apply(Context& cx, const UndoStep& step, bool back);
  UndoHistory m_history;
  HeaderPicks m_heard;
};

// mnuUndo and mnuRedo (Ctrl+Z, Ctrl+Y).
void RegisterEditHandlers(HandlerTable& handlers, EditHistory& edits);

}  // namespace vont
