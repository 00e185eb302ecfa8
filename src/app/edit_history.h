#pragma once
#include <functional>

#include "form/context.h"
#include "form/events.h"
#include "samplelog/undo_history.h"

namespace vont {

// Undo and redo of the log on screen. Every editing handler runs inside Around, which takes
// the log before and after it and keeps what changed as one step named for the Edit menu;
// any other handler that puts another log on screen clears the history.
class EditHistory {
 public:
  void Around(Context& cx, const Event& e, const std::function<void()>& handler);
  void Undo(Context& cx);
  void Redo(Context& cx);
  // The Edit menu's Undo and Redo entries: captions naming the step, enabled when there is one.
  void ShowInMenu(Form& main) const;
  const UndoHistory& history() const { return m_history; }

 private:
  void Apply(Context& cx, const UndoStep& step, bool back);
  UndoHistory m_history;
};

// mnuUndo and mnuRedo (Ctrl+Z, Ctrl+Y).
void RegisterEditHandlers(HandlerTable& handlers, EditHistory& edits);

}  // namespace vont
