/*
 * Tests how a piece follows the pointer: Set places it at once, shifted by a fraction of its own
 * size, Update moves it along, and Release lets it go. The panel is built before the piece is
 * added, because the build decides what a missing offset means.
 */
#include "interface/interface_usable.h"

#include <gtest/gtest.h>

#include "support/inventory_panel_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"

namespace ui {
namespace {

class UsableTest : public testing::InventoryPanelTest {
 protected:
  void AddPiece() { AddToGroup(tessel::RectItem({.name = "piece", .x = 0, .y = 0, .w = 100, .h = 50})); }
};

TEST_F(UsableTest, OnATouchBuildAMissingOffsetLiftsThePieceOffTheFinger) {
  BuildPanel({.desktop = false});
  AddPiece();
  Tap(500, 300);
  gUsable.Set("piece", 0.2f);
  EXPECT_EQ(gUsable.Get(), "piece");
  // x: 500 - floor(100 x 0.2); y: the touch default 0.4, 300 - floor(50 x 0.4).
  EXPECT_EQ(At("piece"), std::make_pair(480.f, 280.f));

  tessel::gApplication.MouseX = 600;  // a frame without movement moves nothing on a touch build
  gUsable.Update(false);
  EXPECT_EQ(tessel::GetPosition("piece").x, 480);
  gUsable.Update(true);
  // The shift of 20 taken in Set still applies: 600 - 20.
  EXPECT_EQ(tessel::GetPosition("piece").x, 580);

  gUsable.Release();
  tessel::gApplication.MouseX = 700;
  gUsable.Update(true);
  EXPECT_EQ(tessel::GetPosition("piece").x, 580) << "a released piece stays";
}

TEST_F(UsableTest, OnADesktopBuildThePieceCentresOnThePointer) {
  BuildPanel();
  AddPiece();
  Hover(500, 300);
  gUsable.Set("piece", std::nullopt, 0.5f);
  // The missing x offset shifts nothing here; y is 300 - 50 x 0.5.
  EXPECT_EQ(At("piece"), std::make_pair(500.f, 275.f));
  Hover(520, 310);
  gUsable.Update(true);
  EXPECT_EQ(At("piece"), std::make_pair(520.f, 285.f));
}

}  // namespace
}  // namespace ui
