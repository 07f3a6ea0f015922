/*
 * Builds items and windows on the stage, changes them by name through the item operations, and
 * reads the result from the engine objects, the getters or the log. Geometry is mostly checked
 * through content bounds, which include the parent's position and scale. Misuse shows in two ways:
 * some calls raise a fatal error, others log a line and leave things as they were. The fixture
 * clears the stage after each test, so names can be used again.
 */
#include "tessel/display/item_ops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "items_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"

namespace tessel {
namespace {

using testing::FatalMessage;
using ItemOps = testing::ItemsTest;

// The cast is unchecked: the object must exist and must really be a group, as windows are.
engine::Group& AsGroup(engine::DisplayObject* object) {
  return static_cast<engine::Group&>(*object);
}

// The names come in drawing order, from the back to the front.
std::vector<std::string> ChildNames(const engine::Group& group) {
  std::vector<std::string> names;
  for (const auto& child : group.children()) names.push_back(child->name);
  return names;
}

TEST_F(ItemOps, SetReferenceMovesThePivotWithoutMovingTheItem) {
  auto* item = Show(RectItem({.name = "door", .x = 0, .y = 0, .w = 100, .h = 40}));
  const engine::Bounds before = item->ContentBounds();
  // The item starts with its pivot in the middle, at x 50. An offset of 10 on a width of 100 adds
  // 0.1 to the anchor and 10 to x, and the two cancel out in the bounds.
  SetReference("door", 10, 0);
  EXPECT_FLOAT_EQ(item->anchorX, 0.6f);
  EXPECT_FLOAT_EQ(item->x, 60);
  const engine::Bounds after = item->ContentBounds();
  EXPECT_NEAR(after.xMin, before.xMin, 1e-3);
  EXPECT_NEAR(after.xMax, before.xMax, 1e-3);

  // A half turn about the pivot at x 60 swaps the edges round it: 0 goes to 120 and 100 to 20.
  SetAngle("door", 180);
  EXPECT_NEAR(item->ContentBounds().xMin, 20, 1e-3);
  EXPECT_NEAR(item->ContentBounds().xMax, 120, 1e-3);

  SetReference("door", 20, 0);  // the moves add up, the anchor comes from the last offsets
  // The anchor is 0.5 + 20 / 100 = 0.7, counted from the middle and not from the earlier 0.6,
  // while x goes on from 60 to 80.
  EXPECT_FLOAT_EQ(item->anchorX, 0.7f);
  EXPECT_FLOAT_EQ(item->x, 80);
}

TEST_F(ItemOps, SetAnchorWithChildrenPlacesAGroupsContentByItsAnchor) {
  auto* panel =
      Show(Window({.name = "panel",
                   .x = 100,
                   .y = 100,
                   .children = {RectItem({.name = "plate", .x = -20, .y = -10, .w = 40, .h = 20})}}));
  const engine::DisplayObject& plate = *gSDK::GetObject("plate");
  // The plate runs from -20 to 20 inside a window at x 100, so its left edge is at 80.
  SetAnchor("panel", 0, 0);  // without the fourth argument a group's anchor moves nothing
  EXPECT_FLOAT_EQ(plate.ContentBounds().xMin, 80);

  // Now the content's top left corner is put on the window's position, (100, 100). With the anchor
  // at (1, 1) below, its bottom right corner goes there instead.
  SetAnchor("panel", 0, 0, true);
  EXPECT_FLOAT_EQ(plate.ContentBounds().xMin, 100);
  EXPECT_FLOAT_EQ(plate.ContentBounds().yMin, 100);
  SetAnchor("panel", 1, 1);  // the children stay anchored
  EXPECT_FLOAT_EQ(plate.ContentBounds().xMax, 100);
  EXPECT_FLOAT_EQ(plate.ContentBounds().yMax, 100);
  EXPECT_FLOAT_EQ(panel->ContentBounds().xMax, 100);  // the group's own bounds go with them

  // An explicit false drops the mode that the calls without the argument had kept, and the plate
  // returns to its built place.
  SetAnchor("panel", 0, 0, false);
  EXPECT_FLOAT_EQ(plate.ContentBounds().xMin, 80);
}

TEST_F(ItemOps, SetInFrontAndSetBehindPlaceAnItemBesideAnother) {
  auto& room = AsGroup(Show(
      Window({.name = "room",
              .children = {RectItem({.name = "a"}), RectItem({.name = "b"}), RectItem({.name = "c"})}})));
  Show(Window({.name = "zoom", .children = {RectItem({.name = "glass"})}}));

  SetInFront("a", "c");
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"b", "c", "a"}));
  // The item leaves its old place before the new one is worked out: b, c, a becomes b, a, c.
  SetInFront("a", "b");
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"b", "a", "c"}));
  SetBehind("c", "b");
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"c", "b", "a"}));
  // The item changes parent as well as order, so "zoom" ends up empty.
  SetInFront("glass", "b");  // from another window
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"c", "b", "glass", "a"}));
  EXPECT_EQ(AsGroup(gSDK::GetObject("zoom")).size(), 0u);
}

TEST_F(ItemOps, DepthChangesStayInsideTheTree) {
  auto& room = AsGroup(Show(
      Window({.name = "room",
              .children = {RectItem({.name = "a"}), RectItem({.name = "b"}), Window({.name = "box"})}})));
  SetWindowDepth("a", WD_BACKMOST);
  // "a" is already at the back, and this step leaves the order unchanged.
  SetWindowDepth("a", WD_ONEHIGHER);
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"a", "b", "box"}));
  SetWindowDepth("a", WD_FRONTMOST);
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"b", "box", "a"}));
  // Positions count from 1 here, so 1 is the very back, which is child(0) in the engine's group.
  SetAtIndex("a", 1);
  EXPECT_EQ(ChildNames(room), (std::vector<std::string>{"a", "b", "box"}));

  // Both targets are children of "room", so either move would make the tree contain itself. Each
  // call is refused with a line under its own name, and the room stays on the stage.
  InsertItem("room", "box");  // a window cannot go into itself
  SetInFront("room", "a");
  EXPECT_EQ(room.parent(), &engine::Stage());
  EXPECT_EQ(log.Count("InsertItem: 'room' cannot go inside itself"), 1);
  EXPECT_EQ(log.Count("SetInFront: 'room' cannot go inside itself"), 1);

  InsertItem("b", "box");
  EXPECT_EQ(gSDK::GetObject("b")->parent(), gSDK::GetObject("box"));
}

TEST_F(ItemOps, ScaleAndFrameMisuseAreProgrammingErrors) {
  Show(RectItem({.name = "crate", .w = 10, .h = 10}));
  EXPECT_EQ(FatalMessage([] { SetScale("crate", 1, 0); }), "SetScale (crate) with zero scale.");
  EXPECT_EQ(FatalMessage([] { SetFrame("crate", std::nullopt); }), "SetFrame: Unknown frame for 'crate'");
  // Only zero is refused: a negative scale is accepted and read back with its sign.
  SetScale("crate", -1, 2);
  EXPECT_EQ(GetScale("crate").x, -1);
  EXPECT_EQ(GetScale("crate").y, 2);
  EXPECT_EQ(GetFrameCount("crate"), 0);
}

TEST_F(ItemOps, PositionsSizesAndShifts) {
  Show(Window({.name = "shelf",
               .x = 100,
               .y = 10,
               .scale = 2,
               .children = {RectItem({.name = "cup", .x = 0, .y = 0, .w = 20, .h = 10})}}));
  // This call returns nothing but still shifts the cup. Together with the next one it goes from
  // its centre (10, 5) to (10 + 5 + 5, 5 - 5 - 5) = (20, -5).
  EXPECT_FALSE(ShiftPosition("cup", 5, -5));
  const auto moved = ShiftPosition("cup", 5, -5, true);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->x, 20);
  EXPECT_EQ(moved->y, -5);
  // The shelf's position and scale are applied: 100 + 2 * 20 = 140 and 10 + 2 * -5 = 0.
  EXPECT_EQ(GetGlobalPosition("cup").x, 140);
  EXPECT_EQ(GetGlobalPosition("cup").y, 0);
  // The size is in the item's own units, while the bounds are scaled: the right edge is 140 + 2 *
  // 10 = 160.
  EXPECT_EQ(GetSize("cup").width, 20);
  EXPECT_EQ(GetBounds("cup").xMax, 160);
}

TEST_F(ItemOps, PropertiesReadTheObjectTheBuilderFieldsAndTheItemsOwnFields) {
  auto* cup = Show(RectItem({.name = "cup", .x = 0, .y = 0, .w = 20, .h = 10}));
  SetPosition("cup", 3, 4);
  EXPECT_EQ(GetProperty("cup", "x"), Value(3));
  EXPECT_EQ(GetProperty("cup", "width"), Value(20));
  EXPECT_EQ(GetProperty("cup", "isVisible"), Value(true));
  EXPECT_EQ(GetProperty("cup", "blendMode"), Value("normal"));

  SetProperty("cup", "alpha", 0.25);
  // Blend modes go by name in properties and end up as the engine's enum value.
  SetProperty("cup", "blendMode", "add");
  SetProperty("cup", "stage", 3);
  EXPECT_EQ(cup->alpha, 0.25f);
  EXPECT_EQ(cup->blend, engine::BlendMode::kAdd);
  EXPECT_EQ(GetProperty("cup", "stage"), Value(3));
  EXPECT_TRUE(log.lines().empty());

  // Reading an unknown property is not fatal: it gives nil and one log line.
  EXPECT_TRUE(GetProperty("cup", "init_pos_x").IsNil());  // only GameItem records it
  EXPECT_EQ(log.Count("GetProperty (cup): Unknown property name 'init_pos_x'"), 1);
}

TEST_F(ItemOps, AnUnknownNameIsReportedAndChangesNothing) {
  EXPECT_FALSE(IsItemExists("ghost"));
  SetAlpha("ghost", 0);
  EXPECT_EQ(GetPosition("ghost").x, 0);
  SetInFront("ghost", "ghost_2");
  // The exact list shows that IsItemExists logs nothing, and that SetInFront reports both unknown
  // names instead of stopping at the first.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "SetAlpha: Unknown window name 'ghost'",
                             "GetPosition: Unknown window name 'ghost'",
                             "SetInFront: Unknown window name 'ghost'",
                             "SetInFront: Unknown window name 'ghost_2'",
                         }));
}

}  // namespace
}  // namespace tessel
