/*
 * Runs InitInterface, PostInterface and the frames between them against a built panel, and checks
 * which module state each one resets, stores or leaves alone. The tests first put the global
 * modules into a used state, then make the call and read the same globals back.
 * state::gCustomInterface picks the path: with it set, the panel's modules are neither reset nor
 * stepped. Inventory moves between the live ui::gInventory and the stored lists in
 * state::gGameState, so several tests check both sides.
 */
#include "stage/interface_lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_usable.h"
#include "interface/interface_wordlist.h"
#include "interface/story_text.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "modes/game_spoor.h"
#include "stage/cutscene.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "support/panel_fixture.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/transition.h"
#include "tessel/particles/particles.h"

namespace stage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The panel's tree in the scene container, with an open passage's glow beside it; the inventory joined to
// the game data.
class InterfaceLifecycleTest : public ui::testing::PanelTest {
 protected:
  InterfaceLifecycleTest() { ui::InstallInventoryHooks(); }
  ~InterfaceLifecycleTest() override {
    // These globals outlive the fixture object that gtest makes for each test, so an open passage,
    // a pending click or a task left here would carry over into the next test.
    state::Hooks() = {};
    modes::gPassage = modes::Passage{};
    modes::gSpoor = modes::Spoor{};
    modes::ISpyGame.Init();
    modes::gPSpy.Init();
    modes::gMSpy.Init();
    gCutscene.Init();
    gSceneTasker.Init();
  }

  // A passage "passage_gate" with its glow, open.
  void OpenGate() {
    // The glow's name is the passage's with "hint_" in front. Only the passage's own name is
    // passed to Add, so the two must keep matching for the glow to pulse.
    for (const char* item : {"passage_gate", "hint_passage_gate"}) {
      WritePicture(item);
      AddToScene(tessel::GameItem({.name = item, .graphics = item}));
    }
    modes::gPassage.Add("passage_gate", {.open = true});
    modes::gPassage.Setup();
  }
};

TEST_F(InterfaceLifecycleTest, ASceneWithThePanelStartsWithEveryModuleResetAndItsWorldsInventory) {
  BuildPanel();
  OpenGate();
  ui::EventListenLock(true);
  ui::ClickListenLock(true);
  ui::EventInteractionLock(true);  // left by a conversation when the scene was changed
  ui::ShowStoryText("hint");
  tessel::SetLabel("item_counter_3", "2/4");
  tessel::SetLabel("wordlist_item_2", "Key");
  tessel::TGameWindow.multitouchEnable(false);
  // The two worlds hold different items, so finding exactly key and lamp later shows that the
  // light list was loaded and mask was not mixed in.
  state::gGameState.Set(state::kLightInventory, std::vector<std::string>{"key", "lamp"});
  state::gGameState.Set(state::kDarkInventory, std::vector<std::string>{"mask"});
  // What the modes of the scene left behind.
  modes::ISpyGame.available = modes::gMSpy.available = modes::gPSpy.enable = true;
  gCutscene.Next();  // a click that the film has not taken yet

  // Must be gone after InitInterface: loading replaces the live items instead of adding to them.
  ui::gInventory.AddItem("left_behind");
  ui::gUsable.Set("tool_icon");
  InitInterface();
  EXPECT_FALSE(ui::gEventListenLock || ui::gClickListenLock || ui::gEventInteractionLock);
  EXPECT_FALSE(modes::ISpyGame.available || modes::gMSpy.available || modes::gPSpy.enable);
  EXPECT_FALSE(modes::gPassage.IsOpen("passage_gate"));
  EXPECT_FALSE(gCutscene.checknext());
  EXPECT_TRUE(tessel::TGameWindow.multitouchListening());
  EXPECT_FALSE(Item("story_text").visible);
  EXPECT_EQ(Label("item_counter_3"), "");
  EXPECT_EQ(Label("wordlist_item_2"), "");
  EXPECT_FALSE(Item("item_selection").visible);
  EXPECT_TRUE(tessel::GetProperty("itemlist_item_4", "hoverMouse").AsBool());
  EXPECT_TRUE(ui::gHint.IsAvailable());
  EXPECT_EQ(Label("billet_hint_label"), "Hint");
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("key", "lamp"));
  EXPECT_EQ(ui::gUsable.Get(), "");

  // The word list, down as built, slides up out of the way.
  EXPECT_TRUE(ui::gShowInventory);
  // The flag already reads false while the panel is still sliding; it tells where the list is
  // heading, not where it is.
  EXPECT_FALSE(ui::gWordListMover.showed);
  // The extra 0.05 s carries the clock past the end of the slide, since the resting position is
  // compared exactly.
  StepSeconds(0.8 + 0.05);
  EXPECT_EQ(Item("inventory_wordlist").y, -114);
}

TEST_F(InterfaceLifecycleTest,
       ASceneWithItsOwnInterfaceOnlyReleasesTheLocksAndResetsTheCursorAndTheCutScene) {
  state::gCustomInterface = true;
  ui::ClickListenLock(true);
  gCutscene.Next();  // a click that the film has not taken yet
  state::gGameState.Set(state::kLightInventory, std::vector<std::string>{"key"});
  InitInterface();  // a cut scene: there is no panel
  EXPECT_FALSE(gCutscene.checknext());
  EXPECT_FALSE(ui::gClickListenLock);
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  // No panel has been built yet, so an empty log shows that nothing was reported about its absent
  // items.
  EXPECT_THAT(log.lines(), IsEmpty());

  BuildPanel();  // the menu: the panel is there and stays hidden
  state::gCustomInterface = true;
  InitInterface();
  EXPECT_FALSE(Item("ingame_interface").visible);
  // Visibility is kept per item: the text's own flag stays true under a hidden parent, which shows
  // that the story text was not reset here.
  EXPECT_TRUE(Item("story_text").visible);
}

TEST_F(InterfaceLifecycleTest, EveryFrameAdvancesTheEnginesAndOnlyScenesWithThePanelStepTheirModules) {
  BuildPanel();
  OpenGate();
  // Starting from 0, any glow seen later must come from the passage's own step.
  tessel::SetAlpha("hint_passage_gate", 0);
  tessel::gTransition.to("joy_icon", {.time = 100, .alpha = 0});
  StepSeconds(0.5);
  const float glow = tessel::GetAlpha("hint_passage_gate");
  EXPECT_GT(glow, 0) << "an open passage's glow pulses";
  EXPECT_FLOAT_EQ(Item("joy_icon").alpha, 0);

  state::gCustomInterface = true;
  tessel::gTransition.to("joy_icon", {.time = 100, .alpha = 1});
  Step(50);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("hint_passage_gate"), glow);
  // Halfway through a 100 ms change from 0 to 1, so transitions still advance while the glow above
  // stands still.
  EXPECT_FLOAT_EQ(Item("joy_icon").alpha, 0.5f);
}

TEST_F(InterfaceLifecycleTest,
       TheSceneEndStoresTheInventoryAndThePawPrintsClearsTheTasksAndReleasesTheEffects) {
  BuildPanel();
  ui::gInventory.AddItem("key");
  ui::gUsable.Set("tool_icon");
  modes::gSpoor.SetCount(7);
  gSceneTasker.AddTasks({{.name = "wait"}});
  gSceneTasker.Setup();
  const std::string id = tessel::gSDK::StrikeGFX("sparkle", {.window = "joy_icon"});
  ASSERT_TRUE(tessel::gSDK::IsGFXExists(id));

  PostInterface();
  EXPECT_THAT(gSceneTasker.TaskList(), IsEmpty());
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "");
  EXPECT_EQ(ui::gUsable.Get(), "");
  // Storing has to come before clearing; the other way round, an empty list would be saved in
  // place of key.
  EXPECT_THAT(state::gGameState.Get<std::vector<std::string>>(state::kLightInventory), ElementsAre("key"));
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  EXPECT_EQ(state::gGameState.Get<int>("SpoorCount"), 7);
  EXPECT_FALSE(tessel::gSDK::IsGFXExists(id));
  strikes.clear();
  tessel::gSDK::StrikeGFX("sparkle", {});
  EXPECT_EQ(strikes.size(), 1u);  // loaded afresh
  // The number is 1 although a sparkle was struck earlier in this test, so numbering has started
  // again and an id kept from before PostInterface may name another effect.
  EXPECT_EQ(strikes[0].id, "sparkle1");
}

// With the custom interface set, InitInterface does not load the stored items, so the live
// inventory is empty when PostInterface writes it back: the light list goes from key to nothing,
// while the dark list is not written.
TEST_F(InterfaceLifecycleTest, PassingThroughACutSceneEmptiesOnlyItsWorldsStoredInventory) {
  state::gGameState.Set(state::kLightInventory, std::vector<std::string>{"key"});
  state::gGameState.Set(state::kDarkInventory, std::vector<std::string>{"mask"});
  state::gCustomInterface = true;
  InitInterface();
  PostInterface();
  EXPECT_THAT(state::gGameState.Get<std::vector<std::string>>(state::kLightInventory), IsEmpty());
  EXPECT_THAT(state::gGameState.Get<std::vector<std::string>>(state::kDarkInventory), ElementsAre("mask"));
}

}  // namespace
}  // namespace stage
