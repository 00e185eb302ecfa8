#pragma once
#include <QObject>

class QTimer;

namespace vont {

class WindowManager;

// Looks for chl worksheet fills finished in the background a few times a second and lets the
// program report them (status bar, message); the windows are refreshed after each. It waits
// while a modal window is open, so that a report never comes between a question and its answer.
class WorksheetWatch final : public QObject {
  Q_OBJECT

 public:
  explicit WorksheetWatch(WindowManager& windows, int intervalMs = 250);
  // One look now (what the timer does).
  void Collect();

 private:
  WindowManager& m_windows;
  QTimer* m_timer = nullptr;
  bool m_busy = false;
};

}  // namespace vont
