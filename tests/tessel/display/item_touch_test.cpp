/*
 * Sends touches to the stage and checks whether an item's own handler, the scene's hook or nobody
 * receives them. The scene fixture records the names its hooks see and lets a test choose whether
 * a click counts as used. Items shown later lie above earlier ones and are asked first.
 */
#include "tessel/display/item_touch.h"

#include <gtest/gtest.h>

#include "items_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"

namespace tessel {
namespace {

using ItemTouch = testing::ItemsTest;

// Every event uses finger 0 and has its start at its own point, so a moved event does not carry
// where the press began.
engine::TouchEvent At(engine::TouchPhase phase, float x, float y) {
  return {.phase = phase, .id = 0, .point = {x, y}, .start = {x, y}};
}

// Two items side by side and a scene that answers its hooks as told.
class ItemTouchScene : public ItemTouch {
 protected:
  ItemTouchScene() {
    Show(RectItem({.name = "left", .x = 0, .y = 0, .w = 100, .h = 100}));
    Show(RectItem({.name = "right", .x = 100, .y = 0, .w = 100, .h = 100}));
    // The hook reads the name at the time of the call, since gGameWindow.OnClick changes with each
    // item asked.
    gItemTouchRouting.OnClick = [this] {
      clicks.push_back(gGameWindow.OnClick);
      return clickUsed;
    };
    gItemTouchRouting.OnMouseUp = [this] {
      releases.push_back(gGameWindow.OnMouseUp);
      return true;
    };
  }

  std::vector<std::string> clicks, releases;
  bool clickUsed = true;
};

TEST_F(ItemTouchScene, PressAndReleaseReportTheItemUnderTheFingerAtEachMoment) {
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 50, 50));
  engine::DispatchTouch(At(engine::TouchPhase::kMoved, 150, 50));
  // The release is matched to the finger's position, not to the pressed item: x 150 lies on
  // "right" although the press was on "left".
  engine::DispatchTouch(At(engine::TouchPhase::kEnded, 150, 50));
  EXPECT_EQ(clicks, (std::vector<std::string>{"left"}));
  EXPECT_EQ(releases, (std::vector<std::string>{"right"}));
}

TEST_F(ItemTouchScene, AnUnusedClickFallsToTheItemBelow) {
  // The cover hides "left" completely, so "left" can only be reached when the click is passed on.
  Show(RectItem({.name = "cover", .x = 0, .y = 0, .w = 100, .h = 100}));
  clickUsed = false;
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 50, 50));
  EXPECT_EQ(clicks, (std::vector<std::string>{"cover", "left"}));
  EXPECT_EQ(gGameWindow.OnClick, "left");
}

TEST_F(ItemTouchScene, AnItemsOwnHandlersGoInsteadOfTheScenesHooks) {
  std::vector<std::string> calls;
  // The lever lies over "left", whose click and release would reach the hooks, so empty lists
  // prove that the lever's handlers used up the touch.
  Show(RectItem({.name = "lever",
                 .x = 0,
                 .y = 0,
                 .w = 100,
                 .h = 100,
                 .command = [&] { return calls.emplace_back("command"), true; },
                 .touchRelease = [&] { return calls.emplace_back("release"), true; },
                 .slide = [&](float x, float y) { calls.push_back(fmt::format("slide {} {}", x, y)); }}));
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 50, 50));
  engine::DispatchTouch(At(engine::TouchPhase::kMoved, 60, 70));
  engine::DispatchTouch(At(engine::TouchPhase::kEnded, 60, 70));
  EXPECT_EQ(calls, (std::vector<std::string>{"command", "slide 60 70", "release"}));
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(releases.empty());
  // The name is not recorded either when the item has its own command.
  EXPECT_EQ(gGameWindow.OnClick, "");
}

TEST_F(ItemTouchScene, TheTouchLockSwallowsEveryItemTouch) {
  gItemTouchRouting.lockTouchListener = true;
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 50, 50));
  engine::DispatchTouch(At(engine::TouchPhase::kEnded, 50, 50));
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(releases.empty());
  // The lock acts before the name is recorded, so a locked press leaves no trace in gGameWindow.
  EXPECT_EQ(gGameWindow.OnClick, "");
}

TEST_F(ItemTouch, AnInvisibleTriggerStillTakesTouches) {
  int hits = 0;
  gContentArea = {.width = 1366, .height = 768};
  auto* trigger =
      Show(RectItem({.name = "catch", .x = 0, .y = 0, .w = 1366, .h = 768, .trigger = true, .command = [&] {
                       return ++hits, true;
                     }}));
  // The trigger flag alone hides the item, yet the press near its far corner still runs the
  // command.
  EXPECT_FALSE(trigger->visible);
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 1300, 700));
  EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace tessel
