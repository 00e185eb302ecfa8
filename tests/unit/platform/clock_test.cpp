#include <gtest/gtest.h>

#include "platform/clock.h"

namespace vont {
namespace {

// A fixed clock stays where it was set; a pause moves it on by that time instead of waiting.
TEST(Clock, AFixedClockMovesOnlyByPauses) {
  Clock clock;
  clock.Fix(1000);
  EXPECT_EQ(clock.NowLocalSeconds(), 1000);
  EXPECT_EQ(clock.NowLocalSeconds(), 1000);
  clock.Pause(5);
  clock.Pause(5);
  EXPECT_EQ(clock.NowLocalSeconds(), 1010);
  clock.Fix(50);  // the next fix replaces the time
  EXPECT_EQ(clock.NowLocalSeconds(), 50);
}

}  // namespace
}  // namespace vont
