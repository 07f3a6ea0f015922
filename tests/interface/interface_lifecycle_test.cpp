/*
 * Checks what happens to the panel when a scene starts, during a frame and when the scene ends.
 * The fixture fills the interface hooks with closures that write to a journal, so the calls to
 * other modules and their order can be compared as a list. InitInterface resets the panel and
 * loads the inventory of the scene's world from the game state, Step advances the frame, and
 * PostInterface stores the inventory and cleans up. gCustomInterface cuts the start and the frame
 * down to the few steps that need no panel.
 */
#include "interface/interface_lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_hooks.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_usable.h"
#include "interface/interface_wordlist.h"
#include "interface/story_text.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "support/panel_fixture.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/transition.h"
#include "tessel/particles/particles.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every step of the layers above installed, each writing its name into the journal; the inventory joined
// to the game data.
class InterfaceLifecycleTest : public testing::PanelTest {
 protected:
  InterfaceLifecycleTest() {
    InterfaceHooks& hooks = Hooks();
    // The closure keeps the fixture's address and the bare pointer to the name. It may run only
    // while the fixture lives, and the name has to be a string literal or something else that
    // lasts as long.
    const auto note = [this](const char* name) { return [this, name] { journal.push_back(name); }; };
    hooks.initCutscene = note("cutscene");
    hooks.initGravity = note("gravity");
    hooks.initISpy = note("ispy");
    hooks.initPSpy = note("pspy");
    hooks.initMSpy = note("mspy");
    hooks.initQuest = note("quest");
    hooks.initPassage = note("passage");
    hooks.initObstacle = note("obstacle");
    hooks.initSwitcher = note("switcher");
    hooks.initSpoor = note("spoor");
    hooks.initInteraction = note("interaction");
    // Writes the same word as initPassage, so a journal that held both a start and a frame could
    // not tell them apart.
    hooks.updatePassage = note("passage");
    // Records the time step too, which shows the unit: a frame of 50 milliseconds arrives as 0.05
    // and is written as "obstacle 0.050000".
    hooks.updateObstacle = [this](double seconds) {
      journal.push_back("obstacle " + std::to_string(seconds));
    };
    // A fixed number that the scene-end test finds again in the game state.
    hooks.pawPrintCount = [] { return 7; };
    hooks.clearTasks = note("tasks");
    // Without this the stored lists and gInventory would not be connected, and the tests of
    // loading and storing would have nothing to see.
    InstallInventoryHooks();
  }
  // The state hooks are global and outlive the fixture, so they are emptied here to keep later
  // tests from using this one's.
  ~InterfaceLifecycleTest() override { state::Hooks() = {}; }

  std::vector<std::string> journal;
};

TEST_F(InterfaceLifecycleTest, ASceneWithThePanelStartsWithEveryModuleResetInOrderAndItsWorldsInventory) {
  BuildPanel();
  // From here on the test leaves traces of a previous scene, each of which InitInterface has to
  // clear: locks, a story text, labels and a disabled pinch.
  EventListenLock(true);
  ClickListenLock(true);
  EventInteractionLock(true);  // left by a conversation when the scene was changed
  ShowStoryText("hint");
  tessel::SetLabel("item_counter_3", "2/4");
  tessel::SetLabel("wordlist_item_2", "Key");
  tessel::TGameWindow.multitouchEnable(false);
  // Both worlds have a stored list. The panel was built for the light world, so only "key" and
  // "lamp" may come back, and "mask" must stay out.
  state::gGameState.Set(state::kLightInventory, std::vector<std::string>{"key", "lamp"});
  state::gGameState.Set(state::kDarkInventory, std::vector<std::string>{"mask"});

  // An item already in the inventory must be replaced by the stored list, not kept in front of it.
  gInventory.AddItem("left_behind");
  gUsable.Set("tool_icon");
  InitInterface();
  // The order is part of the check: a module that starts earlier or later than listed fails the
  // test.
  EXPECT_THAT(journal, ElementsAre("cutscene", "gravity", "ispy", "pspy", "mspy", "quest", "passage",
                                   "obstacle", "switcher", "spoor", "interaction"));
  EXPECT_FALSE(gEventListenLock || gClickListenLock || gEventInteractionLock);
  EXPECT_TRUE(tessel::TGameWindow.multitouchListening());
  EXPECT_FALSE(Item("story_text").visible);
  EXPECT_EQ(Label("item_counter_3"), "");
  EXPECT_EQ(Label("wordlist_item_2"), "");
  EXPECT_FALSE(Item("item_selection").visible);
  EXPECT_TRUE(tessel::GetProperty("itemlist_item_4", "hoverMouse").AsBool());
  EXPECT_TRUE(gHint.IsAvailable());
  EXPECT_EQ(Label("billet_hint_label"), "Hint");
  EXPECT_THAT(gInventory.items(), ElementsAre("key", "lamp"));
  EXPECT_EQ(gUsable.Get(), "");

  // The word list, down as built, slides up out of the way.
  EXPECT_TRUE(gShowInventory);
  // The flag changes as soon as the slide starts, while the list itself needs 0.8 seconds to get
  // from 0 to -114. The additional 0.05 makes sure that the movement has ended.
  EXPECT_FALSE(gWordListMover.showed);
  StepSeconds(0.8 + 0.05);
  EXPECT_EQ(Item("inventory_wordlist").y, -114);
}

TEST_F(InterfaceLifecycleTest,
       ASceneWithItsOwnInterfaceOnlyReleasesTheLocksAndResetsTheCursorAndTheCutScene) {
  state::gCustomInterface = true;
  ClickListenLock(true);
  state::gGameState.Set(state::kLightInventory, std::vector<std::string>{"key"});
  InitInterface();  // a cut scene: there is no panel
  // None of the other modules is started, the stored "key" is not loaded, and the empty log shows
  // that no absent panel item was asked for.
  EXPECT_THAT(journal, ElementsAre("cutscene"));
  EXPECT_FALSE(gClickListenLock);
  EXPECT_THAT(gInventory.items(), IsEmpty());
  EXPECT_THAT(log.lines(), IsEmpty());

  BuildPanel();  // the menu: the panel is there and stays hidden
  // Set again after the build, so that the result does not depend on what building the panel does
  // to the flag.
  state::gCustomInterface = true;
  InitInterface();
  EXPECT_FALSE(Item("ingame_interface").visible);
  // The text keeps its own visible flag although the panel around it is hidden: the step that
  // hides it in a normal start was not run.
  EXPECT_TRUE(Item("story_text").visible);
}

TEST_F(InterfaceLifecycleTest, EveryFrameAdvancesTheEnginesAndOnlyScenesWithThePanelStepTheirModules) {
  BuildPanel();
  // A fade of 100 milliseconds makes the frames measurable: after one step of 50 alpha is 0.5,
  // after the second it is 0. The second step runs with a custom interface, so transitions go on
  // there while the modules stand still.
  tessel::gTransition.to("joy_icon", {.time = 100, .alpha = 0});
  Step(50);
  EXPECT_THAT(journal, ElementsAre("passage", "obstacle 0.050000"));
  EXPECT_FLOAT_EQ(Item("joy_icon").alpha, 0.5f);

  journal.clear();
  state::gCustomInterface = true;
  Step(50);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FLOAT_EQ(Item("joy_icon").alpha, 0);
}

TEST_F(InterfaceLifecycleTest,
       TheSceneEndStoresTheInventoryAndThePawPrintsClearsTheTasksAndReleasesTheEffects) {
  BuildPanel();
  gInventory.AddItem("key");
  gUsable.Set("tool_icon");
  // The effect is attached to a panel item and its id kept, to show below that the scene end
  // removes it.
  const std::string id = tessel::gSDK::StrikeGFX("sparkle", {.window = "joy_icon"});
  ASSERT_TRUE(tessel::gSDK::IsGFXExists(id));

  PostInterface();
  EXPECT_THAT(journal, ElementsAre("tasks"));
  EXPECT_EQ(gUsable.Get(), "");
  // The list has to be stored before it is emptied; this check and the next hold only in that
  // order.
  EXPECT_THAT(state::gGameState.Get<std::vector<std::string>>(state::kLightInventory), ElementsAre("key"));
  EXPECT_THAT(gInventory.items(), IsEmpty());
  EXPECT_EQ(state::gGameState.Get<int>("SpoorCount"), 7);
  EXPECT_FALSE(tessel::gSDK::IsGFXExists(id));
  strikes.clear();
  tessel::gSDK::StrikeGFX("sparkle", {});
  EXPECT_EQ(strikes.size(), 1u);  // loaded afresh
  // The number in the id is 1 although this test has struck a "sparkle" before: the count begins
  // again after the scene end.
  EXPECT_EQ(strikes[0].id, "sparkle1");
}

TEST_F(InterfaceLifecycleTest, PassingThroughACutSceneEmptiesOnlyItsWorldsStoredInventory) {
  state::gGameState.Set(state::kLightInventory, std::vector<std::string>{"key"});
  state::gGameState.Set(state::kDarkInventory, std::vector<std::string>{"mask"});
  state::gCustomInterface = true;
  // With a custom interface the stored list is not loaded, so the inventory stays empty.
  // PostInterface then writes this empty list over the light world's "key", while the dark world's
  // list is not touched.
  InitInterface();
  PostInterface();
  EXPECT_THAT(state::gGameState.Get<std::vector<std::string>>(state::kLightInventory), IsEmpty());
  EXPECT_THAT(state::gGameState.Get<std::vector<std::string>>(state::kDarkInventory), ElementsAre("mask"));
}

}  // namespace
}  // namespace ui
