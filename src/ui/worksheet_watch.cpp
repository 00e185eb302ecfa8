/*
 * Polls the program for finished worksheet fills from a repeating timer and refreshes the windows
 * only when some were collected.
 */
#include "ui/worksheet_watch.h"

#include <QApplication>
#include <QTimer>

#include "ui/window_manager.h"

namespace vont {

WorksheetWatch::WorksheetWatch(WindowManager& windows, int intervalMs)
    : m_windows(windows), m_timer(new QTimer(this)) {
  connect(m_timer, &QTimer::timeout, this, &WorksheetWatch::Collect);
  m_timer->start(intervalMs);
}

void WorksheetWatch::Collect() {
  // Reporting a fill can run a nested event loop in which the timer still ticks; the flag turns
  // those ticks away.
  if (m_busy || QApplication::activeModalWidget()) return;
  m_busy = true;
  if (!m_windows.program().CollectWorksheets({}, true).empty()) m_windows.RefreshAll();
  m_busy = false;
}

}  // namespace vont
