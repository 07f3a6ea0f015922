#include "engine/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clock, AScopedSteppedClockRulesUntilItsScopeEnds) {
  const double before = NowMs();
  {
    SteppedClock stepped(1000);
    ScopedClock use(stepped);
    EXPECT_EQ(NowMs(), 1000);
    stepped.Advance(16.5);
    EXPECT_EQ(NowMs(), 1016.5);
    stepped.Set(5);
    EXPECT_EQ(NowMs(), 5);
  }
  // The real clock is back, and it never runs backwards.
  EXPECT_GE(NowMs(), before);
}

}  // namespace
}  // namespace engine
