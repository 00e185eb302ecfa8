#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "samplelog/log_snapshot.h"

namespace vont {

// One change of the log that Undo takes back as a whole, named for the Edit menu.
struct UndoStep {
  std::string label;  // "Bottle Scheme", "O2 Temperature", ...
  LogChange change;
  // Keys typed into one cell stay one step until Enter or another step: the cell they go to.
  bool typing = false;
  int typingRow = -1, typingCol = -1;
};

// The undo and redo history of the station on screen.
class UndoHistory {
 public:
  static constexpr std::size_t kDepth = 500;  // steps kept; the oldest go first

  // A new step: whatever was undone before it can no longer be redone.
  void Record(UndoStep step);
  // The step that typing in that cell would go on with (the last step, still typing there,
  // with nothing undone since); nothing otherwise.
  UndoStep* OpenTyping(int row, int col);
  void EndTyping();
  // Drops the last step (typing that came to nothing).
  void DropLast();
  void Clear();

  bool CanUndo() const { return m_done > 0; }
  bool CanRedo() const { return m_done < m_steps.size(); }
  const UndoStep& NextUndo() const { return m_steps[m_done - 1]; }
  const UndoStep& NextRedo() const { return m_steps[m_done]; }
  // Moves the history back or on by one step and returns that step (only when CanUndo / CanRedo).
  const UndoStep& StepBack();
  const UndoStep& StepOn();
  std::size_t Size() const { return m_steps.size(); }

 private:
  std::deque<UndoStep> m_steps;
  std::size_t m_done = 0;  // steps 0..m_done-1 are done, the rest undone
};

}  // namespace vont
