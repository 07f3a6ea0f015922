#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_hooks.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_usable.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "interface/inventory_panel.h"
#include "modes/game_i_spy.h"
#include "modes/game_p_spy.h"
#include "stage/interface_hooks.h"
#include "stage/scene.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "support/workshop_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> events;

// The fixture scene with the panel: its items through the layout loader with its close-up hidden, a task step
// that notes the clicks it is given, and handlers that note what reaches them and use nothing.
class Hall final : public Scene {
 public:
  Hall() : Scene({.name = "hall"}) { GameScene(*this); }

  std::unique_ptr<engine::DisplayObject> Create() override {
    BeginSceneItems();
    AddSceneItems(tessel::gScriptPath + "layout.xml");
    AddSceneGroup(tessel::gScriptPath, "box", box_);
    return EndSceneItems();
  }

  void InitScene() override {
    tessel::EnableItems(box_, false);
    gSceneTasker.Init();
    gSceneTasker.AddTasks({{.name = "wait", .onClick = [](std::string_view item) {
                              events.push_back("task " + std::string(item));
                              return true;
                            }}});
    gSceneTasker.Setup();
  }

  void ProcessScene() override { gSceneTasker.Process(); }

  bool OnMouseClick(std::string_view item) override {
    events.push_back("click " + std::string(item));
    return false;
  }
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    events.push_back("use " + std::string(used) + (target ? " on " + std::string(*target) : ""));
    return true;
  }

 private:
  std::vector<std::string> box_;
};

void SetInterfaceBack() {
  ui::gInventory = ui::Inventory{};
  ui::gShowInventory = true;
  ui::gWindowManager = ui::WindowManager{};
  ui::gHint = ui::Hint{};
  ui::gUsefulItem = ui::UsefulItem{};
  ui::gPhotos = ui::Photos{};
  ui::gUsable = ui::Usable{};
  ui::Hooks() = {};
}

// The hall entered as start-up arranges it: the interface starts and ends with the scene, and the intro's
// cover has gone. Points are in content pixels, over the panel's pictures as the fixture writes them.
class ClickDispatchTest : public testing::StageTest {
 protected:
  ClickDispatchTest() {
    events.clear();
    SetInterfaceBack();
    InstallInterfaceHooks();
    RegisterScene("hall", [] { return std::make_unique<Hall>(); });
    map("hall");
    PlaySeconds(2);
  }
  ~ClickDispatchTest() override { SetInterfaceBack(); }

  static void TapSlot(int slot) { Tap(442 + 74.f * static_cast<float>(slot - 1), 30); }
  static void TapClock() { Tap(110, 205); }
  static void TapStrip() { Tap(371, 10); }  // "inventory_background"
  static void TapRing() { Tap(295, 4); }    // "character_ring"
};

TEST_F(ClickDispatchTest, ASlotTakesTheItemInHandAndAClickInTheSceneUsesIt) {
  ui::gInventory.AddItem("key");
  TapSlot(1);
  EXPECT_EQ(ui::gInventory.itemUsable(), "key");
  EXPECT_THAT(events, IsEmpty());

  // The use stops the touch: neither the scene's click handler nor the background beneath hear of it.
  TapClock();
  EXPECT_THAT(events, ElementsAre("use key on clock"));

  // The strip's background drops the item; a click then reaches the scene again.
  events.clear();
  TapStrip();
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(events, IsEmpty());
  TapClock();
  EXPECT_THAT(events, ElementsAre("click clock", "click background"));

  // A second click on a slot puts the held item back.
  TapSlot(1);
  TapSlot(1);
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("key"));
}

TEST_F(ClickDispatchTest, AToolableItemGoesIntoTheToolSlotAndAnEmptySlotTakesItBack) {
  ui::gInventory.AddItem("key", true);
  TapSlot(1);
  EXPECT_EQ(ui::gInventory.toolItem(), "key");
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(events, ElementsAre("use key"));

  // With nothing in hand an empty slot returns the tool, and the scene hears that it was taken off.
  events.clear();
  TapSlot(3);
  EXPECT_EQ(ui::gInventory.toolItem(), "");
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("key"));
  EXPECT_THAT(events, ElementsAre("use "));

  // The ring equips a held toolable item.
  events.clear();
  TapSlot(1);
  EXPECT_EQ(ui::gInventory.toolItem(), "key");
  TapSlot(1);  // taken off again
  ASSERT_EQ(ui::gInventory.toolItem(), "");
  ui::gInventory.SetItemToolable("key", false);
  TapSlot(1);
  ui::gInventory.SetItemToolable("key", true);
  events.clear();
  TapRing();
  EXPECT_EQ(ui::gInventory.toolItem(), "key");
  EXPECT_THAT(events, ElementsAre("use key"));
}

TEST_F(ClickDispatchTest, ASlotUnderTheWordListTakesNothingAndLeavesTheToolInPlace) {
  ui::gInventory.AddItem("key", true);
  TapSlot(1);
  ASSERT_EQ(ui::gInventory.toolItem(), "key");
  events.clear();
  ui::gShowInventory = false;  // the word list lies over the strip
  TapSlot(2);
  EXPECT_EQ(ui::gInventory.toolItem(), "key");
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ClickDispatchTest, ThePauseSwallowsClicksAndTheLocksRouteThemToTheTask) {
  ui::gInventory.AddItem("key");
  tessel::PauseGame(true);
  TapSlot(1);
  TapClock();
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(events, IsEmpty());
  tessel::PauseGame(false);

  // Under the click lock the task has the click first, from the prompt catcher on.
  ui::ClickListenLock(true);
  TapSlot(1);
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(events, ElementsAre("task itemlist_item_1"));
  ui::ClickListenLock(false);

  // Under the interaction lock the inventory and the held item still work; the scene's clicks go to the
  // task instead of the scene.
  events.clear();
  ui::EventInteractionLock(true);
  TapClock();
  EXPECT_THAT(events, ElementsAre("task clock"));
  events.clear();
  TapSlot(1);
  TapClock();
  EXPECT_THAT(events, ElementsAre("use key on clock"));
}

TEST_F(ClickDispatchTest, WithAZoomWindowOpenThePanelsBackgroundsNeitherCloseItNorReachTheScene) {
  ui::gWindowManager.AddWindow("clock", {"box_base", "box_key"});
  ui::gWindowManager.Setup();
  TapClock();
  ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "clock");
  events.clear();
  TapStrip();
  Tap(80, 10);  // "tasklist_background", beneath its rim
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "clock");
  EXPECT_THAT(events, IsEmpty());
}

// The hint's use during a search, kept in the game data: a use costs the achievements of the illusionist's
// studio (its word-list search) and of the fountain's coins (its count search).
class HintUseTest : public modes::testing::WorkshopTest {
 protected:
  enum class Search { kWords, kCount };

  // Enters the workshop as the scene of that name, running a search of that kind.
  void EnterSearching(const std::string& scene, Search search) {
    Enter({.name = scene, .init = [search] {
             TaskList tasks;
             if (search == Search::kWords) {
               gTaskCreator::ISpy(tasks, [] {
                 modes::ISpyGame.Init();
                 modes::ISpyGame.AddItems({"pliers", "gloves"});
                 modes::ISpyGame.Setup(6, 2);
               });
             } else {
               gTaskCreator::PSpy(tasks, [] {
                 modes::gPSpy.Init();
                 modes::gPSpy.AddItemType("shard", 2);
                 modes::gPSpy.AddItems({"shard_1", "shard_2"});
                 modes::gPSpy.Setup();
               });
             }
             gSceneTasker.Init();
             gSceneTasker.AddTasks(std::move(tasks));
             gSceneTasker.Setup();
           }});
  }

  static std::vector<std::string> FlagsSet() {
    std::vector<std::string> set;
    for (const char* flag : {"ispy_hint_used", "illusionists_studio_hint_used", "coins_hint_used"}) {
      if (state::gGameState.Get<bool>(flag)) set.emplace_back(flag);
    }
    return set;
  }
};

TEST_F(HintUseTest, AHintUsedDuringASearchIsKeptForTheScenesThatAskForIt) {
  struct Case {
    const char* scene;
    Search search;
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {"illusionists_studio", Search::kWords, {"ispy_hint_used", "illusionists_studio_hint_used"}},
      {"workshop", Search::kWords, {"ispy_hint_used"}},
      {"coins_in_fountain", Search::kCount, {"coins_hint_used"}},
      {"workshop", Search::kCount, {}},
  };
  for (const Case& c : cases) {
    state::gGameState = state::GameState{};
    EnterSearching(c.scene, c.search);
    ASSERT_TRUE(ui::gHint.IsAvailable()) << c.scene;
    TapItem("hint_button");
    EXPECT_EQ(FlagsSet(), c.flags) << c.scene;
  }
}

TEST_F(HintUseTest, AClickWhileTheHintRechargesKeepsNothing) {
  EnterSearching("illusionists_studio", Search::kWords);
  TapItem("billet_hint");  // the plate counts as the button
  ASSERT_FALSE(ui::gHint.IsAvailable());
  state::gGameState = state::GameState{};
  TapItem("hint_button");
  EXPECT_TRUE(FlagsSet().empty());
}

}  // namespace
}  // namespace stage
