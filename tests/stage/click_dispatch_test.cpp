#include "stage/click_dispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "support/modes_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

using modes::testing::SceneUse;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The steps of the dispatch between the panel and the play modes, on the workshop with its panel.
class ClickDispatchTest : public modes::testing::ModesTest {
 protected:
  ClickDispatchTest() {
    Enter({.init = [] {
      modes::gPassage.Add("passage_pantry", {.open = true});
      modes::gPassage.Setup();
    }});
    ui::gInventory.AddItem("pliers");
  }
};

TEST_F(ClickDispatchTest, WithAnItemInHandTheHintStillHintsAndTheStripDropsIt) {
  int hints = 0;
  ui::gHint.Set([&hints] { ++hints; });
  TapSlot(1);
  ASSERT_EQ(ui::gInventory.itemUsable(), "pliers");
  TapItem("hint_button");
  EXPECT_EQ(hints, 1);
  EXPECT_THAT(uses, IsEmpty());
  EXPECT_EQ(ui::gInventory.itemUsable(), "pliers");

  TapItem("passage_pantry");  // in hand, every click is a use, a passage's too
  EXPECT_THAT(uses, ElementsAre(SceneUse{"pliers", "hint_passage_pantry"},
                                SceneUse{"pliers", "passage_pantry"}, SceneUse{"pliers", "background"}));
  PlaySeconds(3);
  EXPECT_EQ(tessel::gSceneName, "workshop");

  TapItem("inventory_background");
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("pliers"));
}

TEST_F(ClickDispatchTest, WithACloseUpOpenThePanelsBackgroundsNeitherCloseItNorReachTheScene) {
  TapItem("drawer");
  ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "drawer");
  TapItem("tasklist_background");
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "drawer");
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ClickDispatchTest, UnderTheInteractionLockTheHandStillWorksAndTheSceneHearsNothing) {
  ui::EventInteractionLock(true);
  TapItem("passage_pantry");
  PlaySeconds(3);
  EXPECT_EQ(tessel::gSceneName, "workshop");
  EXPECT_THAT(clicks, IsEmpty());
  TapSlot(1);
  EXPECT_EQ(ui::gInventory.itemUsable(), "pliers");
  TapItem("trousers");
  EXPECT_THAT(uses, ElementsAre(SceneUse{"pliers", "trousers"}, SceneUse{"pliers", "background"}));
}

TEST_F(ClickDispatchTest, WhilePausedNoClickGetsThrough) {
  tessel::PauseGame(true);
  TapSlot(1);
  TapItem("passage_pantry");
  tessel::PauseGame(false);
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(clicks, IsEmpty());
  PlaySeconds(3);
  EXPECT_EQ(tessel::gSceneName, "workshop");
}

}  // namespace
}  // namespace stage
