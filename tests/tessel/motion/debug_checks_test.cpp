/*
 * Checks the debug helpers, which report a problem either by a fatal error or by a line in the
 * log. The tests register items through the fixture and compare the exact messages. dDebug and
 * gContentArea are globals, so the tests that change them put them back.
 */
#include "tessel/motion/debug_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "support/motion_fixture.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using DebugChecksTest = testing::MotionTest;

// Gives the text of the fatal error, or an empty string when the check passes. Other exceptions
// are not caught.
std::string FatalMessage(const std::function<void()>& check) {
  try {
    check();
  } catch (const engine::FatalError& error) {
    return error.what();
  }
  return "";
}

TEST_F(DebugChecksTest, CheckIntegrityStopsAtTheFirstItemMissingFromTheWindow) {
  AddGroup("hall");
  AddGroup("panel");
  AddItem("coin_1", 0, 0, 10, 10, "hall");
  AddItem("valve", 0, 0, 10, 10, "panel");
  EXPECT_EQ(FatalMessage([] { CheckIntegrity("ISpy", {"coin_1"}, "hall"); }), "");
  EXPECT_EQ(FatalMessage([] {
              CheckIntegrity("ISpy", {"coin_1", "coin_2", "coin_3"}, "hall");
            }),
            "ISpy integrity error: hall/coin_2");
  // valve exists, but in panel, so it counts as missing from hall.
  EXPECT_EQ(FatalMessage([] { CheckIntegrity("Quest", "valve", "hall"); }),
            "Quest integrity error: hall/valve");
  dDebug = false;
  EXPECT_EQ(FatalMessage([] { CheckIntegrity("Quest", "valve", "hall"); }), "");
  dDebug = true;
}

TEST_F(DebugChecksTest, CheckImageScreenReportsItemsBeyondTheScreen) {
  gContentArea = {.width = 1024, .height = 768, .screenOrigin = {0, -20}};
  // Items are placed by their centre, so half of the 100 is taken off or added: the left edge of
  // "left" is 70 - 50 = 20. An edge exactly on a limit is still inside.
  AddItem("inside", 512, 384, 100, 100);
  AddItem("left", 70, 384, 100, 100);     // left edge 20, under 32
  AddItem("right", 1040, 384, 100, 100);  // right edge 1090, past 1024 + 32
  AddItem("top", 512, 20, 100, 100);      // top -30, above the origin
  AddItem("bottom", 512, 730, 100, 100);  // bottom 780
  AddItem("edge", 82, 30, 100, 100);      // left 32, top -20: on the limits
  CheckImageScreen("Hall", "hall", {"inside", "left", "right", "top", "bottom", "edge", "ghost"});
  EXPECT_THAT(log,
              ElementsAre("Hall Image out of screen: hall/left", "Hall Image out of screen: hall/right",
                          "Hall Image out of screen: hall/top", "Hall Image out of screen: hall/bottom"));
  gContentArea = {};
}

TEST_F(DebugChecksTest, CheckItemIntersectionReportsOverlapsWithinOneWindow) {
  // By centre and size, a covers -10 to 10 on both axes and b covers 5 to 25. c covers 10 to 30
  // across and -10 to 10 down, so it overlaps b but only touches a at 10, and touching is not
  // reported.
  AddItem("a", 0, 0, 20, 20);
  AddItem("b", 15, 15, 20, 20);  // overlaps a
  AddItem("c", 20, 0, 20, 20);   // shares an edge with a
  AddItem("d", 5, 5, 4, 4);      // inside a, but listed in another window
  CheckItemIntersection({"hall/a", "hall/b", "hall/c", "zoom/d", "hall/ghost"});
  EXPECT_THAT(log, ElementsAre("Items intersected: hall/a, hall/b", "Items intersected: hall/b, hall/c"));
}

TEST_F(DebugChecksTest, CheckItemSizeReportsItemsUnderTheMinimum) {
  AddItem("big", 0, 0, 44, 44);
  AddItem("thin", 0, 0, 43, 100);
  AddItem("low", 0, 0, 100, 20);
  // Without limits given, 44 x 44 passes and a width of 43 does not. One short side is enough:
  // with limits of 50 and 10, big fails on its width.
  CheckItemSize({"big", "thin", "low"});
  CheckItemSize("big", 50, 10);
  CheckItemSize(std::vector<std::string>{});
  EXPECT_THAT(log,
              ElementsAre("Item is too small: thin", "Item is too small: low", "Item is too small: big"));
}

TEST_F(DebugChecksTest, CheckTimerGivesTheTimeSinceItsLastCall) {
  engine::SteppedClock clock;
  const engine::ScopedClock inForce(clock);
  // The result is ignored: this call sets the mark that the next one measures from.
  CheckTimer();
  clock.Set(250);
  EXPECT_DOUBLE_EQ(CheckTimer(), 250);
  clock.Advance(10);
  EXPECT_DOUBLE_EQ(CheckTimer(), 10);
}

TEST_F(DebugChecksTest, CheckFunctionObjectInsistsOnANameAndAnObject) {
  auto& coin = AddItem("coin");
  EXPECT_EQ(&gSDK::CheckFunctionObject("SetAlpha", "coin"), &coin);
  EXPECT_EQ(FatalMessage([] { gSDK::CheckFunctionObject("SetAlpha", ""); }),
            "Calling function: SetAlpha for undefined object");
  EXPECT_EQ(FatalMessage([] { gSDK::CheckFunctionObject("SetAlpha", "ghost"); }),
            "SetAlpha: Unknown window name 'ghost'");
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace tessel
