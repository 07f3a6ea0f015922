/*
 * Clicks an oven that swaps between two pictures and checks which of them shows, whether the tray
 * follows the open one, and which sound plays. Setup runs inside the scene's init, after the pair
 * is added and one state enabled.
 */
#include "modes/game_switcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/workshop_fixture.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::IsEmpty;

// The oven, closed, or open with its tray inside.
class SwitcherTest : public testing::WorkshopTest {
 protected:
  SwitcherTest() {
    Enter({.init = [] {
      gSwitcher.Init();
      gSwitcher.Add({.a = "oven_1",
                     .b = "oven_door_1_opened",
                     .groupB = {"tray_1"},
                     .sfxA = "sfx/oven_open",
                     .sfxB = "sfx/oven_close"});
      gSwitcher.Enable("oven_1", true);
      gSwitcher.Setup();
    }});
  }

  static void ExpectOpen(bool open) {
    EXPECT_EQ(tessel::GetVisible("oven_1"), !open);
    EXPECT_EQ(tessel::GetVisible("oven_door_1_opened"), open);
    EXPECT_EQ(tessel::GetVisible("tray_1"), open);
  }
};

TEST_F(SwitcherTest, EachClickFlipsThePairWithItsGroupAndSoundsTheStateClicked) {
  ExpectOpen(false);
  // Both taps use one point, so it has to lie on the closed oven and on the opened door alike; the
  // second tap would otherwise miss the pair.
  Tap(115, 110);
  ExpectOpen(true);
  EXPECT_TRUE(Played("sfx/oven_open"));
  EXPECT_FALSE(Played("sfx/oven_close"));
  Tap(115, 110);
  ExpectOpen(false);
  EXPECT_TRUE(Played("sfx/oven_close"));
  EXPECT_THAT(clicks, IsEmpty()) << "the switcher used both clicks";
  // Visibility alone: nothing fades.
  EXPECT_EQ(tessel::GetAlpha("oven_door_1_opened"), 1);
}

TEST_F(SwitcherTest, EnableSetsEitherStateFromEitherSide) {
  gSwitcher.Enable("oven_door_1_opened", true);
  ExpectOpen(true);
  gSwitcher.Enable("oven_1", true);
  ExpectOpen(false);
  // Disabling one state shows its partner: false for the closed oven has the same result as true
  // for the opened door.
  gSwitcher.Enable("oven_1", false);
  ExpectOpen(true);
  EXPECT_FALSE(gSwitcher.ItemClick("tray_1")) << "a group item is no state";
}

}  // namespace
}  // namespace modes
