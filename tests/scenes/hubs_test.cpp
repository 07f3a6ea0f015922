// The two hubs, played on stand-in pictures: which view the pass flags choose and where it leads, the
// curtains as each hub leaves, the skip-all button, and the outside show's camera, which must never show
// past the edges of its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/text_field.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_windows.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::the_ring {
std::unique_ptr<stage::Scene> Make();
}
namespace scenes::outsideshow {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// The outside picture's size, as its source draws it.
constexpr float kOutsideWidth = 2048, kOutsideHeight = 896;

// A chapter that a hub leads to: only a name and an empty picture.
class Chapter final : public Scene {
 public:
  explicit Chapter(const std::string& name) : Scene({.name = name}) { CutScene(*this, false); }
  std::unique_ptr<engine::DisplayObject> Create() override {
    return tessel::Window({.name = tessel::gSceneName + "_items"});
  }
};

// The items that the ring's views animate, each view in its own group and folder.
const std::vector<std::vector<std::string>> kRingItems = {
    {"ring_1_background", "ring_1_foreground", "ring_1_hall_ab"},
    {"ring_2_background", "ring_2_back_chairs", "ring_2_parapet", "ring_2_front_chairs", "ring_2_darkness",
     "ring_2_ray_1", "ring_2_ray_2", "ring_2_ray_3", "ring_2_ray_4"},
    {"ring_3_background", "ring_3_foreground", "ring_3_darkness"},
    {"ring_4_background", "ring_4_middleground", "ring_4_foreground"}};

class HubsTest : public testing::StageTest {
 protected:
  HubsTest() {
    for (std::size_t view = 0; view < kRingItems.size(); ++view) {
      const std::string group = "ring_" + std::to_string(view + 1);
      std::string layout = "<layout><items>";
      for (const std::string& item : kRingItems[view]) {
        // The darkness starts part-transparent, as its layout says.
        const bool dark = item.ends_with("darkness");
        layout += "<item name=\"" + item + "\" x=\"0\" y=\"0\"" + (dark ? " opacity=\"80\"" : "") + "/>";
        WritePicture("scenes/the_ring/" + group + "/" + item, 64, 48);
      }
      files.AddResource("scenes/the_ring/" + group + ".xml", layout + "</items></layout>");
    }
    files.AddResource("scenes/outsideshow/main.xml",
                      "<layout><items><item name=\"background\" x=\"0\" y=\"0\"/>"
                      "<item name=\"background_2\" x=\"200\" y=\"180\"/>"
                      "<item name=\"background_1\" x=\"1200\" y=\"340\"/>"
                      "<item name=\"foreground_2\" x=\"0\" y=\"300\"/>"
                      "<item name=\"foreground_1\" x=\"1540\" y=\"430\"/></items></layout>");
    WritePicture("scenes/outsideshow/main/background", static_cast<int>(kOutsideWidth),
                 static_cast<int>(kOutsideHeight));
    for (const char* layer : {"background_1", "background_2", "foreground_1", "foreground_2"})
      WritePicture(std::string("scenes/outsideshow/main/") + layer, 400, 300);
    tessel::gSDK::StringTable = {
        {"__language__", {"en"}}, {"task_story_skip", {"Skip"}}, {"task_story_next", {"Next"}}};
    for (int view = 1; view <= 4; ++view) {
      tessel::gSDK::StringTable["the_ring_" + std::to_string(view)] = {"ring " + std::to_string(view)};
      tessel::gSDK::StringTable["outsideshow_" + std::to_string(view)] = {"outside " + std::to_string(view)};
    }
    for (const char* chapter : {"orchestra_pit", "under_seats", "strongmans_gym", "high_wire",
                                "fire_performer", "tamers_trailer", "animals_kitchen", "warehouse"})
      RegisterScene(chapter, [name = std::string(chapter)] { return std::make_unique<Chapter>(name); });
    RegisterScene("the_ring", &scenes::the_ring::Make);
    RegisterScene("outsideshow", &scenes::outsideshow::Make);
  }

  // A new game with these pass flags set, entering the hub.
  static void Enter(const char* hub, const std::vector<std::string>& flags) {
    state::gGameState = state::GameState{};
    for (const std::string& flag : flags) state::gGameState.Set(flag, true);
    map(hub);
  }

  static std::string Caption() {
    return static_cast<engine::Text*>(tessel::gSDK::GetObject("cutscene_text"))->text();
  }

  // Plays until the scene in force is another; its name, or "" if that takes longer than the time given.
  std::string PlayUntilLeft(double seconds) {
    const std::string hub = tessel::gSceneName;
    for (double t = 0; t < seconds && tessel::gSceneName == hub; t += 0.05) PlayFrames(1);
    return tessel::gSceneName == hub ? std::string() : tessel::gSceneName;
  }
};

struct ViewCase {
  const char* hub;
  std::vector<std::string> flags;
  int view;
  const char* chapter;
};

TEST_F(HubsTest, TheLastTrueFlagOfTheListChoosesTheViewAndItsChapter) {
  const std::vector<ViewCase> cases = {
      // The ring, as the story sets its flags: 1, 4, 3, 2.
      {"the_ring", {}, 1, "orchestra_pit"},
      {"the_ring", {"CeilPass"}, 1, "orchestra_pit"},
      {"the_ring", {"CeilPass", "OrchestraPitPass"}, 4, "high_wire"},
      {"the_ring", {"CeilPass", "OrchestraPitPass", "ClownPass"}, 3, "strongmans_gym"},
      {"the_ring", {"CeilPass", "OrchestraPitPass", "ClownPass", "AcrobatsPass"}, 2, "under_seats"},
      // Out of story order the list's order still decides.
      {"the_ring", {"CeilPass", "AcrobatsPass"}, 2, "under_seats"},
      {"the_ring", {"OrchestraPitPass", "ClownPass"}, 3, "strongmans_gym"},
      // The outside show: 1 before any flag, then 2, 3, 4.
      {"outsideshow", {}, 1, "fire_performer"},
      {"outsideshow", {"FirePerformerPass"}, 2, "tamers_trailer"},
      {"outsideshow", {"FirePerformerPass", "TamerPass"}, 3, "animals_kitchen"},
      {"outsideshow", {"FirePerformerPass", "TamerPass", "AnimalKitchenPass"}, 4, "warehouse"},
      {"outsideshow", {"AnimalKitchenPass", "FirePerformerPass"}, 4, "warehouse"},
      {"outsideshow", {"TamerPass"}, 3, "animals_kitchen"},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(std::string(c.hub) + " view " + std::to_string(c.view));
    Enter(c.hub, c.flags);
    PlayFrames(2);
    const std::string hub(c.hub);
    EXPECT_EQ(Caption(), (hub == "the_ring" ? "ring " : "outside ") + std::to_string(c.view));
    if (hub == "the_ring") {
      // Only the chosen view's group is built.
      for (std::size_t view = 0; view < kRingItems.size(); ++view) {
        const bool chosen = static_cast<int>(view) + 1 == c.view;
        EXPECT_EQ(tessel::gSDK::GetObject(kRingItems[view].front()) != nullptr, chosen)
            << kRingItems[view].front();
      }
    }
    // The shot plays to its end, the outro covers it, and the chapter comes in.
    EXPECT_EQ(PlayUntilLeft(25), c.chapter);
    // The flags are read, never written.
    for (const char* flag : {"CeilPass", "OrchestraPitPass", "ClownPass", "AcrobatsPass", "FirePerformerPass",
                             "TamerPass", "AnimalKitchenPass"})
      EXPECT_EQ(state::gGameState.Get<bool>(flag), std::ranges::count(c.flags, flag) == 1) << flag;
  }
}

TEST_F(HubsTest, TheOutsideShowLeavesTheCurtainsOpenOnlyOnItsWayToTheWarehouse) {
  struct Case {
    const char* hub;
    std::vector<std::string> flags;
    bool curtainsClose;
  };
  for (const Case& c :
       std::vector<Case>{{"the_ring", {"CeilPass", "OrchestraPitPass"}, true},
                         {"outsideshow", {"FirePerformerPass", "TamerPass"}, true},
                         {"outsideshow", {"FirePerformerPass", "TamerPass", "AnimalKitchenPass"}, false}}) {
    SCOPED_TRACE(c.hub + std::to_string(c.flags.size()));
    Enter(c.hub, c.flags);
    PlaySeconds(3);  // the intro has opened the curtains
    ASSERT_FALSE(state::gSceneShutters);
    Tap(768, 40);  // the skip-all button
    PlayFrames(1);
    EXPECT_EQ(state::gSceneShutters, c.curtainsClose);
    EXPECT_FALSE(PlayUntilLeft(3).empty());
  }
}

TEST_F(HubsTest, SkipAllStartsTheOutroAtOnceAndTheChapterComesInWhenItHasCovered) {
  Enter("the_ring", {"CeilPass", "OrchestraPitPass"});
  PlaySeconds(3);
  Tap(768, 40);
  // Nothing is left to switch by: the hub changes the scene itself once the 1.4 s fade is up.
  EXPECT_TRUE(state::gNextScene.empty());
  PlaySeconds(1.2);
  EXPECT_EQ(tessel::gSceneName, "the_ring");
  EXPECT_EQ(PlayUntilLeft(0.5), "high_wire");
}

TEST_F(HubsTest, TheRingsFirstViewGrowsTheHallAndFadesItBetweenFiveAndSevenAndAHalfSeconds) {
  Enter("the_ring", {"CeilPass"});
  PlaySeconds(4.8);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_1_hall_ab"), 1);
  PlaySeconds(1.4);
  EXPECT_GT(tessel::GetAlpha("ring_1_hall_ab"), 0.1f);
  EXPECT_LT(tessel::GetAlpha("ring_1_hall_ab"), 0.9f);
  PlaySeconds(1.5);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_1_hall_ab"), 0);
  // The zooms run linearly over the whole 15 s: at half time halfway to their scales.
  EXPECT_NEAR(tessel::GetScale("ring_1_hall_ab").x, 1 + 0.7 * 7.7 / 15, 0.02);
  EXPECT_NEAR(tessel::GetScale("ring_1_foreground").y, 1 + 0.2 * 7.7 / 15, 0.02);
}

TEST_F(HubsTest, TheRingsRaysComeOneEveryTwoSecondsAsTheDarkThins) {
  Enter("the_ring", {"CeilPass", "OrchestraPitPass", "ClownPass", "AcrobatsPass"});
  PlayFrames(1);
  EXPECT_NEAR(tessel::GetAlpha("ring_2_darkness"), 0.8f, 0.01f);  // from its layout alpha
  PlaySeconds(3);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_2_ray_1"), 1);
  EXPECT_GT(tessel::GetAlpha("ring_2_ray_2"), 0.2f);
  EXPECT_LT(tessel::GetAlpha("ring_2_ray_2"), 0.8f);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_2_ray_3"), 0);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_2_ray_4"), 0);
  PlaySeconds(5.5);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_2_ray_4"), 1);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ring_2_darkness"), 0);
}

TEST_F(HubsTest, TheOutsideCameraStaysOnThePictureThroughEveryViewAndEndsWhereItsChapterIs) {
  struct Case {
    std::vector<std::string> flags;
    float endX, endY, endScale;
  };
  const std::vector<Case> cases = {
      {{}, 0, -128, 1},
      {{"FirePerformerPass"}, -1024, -128, 1},
      {{"FirePerformerPass", "TamerPass"}, -512 - 220, -128 - 200, 1.35f},
      {{"FirePerformerPass", "TamerPass", "AnimalKitchenPass"}, -260, -100, 1.35f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.size() + 1);
    Enter("outsideshow", c.flags);
    engine::Point at{}, last{};
    float scale = 1;
    // Every frame the screen shows only the picture: the camera's corners never come inside the screen.
    for (int frame = 0; frame < 600 && tessel::gSceneName == "outsideshow"; ++frame) {
      PlayFrames(1);
      if (tessel::gSceneName != "outsideshow") break;
      at = tessel::GetPosition("camera");
      scale = tessel::GetScale("camera").x;
      ASSERT_LE(at.x, 0.01f) << frame;
      ASSERT_LE(at.y, 0.01f) << frame;
      ASSERT_GE(at.x + kOutsideWidth * scale, 1024 - 0.01f) << frame;
      ASSERT_GE(at.y + kOutsideHeight * scale, 768 - 0.01f) << frame;
      last = at;
    }
    EXPECT_NEAR(last.x, c.endX, 1);
    EXPECT_NEAR(last.y, c.endY, 1);
    EXPECT_NEAR(scale, c.endScale, 0.01);
  }
}

TEST_F(HubsTest, TheOutsideLayersGrowOnlyOnceThePanHasArrived) {
  Enter("outsideshow", {"FirePerformerPass"});  // view 2: 11 s of pan, then the right half's layers
  PlaySeconds(10.5);
  EXPECT_FLOAT_EQ(tessel::GetScale("foreground_1").x, 1);
  EXPECT_FLOAT_EQ(tessel::GetScale("background_2").x, 1);
  PlaySeconds(6);
  EXPECT_GT(tessel::GetScale("foreground_1").x, 1.1f);
  EXPECT_GT(tessel::GetScale("foreground_1").x, tessel::GetScale("foreground_1").y);
  EXPECT_GT(tessel::GetScale("background_1").x, 1.05f);
  EXPECT_FLOAT_EQ(tessel::GetScale("background_2").x, 1);
}

}  // namespace
}  // namespace stage
