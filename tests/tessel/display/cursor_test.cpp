/*
 * Checks that cursor pictures live in one group that follows the pointer. Choosing a picture adds
 * it on first use and afterwards just shows it again, hiding the one that was current. A window
 * built for touch has no such group, and the cursor calls then do nothing.
 */
#include "tessel/display/cursor.h"

#include <gtest/gtest.h>

#include "support/game_window_fixture.h"
#include "tessel/display/hover.h"

namespace tessel {
namespace {

using CursorTest = testing::GameWindowFixture;

TEST_F(CursorTest, ACursorPictureKeepsTheHotSpotOfItsFirstUse) {
  AddPicture("interface/cursors/zoom.png", 32, 32);
  AddPicture("interface/cursors/hand.png", 24, 30);
  Build({.cursor = true});
  engine::Group& cursors = *TGameWindow.cursors();

  gSDK::SetCursor("interface/cursors/zoom", {.x = 16, .y = 16});
  gSDK::SetCursor("interface/cursors/hand", {.x = 4, .y = 4, .angle = 30});
  // This path is already in the group, so no third child appears and the new hot spot (1, 1) is
  // ignored.
  gSDK::SetCursor("interface/cursors/zoom", {.x = 1, .y = 1});
  ASSERT_EQ(cursors.size(), 2u);
  const engine::DisplayObject& zoom = *cursors.child(0);
  const engine::DisplayObject& hand = *cursors.child(1);
  EXPECT_EQ(zoom.x, 0);
  EXPECT_EQ(zoom.y, 0);
  EXPECT_TRUE(zoom.visible);
  EXPECT_EQ(zoom.rotation, 0);
  EXPECT_FALSE(hand.visible);
  // A picture is placed by its centre, so its offset is half its size minus the hot spot: (12 - 4,
  // 15 - 4) = (8, 11).
  EXPECT_EQ(hand.x, 12 - 4);
  EXPECT_EQ(hand.y, 15 - 4);
  EXPECT_EQ(hand.rotation, 30);

  // The hot spot follows the pointer: pixel (16, 16) of the picture is at the group's origin.
  OnPointerMoved({300, 200});
  // Local (-16, -16) is the top-left corner of the 32 x 32 picture, measured from its centre.
  const engine::Point corner = zoom.LocalToContent({-16, -16});
  EXPECT_EQ(corner.x, 300 - 16);
  EXPECT_EQ(corner.y, 200 - 16);

  gSDK::ShowCursor(false);
  EXPECT_FALSE(cursors.visible);
  gSDK::ShowCursor(true);
  EXPECT_TRUE(cursors.visible);
}

TEST_F(CursorTest, TouchBuildsHaveNoCursor) {
  Build({.multitouch = true});
  gSDK::SetCursor("interface/cursors/zoom",
                  {.x = 16, .y = 16});  // no picture is loaded: it would stop the test
  gSDK::ShowCursor(true);
  EXPECT_EQ(TGameWindow.cursors(), nullptr);
}

}  // namespace
}  // namespace tessel
