#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace vont {

// Local wall-clock time of the computer, as seconds since 1970-01-01 00:00:00 local.
// Every procedure asks this object for the time, so a test can fix it and a pause costs nothing.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowLocalSeconds() const;
  // Waits (or, with a fixed clock, moves the time on) by that many seconds.
  virtual void Pause(int seconds);

  void Fix(std::int64_t localSeconds) { m_fixed = localSeconds; }
  bool IsFixed() const { return m_fixed.has_value(); }

 private:
  std::optional<std::int64_t> m_fixed;
};

}  // namespace vont
