// The three cages on stand-in pictures: the right cage's knots and grating, the centre cage's two visits
// and its barbed wire, the left cage's dark hole and the match that lights it; and the moonlight that
// breathes over all three.

#include "scenes/common/cages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "state/game_state.h"
#include "state/state_hooks.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"

namespace scenes {
namespace cage_right {
// The three factories are declared by hand instead of through a header, so renaming one or moving
// it to another namespace shows up only at link time.
std::unique_ptr<stage::Scene> Make();
}
namespace cage_center {
std::unique_ptr<stage::Scene> Make();
}
namespace cage_left {
std::unique_ptr<stage::Scene> Make();
}

namespace {

TEST(CageLightsTest, EachLayerSwingsBetweenItsTwoAlphas) {
  // The numbers are speed, the two alphas and the starting phase. At time 0 the phase alone
  // counts: the middle is 0.5, half the span is 0.2, so the alpha is 0.5 + 0.2 * sin(1), about
  // 0.668.
  const cages::BreathingLight ray{"ray_3", 5 / cages::kTurn, 0.3, 0.7, 1};
  EXPECT_NEAR(cages::BreathingAlpha(ray, 0), 0.5 + 0.2 * std::sin(1.0), 1e-9);
  // A quarter turn later than the top of the swing's sine: the layer stands at its upper alpha.
  const cages::BreathingLight light{"light", 3.14 / cages::kTurn, 1, 0.7, 0};
  // Where the sine is 1 the layer stands at the second alpha listed, even if that is the smaller
  // one: 0.85 - 0.15 = 0.7.
  EXPECT_NEAR(cages::BreathingAlpha(light, (cages::kTurn / 4) / light.speed), 0.7, 1e-9);
  // The step of 0.37 s samples the swing at many uneven places; the 1e-9 leaves room for rounding
  // at the two ends.
  for (double t = 0; t < 20; t += 0.37) {
    EXPECT_GE(cages::BreathingAlpha(ray, t), 0.3 - 1e-9);
    EXPECT_LE(cages::BreathingAlpha(ray, t), 0.7 + 1e-9);
  }
}

}  // namespace
}  // namespace scenes

namespace stage {
namespace {

// Every item of a stand-in room is 30 px wide and 40 px apart, so a hint is told by where it strikes.
class CageTest : public testing::StageTest {
 protected:
  // The texts, sounds and hooks are set here because googletest builds the fixture before SetUp
  // and the test body, and both may enter a room.
  CageTest() {
    auto& strings = tessel::gSDK::StringTable;
    strings["prompt_need_tool"] = {"A tool."};
    strings["prompt_need_light"] = {"Light."};
    // Each particle preset asked for is answered with this one, which draws nothing and just notes
    // where a hint strikes. Hinted() reads those notes.
    tessel::gSDK::SetPresetLoader([this](std::string_view preset) -> std::optional<tessel::ParticlePreset> {
      // The name is copied because the Attach callback keeps it after this call, when the view may
      // no longer point at live text.
      const std::string name(preset);
      return tessel::ParticlePreset{
          .Attach = [this, name](std::string_view, const tessel::StrikeParams& params) {
            if (name.find("ispy_hint") != std::string::npos) strikes.push_back(params.x);
          }};
    });
    WriteSound("ambients/mystical_wind");
    WriteSound("music/dark_circus_6");
    // The inventory goes to the game data between scenes and comes back from it.
    ui::InstallInventoryHooks();
  }
  // The hooks are global, so they are emptied here or the next test would start with the
  // inventory's still installed.
  ~CageTest() override { state::Hooks() = {}; }

  // Places the items from left to right in list order, the third of a first call at x = 80. It has
  // to run before Enter(), which loads the layout written here.
  void WriteRoom(const std::string& scene, const std::vector<std::string>& items) {
    std::string room = "<layout><items>";
    for (const std::string& item : items) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x_) + "\" y=\"300\"/>";
      WritePicture("scenes/" + scene + "/main/" + item, 30, 30);
      x_ += 40;
    }
    files.AddResource("scenes/" + scene + "/layout.xml", room + "</items></layout>");
  }

  // Brings a room to the start of play: the pause runs out, a click puts the story text away and
  // four frames let the steps move on. The derived fixtures' own Enter() hides this one, hence
  // their qualified calls.
  void Enter(const std::string& scene, SceneFactory make) {
    RegisterScene(scene, std::move(make));
    map(scene);
    PlaySeconds(1.5);  // the intro pause; the story text is up
    Click("background");
    PlayFrames(4);
  }

  // A click through the whole dispatch, as the root window makes it.
  static bool Click(std::string_view item) {
    // The dispatch takes no argument and reads the clicked item from the window, so the name must
    // be set first.
    tessel::gGameWindow.OnClick = std::string(item);
    return CurrentScene()->OnSceneMouseClick();
  }

  // Drops the result of OnUse. Tests that check whether an item is refused call OnUse themselves.
  static void Use(std::string_view item, std::string_view target) {
    ui::gInventory.SetUsable(item);
    CurrentScene()->OnUse(item, target);
  }

  // The prompt that a click raises, "" for none; an earlier prompt is put away first.
  std::string PromptOf(std::string_view item) {
    // Without these two lines an old prompt could pass for a new one, and an item still in hand
    // could turn the plain click into a use.
    ui::gPrompting.Init();
    ui::gInventory.DropItem();
    Click(item);
    return Raised();
  }

  // The text of the prompt that began to drop since the prompts were put away, "" for none.
  static std::string Raised() {
    // The flags are asked before the text, so words left over from an earlier prompt do not count
    // as raised.
    if (!ui::gPrompting.animate && !ui::gPrompting.showing) return {};
    return tessel::GetProperty("prompting_message", "text").AsString();
  }

  // The items that the hint button marks now.
  std::vector<std::string> Hinted(const std::vector<std::string>& candidates) {
    // Strikes pile up over the whole test, so those of earlier presses are dropped before the
    // button is pressed again.
    strikes.clear();
    ui::gHint.Action()();
    std::vector<std::string> hinted;
    for (float x : strikes)
      for (const std::string& item : candidates)
        if (std::abs(TopLeft(item).x + 15 + 8 - x) < 15) hinted.push_back(item);
    // A strike counts for an item when it lies within 15 px of the expected spot: the crowbar of
    // the right cage, at x = 400, is expected at 423. Neighbours are 40 px apart, so two windows
    // cannot overlap. Strikes that match no candidate vanish silently, so list the items to be
    // ruled out as well. The result keeps the order of the strikes.
    return hinted;
  }

  static bool InInventory(std::string_view item) { return ui::gInventory.GetItemIndex(item) != 0; }

  std::vector<float> strikes;

 private:
  // Carried over between calls of WriteRoom, so a second room would not reuse the places of the
  // first.
  int x_ = 0;
};

// --- the right-hand cage ---

class CageRightTest : public CageTest {
 protected:
  // Called by each test rather than from SetUp, because the return visit must set its game flag
  // before the room is built.
  void Enter() {
    WriteRoom("cage_right", {"background", "ray_2", "ray_3", "passage_cage_center",
                             "hint_passage_cage_center", "grating_fallen", "grating", "wire_knot_1",
                             "wire_knot_2", "wires", "crowbar", "photo", "bush_2", "light"});
    for (const char* sound : {"grate_scratch", "wire_scratch_1", "wire_scratch_2"})
      WriteSound(std::string("sfx/cage_right/") + sound);
    WritePicture("interface/photos/photo_dialog", 400, 300);
    WritePicture("interface/photos/photo_6", 300, 200);
    CageTest::Enter("cage_right", &scenes::cage_right::Make);
  }
};

TEST_F(CageRightTest, TheGratingLiftsOnlyOnceBothKnotsAreBrokenAndTheCrowbarStaysBehind) {
  Enter();
  ASSERT_EQ(CurrentTaskName(), "open_grating");
  EXPECT_FALSE(tessel::GetVisible("grating_fallen"));
  // The hint leads to the crowbar while it lies in the room and moves to the grating once it is in
  // the pocket.
  EXPECT_EQ(Hinted({"crowbar", "grating"}), std::vector<std::string>{"crowbar"});
  EXPECT_EQ(PromptOf("grating"), "A tool.");
  EXPECT_EQ(PromptOf("wire_knot_1"), "A tool.");

  ASSERT_TRUE(Click("crowbar"));
  PlaySeconds(1);
  ASSERT_TRUE(InInventory("crowbar"));
  EXPECT_EQ(Hinted({"crowbar", "grating"}), std::vector<std::string>{"grating"});
  // The second knot goes first, which shows that the knots need no fixed order.
  Use("crowbar", "wire_knot_2");
  PlaySeconds(1);
  EXPECT_FALSE(tessel::GetVisible("wire_knot_2"));
  // One knot still holds: the grating stays shut and says so.
  EXPECT_EQ(PromptOf("grating"), "A tool.");
  EXPECT_TRUE(tessel::GetVisible("grating"));
  // PromptOf put the crowbar out of hand but not out of the pocket; the next Use takes it in hand
  // again.
  EXPECT_TRUE(InInventory("crowbar"));

  Use("crowbar", "wire_knot_1");
  PlaySeconds(1);
  // Spent: out of the pocket, back by the wire where it lay, and not to be taken again.
  EXPECT_FALSE(InInventory("crowbar"));
  EXPECT_TRUE(ui::gInventory.itemUsable().empty());
  EXPECT_TRUE(tessel::GetVisible("crowbar"));
  EXPECT_EQ(tessel::GetAlpha("crowbar"), 1);
  Click("crowbar");
  PlaySeconds(1);
  EXPECT_FALSE(InInventory("crowbar"));

  // The same click that earned a remark before now lifts the grating, so PromptOf serves as the
  // click itself. The grating is gone at once, while the fallen one needs the next second to fade
  // in.
  EXPECT_EQ(PromptOf("grating"), "");
  EXPECT_FALSE(tessel::GetVisible("grating"));
  PlaySeconds(1);
  EXPECT_EQ(tessel::GetAlpha("grating_fallen"), 1);
  EXPECT_TRUE(Played("sfx/cage_right/grate_scratch"));
  PlayFrames(4);
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_cage_center"));
  // The flag belongs to going through the passage: lifting the grating does not set it, the click
  // on the passage does.
  EXPECT_FALSE(state::gGameState.Get<bool>("CageRightPass"));
  Click("passage_cage_center");
  EXPECT_TRUE(state::gGameState.Get<bool>("CageRightPass"));
}

TEST_F(CageRightTest, AnythingButTheCrowbarOnAKnotStaysInHand) {
  Enter();
  ui::gInventory.AddItem("nippers");
  ui::gInventory.SetUsable("nippers");
  EXPECT_FALSE(CurrentScene()->OnUse("nippers", "wire_knot_1"));
  EXPECT_EQ(ui::gInventory.itemUsable(), "nippers");
  EXPECT_TRUE(tessel::GetVisible("wire_knot_1"));
}

TEST_F(CageRightTest, ComingBackFindsTheGratingDownAndOnlyThePassage) {
  // Set before the room is built, since the scene decides on entering which things still stand.
  state::gGameState.Set("CageRightPass", true);
  Enter();
  EXPECT_FALSE(tessel::GetVisible("grating"));
  EXPECT_TRUE(tessel::GetVisible("grating_fallen"));
  for (const char* gone : {"wire_knot_1", "wire_knot_2", "crowbar"})
    EXPECT_FALSE(tessel::GetVisible(gone)) << gone;
  // The crowbar is not just hidden: the quest does not know it on a return visit, so it cannot be
  // picked up.
  EXPECT_EQ(modes::gQuest.Find("crowbar"), nullptr);
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_cage_center"));
}

// --- the centre cage ---

class CageCenterTest : public CageTest {
 protected:
  void Enter() {
    WriteRoom("cage_center",
              {"background", "passage_illusion_trap", "hint_passage_illusion_trap", "cutted_wire_1",
               "cutted_wire_2", "barbed_wire_1", "barbed_wire_1_selection", "barbed_wire_2",
               "barbed_wire_2_selection", "passage_cage_left", "hint_passage_cage_left", "passage_cage_right",
               "hint_passage_cage_right", "rays", "bush_2", "light"});
    for (const char* sound : {"wire_cut_1", "wire_cut_2"})
      WriteSound(std::string("sfx/cage_center/") + sound);
    CageTest::Enter("cage_center", &scenes::cage_center::Make);
  }
};

TEST_F(CageCenterTest, WithoutTheNippersTheWireOnlyEarnsARemarkAndTheWayLeadsLeft) {
  Enter();
  EXPECT_EQ(PromptOf("barbed_wire_1"), "A tool.");
  EXPECT_EQ(PromptOf("barbed_wire_2"), "A tool.");
  EXPECT_TRUE(tessel::GetVisible("barbed_wire_1"));
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_cage_left"));
  EXPECT_FALSE(modes::gPassage.IsOpen("passage_illusion_trap"));
  EXPECT_FALSE(modes::gPassage.IsOpen("passage_cage_right"));
}

TEST_F(CageCenterTest, WithTheNippersBothWiresAreCutAndTheTrapdoorOpens) {
  // The inventory hooks carry this list into the pocket on entering, so it has to be in the game
  // data before Enter().
  state::gGameState.Set(state::kDarkInventory, std::vector<std::string>{"matchbox", "nippers"});
  Enter();
  ASSERT_EQ(CurrentTaskName(), "cut_wire");
  EXPECT_EQ(Hinted({"barbed_wire_1", "barbed_wire_2"}),
            (std::vector<std::string>{"barbed_wire_1", "barbed_wire_2"}));

  // The hover frame shows only with the nippers in hand.
  CurrentScene()->OnMouseEnter("barbed_wire_1");
  EXPECT_FALSE(tessel::GetVisible("barbed_wire_1_selection"));
  ui::gInventory.SetUsable("matchbox");
  EXPECT_FALSE(CurrentScene()->OnUse("matchbox", "barbed_wire_1"));
  ui::gInventory.SetUsable("nippers");
  // The mouse enters again because the frame is decided at that moment; changing the item in hand
  // is not enough to show it here.
  CurrentScene()->OnMouseEnter("barbed_wire_1");
  EXPECT_TRUE(tessel::GetVisible("barbed_wire_1_selection"));

  Use("nippers", "barbed_wire_1");
  PlaySeconds(1);
  EXPECT_FALSE(tessel::GetVisible("barbed_wire_1"));
  EXPECT_FALSE(tessel::GetVisible("barbed_wire_1_selection"));
  EXPECT_EQ(tessel::GetAlpha("cutted_wire_1"), 1);
  EXPECT_TRUE(Played("sfx/cage_center/wire_cut_1"));
  EXPECT_TRUE(InInventory("nippers")) << "the nippers are kept for the second wire";
  EXPECT_EQ(Hinted({"barbed_wire_1", "barbed_wire_2"}), std::vector<std::string>{"barbed_wire_2"});
  EXPECT_FALSE(modes::gPassage.IsOpen("passage_illusion_trap"));

  Use("nippers", "barbed_wire_2");
  PlaySeconds(1);
  // The second cut empties the pocket of the matchbox too, although it was not used on the wire.
  EXPECT_FALSE(InInventory("nippers"));
  EXPECT_FALSE(InInventory("matchbox"));
  EXPECT_TRUE(ui::gInventory.itemUsable().empty());
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_illusion_trap"));
  EXPECT_FALSE(modes::gPassage.IsOpen("passage_cage_left"));
}

// --- the left-hand cage ---

class CageLeftTest : public CageTest {
 protected:
  void SetUp() override {
    WriteRoom("cage_left", {"background", "hole", "hole_selection", "matchbox", "passage_cage_center",
                            "hint_passage_cage_center", "light"});
    std::string hole = "<layout><items>";
    // The room's own seven items end at x = 270, so those of the hole start at 400 and a strike
    // there cannot be mistaken for one in the room.
    int x = 400;
    for (const char* item : {"hole_light", "nippers", "hole_darkness"}) {
      hole += "<item name=\"" + std::string(item) + "\" x=\"" + std::to_string(x) + "\" y=\"300\"/>";
      WritePicture(std::string("scenes/cage_left/hole/") + item, 30, 30);
      x += 40;
    }
    files.AddResource("scenes/cage_left/hole.xml", hole + "</items></layout>");
    for (const char* sound : {"match_strike_1", "match_strike_2"})
      WriteSound(std::string("sfx/cage_left/") + sound);
    CageTest::Enter("cage_left", &scenes::cage_left::Make);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on this
    // first step.
    ASSERT_EQ(CurrentTaskName(), "find_tool");
  }

  // Returns the remark that opening itself raises. Unlike PromptOf it leaves the item in hand
  // alone.
  std::string Open() {
    ui::gPrompting.Init();
    Click("hole");
    PlayFrames(1);
    return Raised();
  }

  void Close() {
    ui::gWindowManager.CloseActiveWindow();
    PlayFrames(2);
  }

  // A failed ASSERT leaves just this helper, not the calling test, which then goes on without the
  // matchbox.
  void TakeTheMatchbox() {
    ASSERT_TRUE(Click("matchbox"));
    PlaySeconds(1);
    ASSERT_TRUE(InInventory("matchbox"));
  }
};

TEST_F(CageLeftTest, OnlyTheFirstLookIntoTheHoleRemarksOnTheDarkAndTheNippersNeedAMatch) {
  EXPECT_EQ(Hinted({"hole", "matchbox"}), std::vector<std::string>{"hole"});
  EXPECT_EQ(Open(), "Light.");
  // Opening remarks on the dark the first time, but a click on the darkness earns the remark even
  // after that.
  EXPECT_EQ(PromptOf("hole_darkness"), "Light.");
  Click("nippers");
  PlaySeconds(1);
  EXPECT_FALSE(InInventory("nippers")) << "nothing can be taken in the dark";
  // The hint marks the nippers whenever the hole is open, lit or not.
  EXPECT_EQ(Hinted({"nippers", "hole", "matchbox"}), std::vector<std::string>{"nippers"});
  Close();
  // Once the hole has been looked into, the hint turns to the matchbox, and with that in the
  // pocket back to the hole.
  EXPECT_EQ(Hinted({"hole", "matchbox"}), std::vector<std::string>{"matchbox"});
  TakeTheMatchbox();
  EXPECT_EQ(Hinted({"hole", "matchbox"}), std::vector<std::string>{"hole"});
  EXPECT_EQ(Open(), "");

  Use("matchbox", "hole_darkness");
  PlaySeconds(1.2);
  EXPECT_EQ(tessel::GetAlpha("hole_darkness"), 0);
  EXPECT_EQ(tessel::GetAlpha("hole_light"), 1);
  EXPECT_TRUE(InInventory("matchbox")) << "the matchbox is never spent here";
  EXPECT_TRUE(ui::gInventory.itemUsable().empty());
  EXPECT_EQ(Hinted({"nippers", "hole", "matchbox"}), std::vector<std::string>{"nippers"});

  // Closing puts the match out: the next look needs another.
  Close();
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(tessel::GetAlpha("hole_darkness"), 1);
  Click("nippers");
  PlaySeconds(1);
  EXPECT_FALSE(InInventory("nippers"));
  Use("matchbox", "hole_darkness");
  PlaySeconds(1.2);
  ASSERT_TRUE(Click("nippers"));
  PlaySeconds(1);
  EXPECT_TRUE(InInventory("nippers"));
  EXPECT_TRUE(InInventory("matchbox"));
  PlayFrames(4);
  // With the nippers taken the way back to the centre cage opens.
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_cage_center"));
}

// A hole closed while the match is still flaring stays dark: the fades stop with the close.
TEST_F(CageLeftTest, ClosingTheHoleRightAfterTheMatchLeavesItDark) {
  TakeTheMatchbox();
  Open();
  Use("matchbox", "hole_darkness");
  // The other test waits 1.2 s for the match to light the hole, so 0.2 s closes it in the middle
  // of the fades.
  PlaySeconds(0.2);
  Close();
  // Long enough for a fade that had outlived the close to finish and show in the alphas below.
  PlaySeconds(2);
  EXPECT_EQ(tessel::GetAlpha("hole_darkness"), 1);
  EXPECT_EQ(tessel::GetAlpha("hole_light"), 0);
  Open();
  EXPECT_EQ(tessel::GetAlpha("hole_darkness"), 1);
  EXPECT_EQ(tessel::GetAlpha("hole_light"), 0);
  Click("nippers");
  PlaySeconds(1);
  EXPECT_FALSE(InInventory("nippers"));
}

}  // namespace
}  // namespace stage
