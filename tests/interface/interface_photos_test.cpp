/*
 * Covers the photo hidden in some scenes: which scene has which photo, and how it opens and
 * closes. The fixture puts an item named "photo" into a scene and lets gPhotos set it up; taps and
 * hovers then go through the real hit testing. Clicks that gPhotos does not take end up in
 * sceneClicks, which shows who handled them.
 */
#include "interface/interface_photos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/game_common.h"
#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "support/inventory_panel_fixture.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace ui {
namespace {

class PhotosTest : public testing::InventoryPanelTest {
 protected:
  // The item covers 600 to 650 by 400 to 450, so the tests aim at its centre (625, 425). Setup
  // comes last because the panel and the item have to be in the tree by then.
  void BuildScene(const std::string& scene) {
    BuildPanel({.scene = scene});
    AddToGroup(tessel::RectItem({.name = "photo", .x = 600, .y = 400, .w = 50, .h = 50}));
    gPhotos.Setup(scene);
  }
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
};

TEST_F(PhotosTest, SevenScenesHideAPhoto) {
  for (const auto& [scene, photo] : std::vector<std::pair<std::string, int>>{{"locker_room_ab", 1},
                                                                             {"coatroom_ab", 2},
                                                                             {"fountain_ab", 3},
                                                                             {"kitchen_ab", 4},
                                                                             {"warehouse", 5},
                                                                             {"cage_right", 6},
                                                                             {"illusionists_studio_ab", 7}}) {
    EXPECT_EQ(ScenePhoto(scene), photo) << scene;
  }
  // The whole name counts: "kitchen" has no photo although "kitchen_ab" has.
  EXPECT_EQ(ScenePhoto("kitchen"), std::nullopt);
}

TEST_F(PhotosTest, ThePhotoOpensOnAClickAndClosesOnTheNextOnceItsFadeHasEnded) {
  BuildScene("kitchen_ab");
  EXPECT_FALSE(Visible("photo_window"));
  EXPECT_EQ(At("photo_item"), std::make_pair(407.5f + 105, 308.f + 80));
  EXPECT_EQ(tessel::gSDK::GetObject("photo_fade")->fill, BlackColor) << "the backdrop darkens the scene";

  Hover(625, 425);
  EXPECT_EQ(gCursor.Get(), gCursor.type.PICKUP);
  Hover(900, 600);
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT);

  Tap(625, 425);
  EXPECT_TRUE(gPhotos.animate());
  EXPECT_TRUE(Visible("photo_window"));
  // The fade takes at most 0.8 seconds. The tap falls in its middle, and the two halves together
  // bring it to its end.
  StepSeconds(0.4);
  Tap(100, 600);  // during the fade: taken, nothing happens
  StepSeconds(0.4);
  EXPECT_FALSE(gPhotos.animate());
  EXPECT_TRUE(gPhotos.listen());
  EXPECT_TRUE(Visible("photo_window"));

  // Listening stops at once, but the window stays until the closing fade has run.
  Tap(100, 600);
  EXPECT_FALSE(gPhotos.listen());
  StepSeconds(0.8);
  EXPECT_FALSE(Visible("photo_window"));
  // The opening tap, the one during the fade and the closing one were all taken by the photo.
  EXPECT_TRUE(sceneClicks.empty());

  gInventory.AddItem("valve");
  gInventory.PickItem("valve");
  // The photo is closed and idle again here, so the held item alone makes the click be refused.
  EXPECT_FALSE(gPhotos.OnMouseClick("photo")) << "not with an item in hand";
}

TEST_F(PhotosTest, AnItemNamedPhotoInAnotherSceneStaysTheScenes) {
  // This scene has no photo, so Setup must leave the item alone: no window, no hover, and the
  // click passes on to the scene.
  BuildScene("kitchen");
  EXPECT_FALSE(tessel::IsItemExists("photo_window"));
  EXPECT_FALSE(tessel::GetProperty("photo", "hoverMouse").AsBool());
  Tap(625, 425);
  EXPECT_EQ(sceneClicks, (std::vector<std::string>{"photo"}));
  EXPECT_FALSE(gPhotos.animate());
}

}  // namespace
}  // namespace ui
