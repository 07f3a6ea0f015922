/*
 * Checks how a game window passes touches to its items and scene hooks, and how it zooms and
 * places its scene group. The hooks take no arguments: the window puts the item's name into
 * gGameWindow first, and the hook reads it from there. A hook or command that returns false hands
 * the touch to the next item below. The zoom tests work on the group called "gamescene", whose
 * position is kept in range by a callback or, without one, by the window's own bounds.
 */
#include "tessel/display/game_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_window_fixture.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

using engine::TouchPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameWindowTest : public testing::GameWindowFixture {
 protected:
  // A scene click hook that records the name it was called for and uses the click only for `taker`.
  SceneHook Recorder(std::vector<std::string>& calls, std::string field, const std::string& taker = "") {
    return [&calls, field, taker] {
      // The name is read when the hook runs, not when it is made. With the default empty taker,
      // clicks on named items are refused.
      const std::string& name = field == "OnClick" ? gGameWindow.OnClick : gGameWindow.OnMouseUp;
      calls.push_back(name);
      return name == taker;
    };
  }
};

TEST_F(GameWindowTest, AClickTheSceneDoesNotUseFallsThroughToTheItemBelow) {
  std::vector<std::string> clicks;
  int commands = 0;
  Build({.OnClick = Recorder(clicks, "OnClick", "lower"),
         .children = testing::Children(Item("bottom", 0, 0, 100, 100), Item("lower", 0, 0, 100, 100),
                                       Item("upper", 0, 0, 100, 100),
                                       Item("valve", 0, 0, 100, 100, [&](RectItemDesc& f) {
                                         f.command = [&] {
                                           ++commands;
                                           return false;
                                         };
                                       }))});
  Touch(TouchPhase::kBegan, 50, 50);
  // The item with a command of its own never reports its name; the hook's refusal passes the click down.
  EXPECT_EQ(commands, 1);
  // Later children lie on top, so the order is valve, upper, lower. The valve's command returns
  // false, upper is refused, and lower takes the click, which is why "bottom" is missing.
  EXPECT_THAT(clicks, ElementsAre("upper", "lower"));
  // The global keeps the last name reported, here the one that used the click.
  EXPECT_EQ(gGameWindow.OnClick, "lower");
}

TEST_F(GameWindowTest, TheTouchLockSwallowsItemTouchesWithoutReportingThem) {
  std::vector<std::string> calls;
  int commands = 0;
  Build({.OnClick = Recorder(calls, "OnClick"),
         .OnMouseUp = Recorder(calls, "OnMouseUp"),
         .children =
             testing::Children(Item("lower", 0, 0, 100, 100,
                                    [&](RectItemDesc& f) { f.command = [&] { return ++commands > 0; }; }),
                               Item("upper", 0, 0, 100, 100))});
  TGameWindow.LockListeners(true);
  Tap(50, 50);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(commands, 0);
  // Under the lock not even the names are stored, so code that reads these globals sees no trace
  // of the tap.
  EXPECT_EQ(gGameWindow.OnClick, "");
  EXPECT_EQ(gGameWindow.OnMouseUp, "");

  TGameWindow.LockListeners(false);
  Tap(50, 50);
  // The press stops at the command below; the release, which it has no handler for, reaches its hook.
  EXPECT_THAT(calls, ElementsAre("upper", "upper", "lower"));
  EXPECT_EQ(commands, 1);
}

TEST_F(GameWindowTest, APressOnOneItemAndAReleaseOverAnotherReportBoth) {
  std::vector<std::string> clicks, releases;
  std::vector<engine::Point> slides;
  Build({.OnClick = Recorder(clicks, "OnClick", "a"),
         .OnMouseUp = Recorder(releases, "OnMouseUp", "b"),
         .children =
             testing::Children(Item("a", 0, 0, 100, 100), Item("b", 200, 0, 100, 100, [&](RectItemDesc& f) {
                                 f.slide = [&](float x, float y) { slides.push_back({x, y}); };
                               }))});
  Touch(TouchPhase::kBegan, 50, 50);
  Touch(TouchPhase::kMoved, 250, 60);
  Touch(TouchPhase::kEnded, 250, 60);
  EXPECT_THAT(clicks, ElementsAre("a"));
  // A plain item does not hold on to the touch as a button does: the release goes to the item
  // under the pointer, though the press was used by "a".
  EXPECT_THAT(releases, ElementsAre("b"));
  ASSERT_EQ(slides.size(), 1u);
  // The slide callback gets content coordinates: 250, not the 50 it would be from the item's left
  // edge.
  EXPECT_EQ(slides[0].x, 250);
  EXPECT_EQ(slides[0].y, 60);
}

TEST_F(GameWindowTest, TheBackgroundTracksThePointerWithoutUsingTheTouch) {
  std::vector<std::string> clicks;
  Build({.left = 171,
         .top = 0,
         .OnClick = Recorder(clicks, "OnClick"),
         .children = testing::Children(Item("floor", -171, 0, 1366, 768))});
  Touch(TouchPhase::kBegan, 10, 20);
  EXPECT_EQ(gApplication.MouseX, 10);
  EXPECT_EQ(gApplication.MouseY, 20);
  Touch(TouchPhase::kMoved, 15, 27);
  Touch(TouchPhase::kEnded, 14, 30);
  EXPECT_EQ(gApplication.MouseX, 14);
  EXPECT_EQ(gApplication.MouseY, 30);
  // The deltas run from the previous event, not from the press: 14 - 15 = -1 and 30 - 27 = 3.
  EXPECT_EQ(gApplication.MouseDeltaX, -1);
  EXPECT_EQ(gApplication.MouseDeltaY, 3);
  EXPECT_THAT(clicks, ElementsAre("floor"));
}

// A zoomable scene group registered as the scene switch registers it, with the scene switch's rule.
class ZoomTest : public testing::GameWindowFixture {
 protected:
  engine::DisplayObject& SceneWithPositionRule() {
    Build({.children = testing::Children(Window("gamescene", {}))});
    // The callback replaces the window's own bounds and ignores the step it is handed, so the
    // scene jumps into range at once.
    TGameWindow.SetGameScene("gamescene", [](std::optional<double>) {
      engine::DisplayObject& scene = *TGameWindow.gamescene();
      if (scene.xScale == 1) {
        scene.x = scene.y = 0;
        return;
      }
      // Keeps the scaled scene covering the 1024 x 768 view: at scale 2, x may lie in [-1024, 0].
      // std::clamp needs the lower bound not to exceed the upper, so this rule is for scales of 1
      // and more.
      scene.x = std::clamp(scene.x, 1024 * (1 - scene.xScale), 0.f);
      scene.y = std::clamp(scene.y, 768 * (1 - scene.yScale), 0.f);
    });
    return *TGameWindow.gamescene();
  }
};

TEST_F(ZoomTest, WithoutAGameSceneZoomAnswersNeutralValues) {
  Build({.children = testing::Children(Window("gamescene", {}))});
  // Build has already registered the group, so it is released first to reach the state without a
  // scene.
  TGameWindow.ReleaseGameScene();
  TGameWindow.SetGameScene("no_such_group", nullptr);
  EXPECT_EQ(TGameWindow.gamescene(), nullptr);
  // Without a scene the answer is true, so a loop that waits for the zoom to end needs a scene to
  // begin with.
  EXPECT_TRUE(TGameWindow.IsZoomed());
  EXPECT_EQ(TGameWindow.GetZoom().x, 1);
  EXPECT_EQ(TGameWindow.GetPosition().x, 0);
  // With no scene these two calls have nothing to act on and just have to return.
  TGameWindow.SetZoom(2, 2);
  TGameWindow.ResetZoom(0.5);
  const engine::Point p = TGameWindow.ZoomPosition(12, 34, true);
  EXPECT_EQ(p.x, 12);
  EXPECT_EQ(p.y, 34);
}

TEST_F(ZoomTest, ZoomPositionThereAndBackGivesThePointBack) {
  engine::DisplayObject& scene = SceneWithPositionRule();
  struct Case {
    float sx, sy, x, y;
  };
  // The last case scales the axes differently, which would show up a mix-up of x and y that equal
  // scales hide.
  for (const Case c : {Case{1, 1, 0, 0}, Case{1.5f, 1.5f, -100, -50}, Case{2.1f, 0.3f, -7.5f, 12.25f}}) {
    scene.xScale = c.sx;
    scene.yScale = c.sy;
    scene.x = c.x;
    scene.y = c.y;
    // With true the point goes from the scene to the screen; without it, from the screen back to
    // the scene.
    const engine::Point screen = TGameWindow.ZoomPosition(333, -41, true);
    const engine::Point back = TGameWindow.ZoomPosition(screen.x, screen.y);
    EXPECT_NEAR(back.x, 333, 1e-3) << c.sx;
    EXPECT_NEAR(back.y, -41, 1e-3) << c.sy;
  }
}

TEST_F(ZoomTest, SetZoomKeepsThePivotWhereItIsOnTheScreen) {
  engine::DisplayObject& scene = SceneWithPositionRule();
  // Starting from a shifted, already scaled scene makes the pivot depend on the old offset as well
  // as on the new scale.
  scene.x = -40;
  scene.y = -10;
  scene.xScale = scene.yScale = 1.2f;
  const engine::Point before = TGameWindow.ZoomPosition(512, 384, true);
  TGameWindow.SetZoom(1.7f, 1.7f, 512, 384);
  const engine::Point after = TGameWindow.ZoomPosition(512, 384, true);
  EXPECT_FLOAT_EQ(after.x, before.x);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_FLOAT_EQ(TGameWindow.GetZoom().x, 1.7f);
}

TEST_F(ZoomTest, ResetZoomFrameByFrameReachesExactlyOne) {
  engine::DisplayObject& scene = SceneWithPositionRule();
  TGameWindow.SetZoom(2, 2, 512, 384);
  // SetZoom holds the pivot and this call then applies the position rule, so the reset starts from
  // a position within range.
  TGameWindow.SetGameScenePosition();
  int frames = 0;
  // The limit turns a reset that creeps towards 1 without reaching it into a failure instead of an
  // endless loop.
  while (TGameWindow.IsZoomed() && frames < 10000) {
    TGameWindow.ResetZoom(1.0 / 60);
    ++frames;
  }
  EXPECT_LT(frames, 10000);
  // The comparison is exact on purpose: the position rule returns the scene to (0, 0) just when
  // the scale equals 1.
  EXPECT_EQ(scene.xScale, 1);
  EXPECT_EQ(scene.yScale, 1);
  EXPECT_EQ(scene.x, 0);
  EXPECT_EQ(scene.y, 0);
}

TEST_F(ZoomTest, WithoutAPositionCallbackTheSceneKeepsToItsShiftedBounds) {
  // The bounds come from the viewable size: 1024 x (1 - 1.5) = -512 and 768 x (1 - 1.5) = -384,
  // each then moved by the negated shift.
  gContentArea.viewableWidth = 1024;
  gContentArea.viewableHeight = 768;
  Build({.shiftx = 10, .shifty = -20, .children = testing::Children(Window("gamescene", {}))});
  // No SetGameScene call is needed here: Build registers the group, and without a position
  // callback.
  engine::DisplayObject& scene = *TGameWindow.gamescene();
  scene.xScale = scene.yScale = 1.5f;
  // x may lie in [-512 - 10, -10], y in [-384 + 20, 20].
  scene.x = 100;
  scene.y = -1000;
  TGameWindow.SetGameScenePosition(0.5);
  // A step of 0.5 covers half the way to the nearest bound: from 100 to -10 is 110, so x moves by
  // 55. In y the way is 636, so it moves by 318 to -682.
  EXPECT_FLOAT_EQ(scene.x, 100 - 55);
  EXPECT_FLOAT_EQ(scene.y, -1000 + (1000 - 364) * 0.5f);
  // Without a step the scene goes the whole way to its bounds at once.
  TGameWindow.SetGameScenePosition();
  EXPECT_FLOAT_EQ(scene.x, -10);
  EXPECT_FLOAT_EQ(scene.y, -364);
  // Close to the bound the minimum step of 0.1 takes over and never passes it.
  scene.x = -9.95f;
  TGameWindow.SetGameScenePosition(0.5);
  // Half of the remaining 0.05 would be 0.025, so the minimum of 0.1 applies, cut short at the
  // bound: x ends at -10 and not at -10.05.
  EXPECT_FLOAT_EQ(scene.x, -10);
}

}  // namespace
}  // namespace tessel
