/*
 * Moves a pointer over small scenes and checks which hover callbacks run, in what order and for
 * which object. Watched items and the scene's hooks write into one journal, so a single list shows
 * the order across both. A scene has to be built before the pointer moves, and a test that builds
 * a second one first takes the earlier one off the stage.
 */
#include "tessel/display/hover.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_window_fixture.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HoverTest : public testing::GameWindowFixture {
 protected:
  // An item whose hover callbacks write "enter a", "move a", "leave a" into the journal.
  std::unique_ptr<engine::DisplayObject> Watched(const std::string& name, float x, float y, float w = 100,
                                                 float h = 100) {
    // Each callback answers true. An item with its own enter callback is not also reported to the
    // scene's hook, so a journal line shows which of the two was asked.
    return Item(name, x, y, w, h, [this, name](RectItemDesc& f) {
      f.onEnter = [this, name] { return Note("enter " + name); };
      f.onMove = [this, name] { return Note("move " + name); };
      f.onLeave = [this, name] { return Note("leave " + name); };
    });
  }

  bool Note(std::string line) {
    journal_.push_back(std::move(line));
    return true;
  }

  // The scene's hover hooks, writing into the same journal.
  GameWindowDesc WithHooks(std::vector<std::unique_ptr<engine::DisplayObject>> children) {
    // The hooks read the name out of gGameWindow when they run, so the tests also prove that the
    // name is set before the hook is called.
    return {.cursor = true,
            .OnMouseEnter = [this] { return Note("hook enter " + gGameWindow.OnMouseEnter); },
            .OnMouseLeave = [this] { return Note("hook leave " + gGameWindow.OnMouseLeave); },
            .children = std::move(children)};
  }

  std::vector<std::string> journal_;
};

TEST_F(HoverTest, TheOldObjectIsLeftBeforeTheNewOneIsEntered) {
  auto hooked = Item("b", 200, 0, 100, 100);
  // "b" has no callbacks of its own. It is made hoverable by this switch, and its enter and leave
  // reach the scene's hooks.
  SetHoverMouse("b", true);
  Build(WithHooks(testing::Children(Watched("a", 0, 0), std::move(hooked))));
  Hover(50, 50);
  Hover(60, 50);
  Hover(250, 50);
  // A second move inside "b" adds no line, while the second move inside "a" gave "move a": the
  // scene has hooks for enter and leave only.
  Hover(260, 55);
  Hover(600, 600);
  EXPECT_THAT(journal_, ElementsAre("enter a", "move a", "leave a", "hook enter b", "hook leave b"));
  EXPECT_EQ(gGameWindow.OnMouseEnter, "b");
  EXPECT_EQ(gGameWindow.OnMouseLeave, "b");
}

TEST_F(HoverTest, TheTopmostTargetWins) {
  Build(WithHooks(testing::Children(
      Watched("floor", 0, 0),
      Window("panel", testing::Children(Watched("lower", 0, 0), Watched("upper", 50, 50))))));
  // The point (75, 75) lies in all three items, since "upper" starts at (50, 50).
  Hover(75, 75);
  // The window is above the floor and its later child above the earlier one.
  EXPECT_THAT(journal_, ElementsAre("enter upper"));
}

TEST_F(HoverTest, OnlyShownOrHitTestableObjectsAreHovered) {
  struct Case {
    const char* what;
    bool visible;
    float alpha;
    bool hitTestable;
    bool windowVisible;
    bool hovered;
  };
  // Hit-testable makes up for being invisible, but a full alpha does not make up for a hidden
  // parent window.
  const Case cases[] = {
      {"shown", true, 1, false, true, true},
      {"invisible", false, 1, false, true, false},
      {"transparent", true, 0, false, true, false},
      {"invisible but hit-testable", false, 1, true, true, true},
      {"in a hidden window", true, 1, false, false, false},
  };
  for (const Case& c : cases) {
    auto item = Watched("item", 0, 0);
    item->visible = c.visible;
    item->alpha = c.alpha;
    item->hitTestable = c.hitTestable;
    auto window = Window("window", testing::Children(std::move(item)));
    window->visible = c.windowVisible;
    Build(WithHooks(testing::Children(std::move(window))));
    journal_.clear();
    Hover(50, 50);
    EXPECT_EQ(!journal_.empty(), c.hovered) << c.what;
    // The scene is taken down in each round because the next one uses the names "window" and
    // "item" again, and a name that is still registered would stay with the old object.
    gSDK::RemoveObject("window");
    engine::Stage().Remove(*TGameWindow.object());
    engine::Stage().Remove(*TGameWindow.cursors());
    engine::FlushRemovals();
  }
}

TEST_F(HoverTest, ARemovedHoveredObjectIsForgottenNotLeft) {
  Build(WithHooks(testing::Children(Watched("a", 0, 0), Watched("b", 200, 0))));
  Hover(50, 50);
  // Removal writes no "leave a", and the next move does not make up for it: "enter b" follows
  // directly.
  gSDK::RemoveObject("a");
  Hover(250, 50);
  EXPECT_THAT(journal_, ElementsAre("enter a", "enter b"));
}

TEST_F(HoverTest, AnObjectThatTheLeaveRemovedIsNotEntered) {
  // This item sets only onLeave, so entering it falls to the scene's hook while leaving it runs
  // the callback. That callback writes nothing, which is why the journal holds one line.
  auto a = Item("a", 0, 0, 100, 100, [](RectItemDesc& f) {
    f.onLeave = [] {
      gSDK::RemoveObject("b");  // as a scene switch would
      return true;
    };
  });
  Build(WithHooks(testing::Children(std::move(a), Watched("b", 200, 0))));
  Hover(50, 50);
  Hover(250, 50);
  // The further move over the place where "b" was shows that it is not entered late either.
  Hover(260, 50);
  EXPECT_THAT(journal_, ElementsAre("hook enter a"));
}

TEST_F(HoverTest, TheCursorFollowsThePointerAndTouchBuildsHaveNoHover) {
  Build(WithHooks(testing::Children(Watched("a", 0, 0))));
  Hover(40, 30);
  EXPECT_EQ(TGameWindow.GetPointerPosition().x, 40);
  EXPECT_EQ(TGameWindow.GetPointerPosition().y, 30);
  // Passing true enters "a" a second time with no leave in between.
  gSDK::DispatchMouseListener(true);  // at the previous position, (0, 0), which is on "a" again
  EXPECT_THAT(journal_, ElementsAre("enter a", "enter a"));

  engine::Stage().Remove(*TGameWindow.object());
  engine::Stage().Remove(*TGameWindow.cursors());
  journal_.clear();
  // "b" has its own callbacks, so an empty journal means that they were not called, not merely
  // that this scene has no hooks.
  Build({.multitouch = true, .children = testing::Children(Watched("b", 0, 0))});
  Hover(50, 50);
  EXPECT_THAT(journal_, IsEmpty());
}

}  // namespace
}  // namespace tessel
