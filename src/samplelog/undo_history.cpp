/*
 * Keeps done and undone steps in one deque split at m_done, so undo and redo only move the split.
 */
#include "samplelog/undo_history.h"

namespace vont {

void UndoHistory::Record(UndoStep step) {
  // Cuts off the undone steps: with five steps and m_done at 3, the last two go.
  m_steps.resize(m_done);
  m_steps.push_back(std::move(step));
  if (m_steps.size() > kDepth) m_steps.pop_front();
  m_done = m_steps.size();
}

UndoStep* UndoHistory::OpenTyping(int row, int col) {
  if (m_done == 0 || m_done != m_steps.size()) return nullptr;
  UndoStep& last = m_steps.back();
  return last.typing && last.typingRow == row && last.typingCol == col ? &last : nullptr;
}

void UndoHistory::EndTyping() {
  if (!m_steps.empty()) m_steps.back().typing = false;
}

void UndoHistory::DropLast() {
  if (m_done == m_steps.size() && m_done > 0) {
    m_steps.pop_back();
    m_done = m_steps.size();
  }
}

void UndoHistory::Clear() {
  m_steps.clear();
  m_done = 0;
}

const UndoStep& UndoHistory::StepBack() {
  // Without this, typing after a redo could go on in the old step.
  EndTyping();
  return m_steps[--m_done];
}

const UndoStep& UndoHistory::StepOn() { return m_steps[m_done++]; }

}  // namespace vont
