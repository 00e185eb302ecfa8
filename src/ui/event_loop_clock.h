#pragma once
#include "platform/clock.h"

namespace vont {

// The desktop's clock: a pause keeps the windows alive (they repaint, timers run, an open
// progress dialog takes its clicks) by running a local event loop instead of sleeping.
// A fixed clock still only moves on.
class EventLoopClock final : public Clock {
 public:
  // How long one second of a pause really lasts, in milliseconds (tests shorten it).
  explicit EventLoopClock(int millisecondsPerSecond = 1000) : m_msPerSecond(millisecondsPerSecond) {}
  void Pause(int seconds) override;

 private:
  int m_msPerSecond;
};

}  // namespace vont
