// The jugglers' dark room on stand-in pictures: the dark lifts ball by ball, a ball takes one charge, the
// charger's blink is only a pointer to it, and the lamp comes on in order: bulb first, then the switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "modes/game_quest.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"

namespace scenes::jugglers_room {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

std::string Ball(int n) {
  return "glow_ball_" + std::to_string(n);
}
std::string Glow(int n) {
  return Ball(n) + "_glow";
}

class JugglersRoomTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    int x = 0;
    auto add = [&](const std::string& item, int width = 30, int height = 30) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"300\"/>";
      WritePicture("scenes/jugglers_room/main/" + item, width, height);
      x += 34;
    };
    add("background", 64, 48);
    for (const char* item : {"cigar_1", "cigar_4", "charger", "light_bulb", "bulb_broken", "bulb", "switch"})
      add(item);
    for (int n = 1; n <= 8; ++n) add(Ball(n));
    add("darkness", 64, 48);
    for (int n = 1; n <= 8; ++n) add(Glow(n));
    add("charger_blink");
    add("light");
    files.AddResource("scenes/jugglers_room/layout.xml", room + "</items></layout>");
    WriteSound("music/light_circus_3");
    for (const char* sound : {"charge", "light_bulb", "switch"})
      WriteSound(std::string("sfx/jugglers_room/") + sound);
    auto& strings = tessel::gSDK::StringTable;
    strings["jugglers_room_intro"] = {"Dark."};
    strings["jugglers_room_outro"] = {"Light!"};
    strings["prompt_find_charger"] = {"Find it."};
    strings["prompt_use_charger"] = {"Use it."};
    // Every strike is recorded where it lands: the hints are told apart by their place.
    tessel::gSDK::SetPresetLoader([this](std::string_view) -> std::optional<tessel::ParticlePreset> {
      return tessel::ParticlePreset{.Attach = [this](std::string_view, const tessel::StrikeParams& params) {
        strikes.push_back(params.x);
      }};
    });
    RegisterScene("jugglers_room", &scenes::jugglers_room::Make);
    map("jugglers_room");
    PlaySeconds(1.5);  // the intro pause; the story text is up
  }

  // A click on the item through the whole dispatch, as the root window makes it.
  static bool Click(std::string_view item) {
    tessel::gGameWindow.OnClick = std::string(item);
    return CurrentScene()->OnSceneMouseClick();
  }

  void ReadTheIntro() {
    Click("background");
    PlayFrames(4);
    ASSERT_EQ(CurrentTaskName(), "charge_balls");
  }

  void TakeTheCharger() {
    ASSERT_TRUE(Click("charger"));
    PlaySeconds(1);
    ASSERT_TRUE(modes::gQuest.IsItemPicked("charger"));
    ui::gInventory.SetUsable("charger");
  }

  // Asked for since the sounds were last released (the stepped clock leaves the channels busy).
  static bool Heard(std::string_view sound) {
    return tessel::gAudioSystem.tracks.contains("audio/sfx/jugglers_room/" + std::string(sound));
  }

  static std::string Prompt() { return tessel::GetProperty("prompting_message", "text").AsString(); }

  static float Darkness() { return tessel::GetAlpha("darkness"); }

  // The item that the hint button marks now; every item of the room is 30 px wide, 34 px apart.
  std::string Hinted(std::initializer_list<std::string> candidates) {
    strikes.clear();
    ui::gHint.Action()();
    if (strikes.empty()) return {};
    const float x = strikes.front() - hintShift;
    for (const std::string& item : candidates)
      if (std::abs(TopLeft(item).x - x) < 1) return item;
    return "elsewhere";
  }

  std::vector<float> strikes;
  float hintShift = 0;  // from an item's left edge to where its hint strikes
};

// In the dark every glow and the charger's blink pulse on their own, between nothing and half strength.
TEST_F(JugglersRoomTest, AtTheStartTheDarkStandsAtFourFifthsAndEveryGlowPulsesOnItsOwn) {
  EXPECT_FLOAT_EQ(Darkness(), 0.8f);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("light"), 0);
  EXPECT_FALSE(tessel::GetVisible("bulb"));
  float low[9], high[9];
  for (int n = 1; n <= 8; ++n) low[n] = 1, high[n] = 0;
  float blinkLow = 1, blinkHigh = 0;
  bool apart = false;
  for (int frame = 0; frame < 80; ++frame) {
    PlayFrames(1);
    for (int n = 1; n <= 8; ++n) {
      const float alpha = tessel::GetAlpha(Glow(n));
      low[n] = std::min(low[n], alpha), high[n] = std::max(high[n], alpha);
      if (std::abs(alpha - tessel::GetAlpha(Glow(1))) > 0.05f) apart = true;
    }
    blinkLow = std::min(blinkLow, tessel::GetAlpha("charger_blink"));
    blinkHigh = std::max(blinkHigh, tessel::GetAlpha("charger_blink"));
  }
  for (int n = 1; n <= 8; ++n) {
    EXPECT_GE(low[n], 0) << n;
    EXPECT_LT(low[n], 0.05f) << n;
    EXPECT_LE(high[n], 0.5f + 1e-4f) << n;
    EXPECT_GT(high[n], 0.45f) << n;
  }
  EXPECT_TRUE(apart) << "the glows pulse in step";
  EXPECT_LT(blinkLow, 0.05f);
  EXPECT_GT(blinkHigh, 0.45f);
}

// A ball without the charger in hand only makes Vera think aloud; the prompt says whether to find or use it.
TEST_F(JugglersRoomTest, ABallClickedWithNothingInHandPromptsAndChangesNothing) {
  ReadTheIntro();
  EXPECT_FALSE(Click(Ball(3)));
  EXPECT_TRUE(ui::gPrompting.animate);
  EXPECT_EQ(Prompt(), "Find it.");
  PlaySeconds(5);
  EXPECT_FALSE(Click("charger_blink"));
  TakeTheCharger();
  ui::gInventory.DropItem();
  PlaySeconds(8);  // the first prompt has risen again
  EXPECT_FALSE(Click(Ball(3)));
  EXPECT_EQ(Prompt(), "Use it.");
  EXPECT_FLOAT_EQ(Darkness(), 0.8f);
}

// The blink is a pointer only: clicked, it fades away for good, and the charger itself is still to take.
TEST_F(JugglersRoomTest, TheClickedBlinkStopsPulsingForGoodAndLeavesTheChargerInTheRoom) {
  ReadTheIntro();
  Click("charger_blink");
  PlaySeconds(0.6);
  EXPECT_FALSE(tessel::GetVisible("charger_blink"));
  for (int frame = 0; frame < 40; ++frame) {
    PlayFrames(1);
    ASSERT_FLOAT_EQ(tessel::GetAlpha("charger_blink"), 0) << frame;
  }
  EXPECT_FALSE(modes::gQuest.IsItemPicked("charger"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("charger"), 0);
  TakeTheCharger();
  EXPECT_NE(ui::gInventory.GetItemIndex("charger"), 0);
}

// Each first charge lowers the dark by a twentieth and sounds; a second charge of the same ball does
// nothing. After the eighth the dark stands at two fifths and the charger lies back, no longer to be taken.
TEST_F(JugglersRoomTest, TheDarkLiftsOnceForEachBallAndTheSpentChargerGoesBack) {
  ReadTheIntro();
  TakeTheCharger();
  Scene& scene = *CurrentScene();
  EXPECT_FALSE(scene.OnUse("charger", "switch"));
  EXPECT_FALSE(scene.OnUse("charger", "bulb_broken"));
  EXPECT_TRUE(scene.OnUse("charger", Ball(5)));
  EXPECT_TRUE(Heard("charge"));
  PlaySeconds(1.1);
  EXPECT_NEAR(Darkness(), 0.75f, 1e-4);
  EXPECT_NEAR(tessel::GetAlpha(Glow(5)), 1, 1e-4);
  PlaySeconds(3);
  EXPECT_NEAR(tessel::GetAlpha(Glow(5)), 1, 1e-4) << "a charged glow keeps its light";

  tessel::gAudioSystem.ReleaseTracks();
  EXPECT_TRUE(scene.OnUse("charger", Ball(5)));
  EXPECT_FALSE(Heard("charge"));
  PlaySeconds(0.6);
  EXPECT_NEAR(Darkness(), 0.75f, 1e-4);

  // Two charges in quick succession: the second fade starts where the first has got to.
  EXPECT_TRUE(scene.OnUse("charger", Ball(1)));
  PlayFrames(2);
  EXPECT_TRUE(scene.OnUse("charger", Ball(2)));
  PlaySeconds(0.6);
  EXPECT_NEAR(Darkness(), 0.65f, 1e-4);

  for (int n : {3, 4, 6, 7}) EXPECT_TRUE(scene.OnUse("charger", Ball(n)));
  PlayFrames(2);
  EXPECT_EQ(CurrentTaskName(), "charge_balls") << "seven of eight";
  EXPECT_TRUE(scene.OnUse("charger", Ball(8)));
  PlaySeconds(1.1);
  EXPECT_NEAR(Darkness(), 0.4f, 1e-4);
  EXPECT_EQ(CurrentTaskName(), "screw_in_bulb");
  EXPECT_EQ(ui::gInventory.GetItemIndex("charger"), 0);
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_TRUE(tessel::GetVisible("charger"));
  EXPECT_NEAR(tessel::GetAlpha("charger"), 1, 1e-4);
  EXPECT_FALSE(modes::gQuest.IsEventItem("charger"));
  EXPECT_FALSE(Click("charger"));
}

// The bulb can be taken only once the balls shine, the switch does nothing before the bulb is in, and
// thrown then, it clears the dark and lights the lamp.
TEST_F(JugglersRoomTest, TheLampComesOnOnlyInOrderBulbThenSwitch) {
  ReadTheIntro();
  EXPECT_FALSE(Click("light_bulb"));
  EXPECT_FALSE(modes::gQuest.IsItemPicked("light_bulb"));
  EXPECT_FALSE(Click("switch"));
  TakeTheCharger();
  for (int n = 1; n <= 8; ++n) CurrentScene()->OnUse("charger", Ball(n));
  PlaySeconds(1.1);
  ASSERT_EQ(CurrentTaskName(), "screw_in_bulb");

  EXPECT_FALSE(Click("switch"));
  EXPECT_FALSE(Heard("switch"));
  ASSERT_TRUE(Click("light_bulb"));
  PlaySeconds(1);
  ASSERT_TRUE(modes::gQuest.IsItemPicked("light_bulb"));
  EXPECT_FALSE(Click("switch"));
  PlaySeconds(0.5);
  EXPECT_EQ(CurrentTaskName(), "screw_in_bulb");
  EXPECT_NEAR(Darkness(), 0.4f, 1e-4);

  ui::gInventory.SetUsable("light_bulb");
  EXPECT_FALSE(CurrentScene()->OnUse("light_bulb", Ball(1)));
  EXPECT_TRUE(CurrentScene()->OnUse("light_bulb", "bulb_broken"));
  EXPECT_TRUE(Heard("light_bulb"));
  EXPECT_FALSE(tessel::GetVisible("bulb_broken"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("light_bulb"), 0);
  PlaySeconds(0.6);
  EXPECT_TRUE(tessel::GetVisible("bulb"));
  ASSERT_EQ(CurrentTaskName(), "turn_light");
  EXPECT_NEAR(Darkness(), 0.4f, 1e-4);

  EXPECT_TRUE(Click("switch"));
  EXPECT_TRUE(Heard("switch"));
  PlaySeconds(0.6);
  EXPECT_NEAR(Darkness(), 0, 1e-4);
  EXPECT_NEAR(tessel::GetAlpha("light"), 1, 1e-4);
  EXPECT_EQ(CurrentTaskName(), "click_to_continue");
}

// The first hint points at the charger until it is taken, then only ever at a ball still dark; the
// second at the bulb, the broken one in the lamp, then the switch.
TEST_F(JugglersRoomTest, EachHintPointsAtWhatIsStillToDo) {
  ReadTheIntro();
  ui::gHint.Action()();
  ASSERT_FALSE(strikes.empty());
  hintShift = strikes.front() - TopLeft("charger").x;
  EXPECT_EQ(Hinted({"charger"}), "charger");
  TakeTheCharger();
  for (int n = 1; n <= 7; ++n) CurrentScene()->OnUse("charger", Ball(n));
  PlaySeconds(1.1);
  for (int repeat = 0; repeat < 6; ++repeat) EXPECT_EQ(Hinted({Glow(8), Glow(1), Glow(4)}), Glow(8));
  CurrentScene()->OnUse("charger", Ball(8));
  PlaySeconds(1.1);
  ASSERT_EQ(CurrentTaskName(), "screw_in_bulb");
  const std::initializer_list<std::string> lamp = {"light_bulb", "bulb_broken", "switch"};
  EXPECT_EQ(Hinted(lamp), "light_bulb");
  ASSERT_TRUE(Click("light_bulb"));
  PlaySeconds(1);
  EXPECT_EQ(Hinted(lamp), "bulb_broken");
  ui::gInventory.SetUsable("light_bulb");
  CurrentScene()->OnUse("light_bulb", "bulb_broken");
  PlaySeconds(0.6);
  ASSERT_EQ(CurrentTaskName(), "turn_light");
  EXPECT_EQ(Hinted(lamp), "switch");
}

}  // namespace
}  // namespace stage
