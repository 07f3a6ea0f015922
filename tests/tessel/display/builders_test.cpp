/*
 * Builds windows and shapes from option lists and checks the objects that come out: their place,
 * size, order, registration and touch behaviour. Placement is worked out from the global
 * gContentArea, so the tests that depend on it set it first. Touches are sent through
 * DispatchTouch and end either in an item's own handlers or in the hooks of TGameWindow, with the
 * item's name left in gGameWindow.
 */
#include "tessel/display/builders.h"

#include <gtest/gtest.h>

#include "items_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

using Builders = testing::ItemsTest;

TEST_F(Builders, WindowPlacesItsOriginWithCentreAndAlignment) {
  gContentArea = {.width = 1366, .height = 768, .screenOrigin = {-171, -20}};
  struct Case {
    std::optional<float> x, y;
    std::optional<int> align;
    float wantX, wantY;
  };
  // kCenter gives half the content area, 683 and 384. Bottom alignment takes the screen origin of
  // -20 off the given y, so 100 becomes 120, while centre alignment leaves y alone.
  const Case cases[] = {
      {{}, {}, {}, 0, 0},
      {kCenter, kCenter, {}, 683, 384},
      {{}, 100.f, kVAlignBottom, 0, 120},
      {{}, 100.f, kVAlignTop, 0, -20},
      {{}, {}, kVAlignBottom, 0, 0},  // align is read only with y
      {{}, 100.f, kVAlignCenter, 0, 100},
  };
  for (const Case& c : cases) {
    auto window = Window({.name = "w", .x = c.x, .y = c.y, .align = c.align});
    EXPECT_EQ(window->x, c.wantX);
    EXPECT_EQ(window->y, c.wantY) << "align " << c.align.value_or(-1);
  }
}

TEST_F(Builders, WindowTakesItsChildrenInListOrderSkippingFailedOnes) {
  // A builder without its name returns null, and the window passes over it without leaving a gap,
  // so "high" becomes the second child.
  auto window = Window({.name = "shelf",
                        .scale = 2,
                        .alpha = 0.5f,
                        .visible = false,
                        .children = {RectItem({.name = "low"}), RectItem({}), RectItem({.name = "high"})}});
  auto& group = static_cast<engine::Group&>(*window);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group.child(0)->name, "low");
  EXPECT_EQ(group.child(1)->name, "high");
  EXPECT_EQ(window->xScale, 2);
  EXPECT_EQ(window->alpha, 0.5f);
  EXPECT_FALSE(window->visible);
  EXPECT_EQ(log.Count("RectItem without name"), 1);
}

TEST_F(Builders, AContainerClipsAtTwiceItsGivenSize) {
  gContentArea = {.width = 1366, .height = 768};
  // kMax takes the height of the content area, so the clip height is twice 768, or 1536, beside a
  // clip width of twice 100.
  auto window = Window({.name = "box", .w = 100, .h = kMax, .container = true});
  const auto& group = static_cast<const engine::Group&>(*window);
  EXPECT_TRUE(group.clip);
  EXPECT_EQ(group.clipWidth, 200);
  EXPECT_EQ(group.clipHeight, 1536);
}

TEST_F(Builders, ShapesAreNamedPlacedAndRegistered) {
  auto* rect = Show(RectItem({.name = "fade_curtain", .x = 10, .y = 20, .w = 100, .h = 50, .trigger = true}));
  // A rectangle is given by its corner but placed by its centre: 10 + 100 / 2 is 60 and 20 + 50 /
  // 2 is 45. The circle below is given by its centre, so its x stays 5.
  EXPECT_EQ(rect->x, 60);
  EXPECT_EQ(rect->y, 45);
  // A trigger is not drawn, so it must be marked as hit testable to receive touches all the same.
  EXPECT_FALSE(rect->visible);
  EXPECT_TRUE(rect->hitTestable);
  EXPECT_TRUE(rect->touch);

  auto* circle =
      Show(CircleItem({.name = "spot", .x = 5, .y = 6, .radius = 4, .onEnter = [] { return true; }}));
  EXPECT_EQ(circle->x, 5);
  EXPECT_EQ(circle->width(), 8);
  // The onEnter handler is what turns hovering on; the rectangle has none and stays without it.
  EXPECT_TRUE(Fields(*circle).hoverMouse);
  EXPECT_FALSE(Fields(*rect).hoverMouse);

  auto* line = Show(LineItem({.name = "rope", .points = {{0, 0}, {10, 0}, {10, 10}}, .width = 2}));
  EXPECT_EQ(static_cast<engine::LineShape*>(line)->points().size(), 3u);
  EXPECT_FALSE(line->touch) << "a line takes no input";

  for (const char* name : {"fade_curtain", "spot", "rope"}) EXPECT_NE(gSDK::GetObject(name), nullptr) << name;
}

TEST_F(Builders, BuildersWithoutTheirRequiredKeysBuildNothing) {
  EXPECT_EQ(RectItem({}), nullptr);
  EXPECT_EQ(LineItem({}), nullptr);
  EXPECT_EQ(CircleItem({}), nullptr);
  // A single point makes no line, so the builder refuses it even though the name is present.
  EXPECT_EQ(LineItem({.name = "stub", .points = {{0, 0}}}), nullptr);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"RectItem without name", "LineItem without name",
                                      "WARNING: CircleItem without name", "LineItem without points: stub"}));
}

// Makes an event for touch 0 whose start equals its current point, even for a move, so handlers
// that measure the distance from the start would see none.
engine::TouchEvent At(engine::TouchPhase phase, float x, float y) {
  return {.phase = phase, .id = 0, .point = {x, y}, .start = {x, y}};
}

TEST_F(Builders, AnItemsOwnTouchHandlersGoInsteadOfTheScenesHooks) {
  std::vector<std::string> calls;
  // The hooks are set only to prove that they stay silent: a call would add "hook" to the list,
  // and the empty gGameWindow.OnClick shows that no name was reported either.
  TGameWindow.OnClick = TGameWindow.OnMouseUp = [&] { return calls.emplace_back("hook"), true; };
  Show(RectItem({.name = "lever",
                 .w = 100,
                 .h = 100,
                 .command = [&] { return calls.emplace_back("command"), true; },
                 .touchRelease = [&] { return calls.emplace_back("release"), true; },
                 .slide = [&](float x, float y) { calls.push_back(fmt::format("slide {} {}", x, y)); }}));
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 50, 50));
  engine::DispatchTouch(At(engine::TouchPhase::kMoved, 60, 70));
  engine::DispatchTouch(At(engine::TouchPhase::kEnded, 60, 70));
  EXPECT_EQ(calls, (std::vector<std::string>{"command", "slide 60 70", "release"}));
  EXPECT_EQ(gGameWindow.OnClick, "");
}

TEST_F(Builders, AnInvisibleTriggerReportsItsNameToTheScene) {
  TGameWindow.OnClick = [] { return true; };
  // The trigger covers the area from 0, 0 to 1366, 768, so the touch at 1300, 700 falls inside it.
  // It has no handler of its own, and the scene's hook gets the click.
  Show(RectItem({.name = "catch", .w = 1366, .h = 768, .trigger = true}));
  engine::DispatchTouch(At(engine::TouchPhase::kBegan, 1300, 700));
  EXPECT_EQ(gGameWindow.OnClick, "catch");
}

}  // namespace
}  // namespace tessel
