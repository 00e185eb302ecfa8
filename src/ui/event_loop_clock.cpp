/*
 * Waits in a nested event loop that a single-shot timer quits after seconds times m_msPerSecond.
 */
#include "ui/event_loop_clock.h"

#include <QEventLoop>
#include <QTimer>

namespace vont {

void EventLoopClock::Pause(int seconds) {
  if (IsFixed()) {
    Clock::Pause(seconds);
    return;
  }
  if (seconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(seconds * m_msPerSecond, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vont
