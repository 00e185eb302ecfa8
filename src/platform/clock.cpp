/*
 * Gives local time as UTC seconds plus the zone's current offset or, once fixed, a stored number
 * that Pause moves on without waiting.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>

namespace vont {

std::int64_t Clock::NowLocalSeconds() const {
  if (m_fixed) return *m_fixed;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<std::int64_t>(t) + local.tm_gmtoff;
}

void Clock::Pause(int seconds) {
  if (m_fixed) {
    *m_fixed += seconds;
    return;
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace vont
