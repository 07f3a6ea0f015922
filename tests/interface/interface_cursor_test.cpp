/*
 * Checks that gCursor shows the picture of the chosen kind on the root window's pointer layer and
 * remembers that kind. The fixture builds the root window, and the tests look for the visible
 * child of its cursors() layer. Init starts from the default of the scene's world, so
 * gSceneAbandoned has to be set before it. Set then switches the kind, while Push and Pop save and
 * restore one record.
 */
#include "interface/interface_cursor.h"

#include <gtest/gtest.h>

#include <string>

#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/display/game_window.h"

namespace ui {
namespace {

class GameCursorTest : public testing::UiTest {
 protected:
  GameCursorTest() { BuildRootWindow(); }

  // The picture that the pointer layer shows, or nothing.
  static engine::DisplayObject* Shown() {
    for (const auto& picture : tessel::TGameWindow.cursors()->children()) {
      if (picture->visible) return picture.get();
    }
    return nullptr;
  }
  static std::string ShownName() {
    const engine::DisplayObject* picture = Shown();
    return picture ? picture->name : std::string();
  }
};

TEST_F(GameCursorTest, EachKindShowsItsPictureWithItsHotSpotOnThePointer) {
  const CursorKinds& kinds = gCursor.type;
  struct Case {
    const CursorRecord& kind;
    std::string picture;
    float x, y;
  };
  gCursor.Init(true);  // shows the bookmark, which therefore comes last
  // The numbers are the hot-spot pixel, and the picture's centre goes to 4 minus each. The hand
  // with 4, 4 thus stands at 0, 0, and the grab with 8, 13 at -4, -9.
  for (const Case& c : {Case{kinds.UMBRELLA, "umbrella", 1, 1}, Case{kinds.PICKUP, "hand", 4, 4},
                        Case{kinds.GRAB, "grab", 8, 13}, Case{kinds.PASSAGE, "passage", 1, 1},
                        Case{kinds.ZOOM, "zoom", 16, 16}, Case{kinds.ZOOM_PROHIB, "zoom_prohib", 16, 16},
                        Case{kinds.HOOVER, "hoover", 2, 5}, Case{kinds.BRUSH, "brush", 1, 1},
                        Case{kinds.DEFAULT, "bookmark", 1, 1}}) {
    gCursor.Set(c.kind, tessel::CursorSpot{.angle = 30});
    EXPECT_EQ(gCursor.Get(), c.kind);
    ASSERT_EQ(ShownName(), "interface/cursors/" + c.picture);
    // The 8 x 8 picture stands with its centre so that its hot-spot pixel is at the layer's origin.
    EXPECT_EQ(Shown()->x, 4 - c.x) << c.picture;
    EXPECT_EQ(Shown()->y, 4 - c.y) << c.picture;
    EXPECT_EQ(Shown()->rotation, 30) << c.picture;
  }
}

TEST_F(GameCursorTest, TheDefaultFollowsTheScenesWorld) {
  for (const bool abandoned : {false, true}) {
    state::gSceneAbandoned = abandoned;
    const std::string picture = abandoned ? "interface/cursors/umbrella" : "interface/cursors/bookmark";
    // Init(false) still chooses the picture but hides the layer as a whole, which is why the
    // picture's own flag and the layer's are checked separately.
    gCursor.Init(false);
    EXPECT_EQ(ShownName(), picture);
    EXPECT_FALSE(tessel::TGameWindow.cursors()->visible);
    gCursor.Init(true);
    EXPECT_TRUE(tessel::TGameWindow.cursors()->visible);
    gCursor.Set(gCursor.type.ZOOM);
    gCursor.Set(CursorRecord{});  // an empty record means the default
    EXPECT_EQ(ShownName(), picture);
  }
}

TEST_F(GameCursorTest, SettingTheCursorShownSendsNothingToThePointerLayer) {
  gCursor.Init(true);
  gCursor.Set(gCursor.type.PICKUP);
  engine::DisplayObject* hand = Shown();
  // Hiding the picture behind the cursor's back serves as a probe: if the repeated Set reached the
  // layer, the hand would be visible again.
  hand->visible = false;
  gCursor.Set(gCursor.type.PICKUP);
  EXPECT_FALSE(hand->visible);
  // Going through another kind makes PICKUP a real change again, so this time the layer is told.
  gCursor.Set(gCursor.type.GRAB);
  gCursor.Set(gCursor.type.PICKUP);
  EXPECT_TRUE(hand->visible);
}

TEST_F(GameCursorTest, OneSlotKeepsAPushedCursor) {
  gCursor.Init(true);
  gCursor.Set(gCursor.type.ZOOM);
  gCursor.Push();
  gCursor.Set(gCursor.type.PICKUP);
  gCursor.Push();  // overwrites the first
  gCursor.Set(gCursor.type.GRAB);
  gCursor.Pop();
  EXPECT_EQ(gCursor.Get(), gCursor.type.PICKUP);
  gCursor.Set(gCursor.type.GRAB);
  gCursor.Pop();  // the slot keeps its record
  EXPECT_EQ(ShownName(), "interface/cursors/hand");

  // Right after Init the slot is empty, which means the default of the scene's world.
  state::gSceneAbandoned = true;
  // The second Init empties the slot that still held PICKUP, and the flag set above turns the
  // default into the umbrella.
  gCursor.Init(true);
  gCursor.Set(gCursor.type.ZOOM);
  gCursor.Pop();
  EXPECT_EQ(gCursor.Get(), gCursor.type.UMBRELLA);
}

TEST_F(GameCursorTest, ABuildWithoutThePointerLayerStillRecordsTheCursor) {
  // The fixture's constructor has already built a window with the pointer layer, so that one goes
  // before the window without it is built.
  RemoveRootWindow();
  BuildRootWindow(false);
  gCursor.Init(true);
  gCursor.Set(gCursor.type.GRAB);
  gCursor.SetTransparency(0.5f);
  EXPECT_EQ(gCursor.Get(), gCursor.type.GRAB);
  EXPECT_EQ(tessel::TGameWindow.cursors(), nullptr);
}

}  // namespace
}  // namespace ui
