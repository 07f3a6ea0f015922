// The magic machine's rules, the clearing of the studio page by page, and on stand-in pictures the whole
// scene: an obstacle taken while the camera settles still counts, the rings answer their pins in both
// modes, and the stop grants what it should.

#include "scenes/illusionists_studio_ab/magic_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_zoom_windows.h"
#include "scenes/illusionists_studio_ab/obstacle_tasks.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/random_source.h"
#include "tessel/display/item_ops.h"

namespace scenes::illusionists_studio_ab {
// Checks the machine's rules and the obstacle count as plain objects first, then plays the whole
// scene through a fixture. The plain tests pass in their own draws, angles and turning rings, so
// they need no pictures and no clock. The scene tests fix the random draw before Start, because
// the targets depend on it, and then go through the pages, the obstacles and the pins in story
// order. Steps are recognised by their task label, and the outcome by ring angles, visible items
// and achievements.
std::unique_ptr<stage::Scene> Make();

namespace {

using Turns = std::vector<MagicMachine::Turn>;
// Value-initialised, so all four are false: no ring is turning.
constexpr std::array<bool, 4> kStill{};

TEST(MagicMachineTest, APinTurnsItsRingAndInExpertModeTheNextOneBack) {
  // Press only reports the turns to make, as pairs of ring and degrees; it takes the pin's index,
  // expert mode, and which rings are turning now.
  EXPECT_EQ(MagicMachine::Press(0, false, kStill), (Turns{{0, 30}}));
  EXPECT_EQ(MagicMachine::Press(3, false, kStill), (Turns{{3, 30}}));
  EXPECT_EQ(MagicMachine::Press(0, true, kStill), (Turns{{0, 30}, {1, -30}}));
  EXPECT_EQ(MagicMachine::Press(2, true, kStill), (Turns{{2, 30}, {3, -30}}));
  EXPECT_EQ(MagicMachine::Press(3, true, kStill), (Turns{{3, 30}})) << "the last ring has no link";
  // A turning ring keeps its turn; its partner is judged by itself.
  EXPECT_EQ(MagicMachine::Press(1, true, {false, true, false, false}), (Turns{{2, -30}}));
  // The mirror case: ring 2 is turning, so the link is dropped while the pressed ring still turns.
  EXPECT_EQ(MagicMachine::Press(1, true, {false, false, true, false}), (Turns{{1, 30}}));
  // PinIndex gives -1 for a name that is no pin, and Press answers that with no turns, so one can
  // feed the other unchecked.
  EXPECT_TRUE(MagicMachine::Press(-1, true, kStill).empty());
  EXPECT_EQ(MagicMachine::PinIndex("pin_3"), 2);
  EXPECT_EQ(MagicMachine::PinIndex("orbit_3"), -1);
}

TEST(MagicMachineTest, AnglesCountAsThereWithinFiveDegreesAcrossTheWrap) {
  MagicMachine machine;
  machine.Start([](int, int hi) { return hi; });  // every target a full turn
  EXPECT_EQ(machine.targets(), (std::array<float, 4>{360, 360, 360, 360}));
  EXPECT_TRUE(machine.Solved({0, 0, 0, 0})) << "rings at rest already stand at a full turn";
  // 355.5 is 4.5 short of a full turn and 720 is two whole turns, so both count as there.
  EXPECT_TRUE(machine.Solved({4.9f, -4.9f, 355.5f, 720}));
  // The limit is exclusive: exactly five degrees off is not there.
  EXPECT_FALSE(machine.Solved({5, 0, 0, 0}));
  // The result is the signed shorter way from the first angle to the second: 350 to 10 is 20
  // forward through the wrap, not 340 back.
  EXPECT_FLOAT_EQ(MagicMachine::Difference(350, 10), 20);
  EXPECT_FLOAT_EQ(MagicMachine::Difference(10, 350), -20);
  EXPECT_FLOAT_EQ(MagicMachine::Difference(-170, 170), -20);
}

TEST(MagicMachineTest, EveryTargetIsReachedInExpertModeTakingTheRingsInOrder) {
  for (int seed = 1; seed <= 12; ++seed) {
    MagicMachine machine;
    int draw = 0;
    machine.Start([&](int lo, int hi) { return lo + (seed * 5 + draw++ * 7) % (hi - lo + 1); });
    std::array<float, 4> angles{};
    // Going upwards matters. A press moves its own ring and the next one only, so a ring once set
    // is not disturbed by those after it, and the last has no link at all.
    for (int ring = 0; ring < 4; ++ring) {
      for (int press = 0; press < MagicMachine::kPositions &&
                          std::abs(MagicMachine::Difference(machine.targets()[ring], angles[ring])) >= 5;
           ++press)
        for (const MagicMachine::Turn& turn : MagicMachine::Press(ring, true, kStill))
          angles[static_cast<std::size_t>(turn.ring)] += turn.degrees;
    }
    EXPECT_TRUE(machine.Solved(angles)) << "seed " << seed;
  }
}

TEST(ObstacleTasksTest, CountsEachObstacleOnceAndKnowsWhatIsLeft) {
  ObstacleTasks obstacles;
  EXPECT_TRUE(obstacles.IsLeft("obstacle_8"));
  EXPECT_FALSE(obstacles.IsLeft("obstacle_8_taken"));
  EXPECT_FALSE(obstacles.IsLeft("pin_1"));
  obstacles.Take("obstacle_3");
  obstacles.Take("obstacle_3");
  // The taken picture's name is no obstacle, so it must not raise the count.
  obstacles.Take("obstacle_3_taken");
  EXPECT_EQ(obstacles.taken(), 1);
  EXPECT_FALSE(obstacles.IsLeft("obstacle_3"));
  EXPECT_EQ(obstacles.Left().size(), 7u);
}

}  // namespace
}  // namespace scenes::illusionists_studio_ab

namespace stage {
namespace {

using scenes::illusionists_studio_ab::MagicMachine;
using scenes::illusionists_studio_ab::ObstacleTasks;

// Holds the random source in place for the length of a test and offers steps that combine clicks
// with the waiting they need.
class IllusionistsStudioAbTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string layout = "<layout><items>";
    std::vector<std::string> items = {"background",     "darkness",      "table_right", "machine_1",
                                      "machine_2",      "machine_3",     "machine_4",   "photo",
                                      "machine_puzzle", "machine_solved"};
    for (const std::string& obstacle : ObstacleTasks::Names()) {
      items.push_back(obstacle);
      items.push_back(ObstacleTasks::TakenImage(obstacle));
    }
    for (const std::string& item : items) {
      layout += "<item name=\"" + item + "\" x=\"300\" y=\"200\"/>";
      WritePicture("scenes/illusionists_studio_ab/main/" + item, 40, 40);
    }
    files.AddResource("scenes/illusionists_studio_ab/layout.xml", layout + "</items></layout>");
    WriteGroup("machine_solved", {"solved_orbit_1", "solved_orbit_2", "solved_orbit_3", "solved_orbit_4"});
    WriteGroup("machine_puzzle",
               {"orbit_1", "orbit_2", "orbit_3", "orbit_4", "pin_1", "pin_2", "pin_3", "pin_4"});
    for (const char* sound : {"magic_machine_work", "magic_machine_stop", "obstacle_fade", "ring_turn"})
      WriteSound(std::string("sfx/illusionists_studio_ab/") + sound);
    WriteSound("sfx/mysterious");
    WritePicture("interface/photos/photo_dialog", 400, 300);
    WritePicture("interface/photos/photo_7", 300, 200);
    saved = tessel::GetRandomSource();
    // next_draw is read when a draw is made, not here, so a test can still change it before Start.
    // min keeps the draw from exceeding the bound asked for.
    tessel::SetRandomSource({.integer = [this](int m) { return std::min(m, next_draw); }});
    RegisterScene("illusionists_studio_ab", &scenes::illusionists_studio_ab::Make);
  }
  // The source outlives the test, while the lambda holds a pointer to this fixture, so it must be
  // put back.
  void TearDown() override { tessel::SetRandomSource(saved); }

  void WriteGroup(const std::string& group, const std::vector<std::string>& items) {
    std::string xml = "<layout><items>";
    for (const std::string& item : items) {
      xml += "<item name=\"" + item + "\" x=\"500\" y=\"400\"/>";
      WritePicture("scenes/illusionists_studio_ab/" + group + "/" + item, 30, 30);
    }
    files.AddResource("scenes/illusionists_studio_ab/" + group + ".xml", xml + "</items></layout>");
  }

  void Start(state::GameMode mode) {
    // The mode goes in before the scene is entered, so the scene starts with it.
    state::gGameState.Set("GameMode", static_cast<int>(mode));
    map("illusionists_studio_ab");
    PlaySeconds(1.5);
  }

  // Past a story text once it is shown, then long enough for the camera to settle into the next step.
  void ReadPage() {
    PlaySeconds(0.5);
    CurrentScene()->OnMouseClick("background");
    PlaySeconds(1.5);
  }

  // Each page is followed by one obstacle, eight times over. No page follows the last one, so a
  // short wait is enough before the machine's step.
  void ClearStudio() {
    for (const std::string& obstacle : ObstacleTasks::Names()) {
      ReadPage();
      ASSERT_EQ(gSceneTasker.GetTaskLabel(), "remove_obstacles");
      CurrentScene()->OnMouseClick(obstacle);
    }
    PlaySeconds(0.5);
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "stop_machine");
  }

  // Pins count from 0 here. The wait after each press matters because a ring that is still turning
  // ignores its pin.
  void Press(int pin, int times) {
    for (int i = 0; i < times; ++i) {
      CurrentScene()->OnMouseClick(MagicMachine::kPins[static_cast<std::size_t>(pin)]);
      PlaySeconds(0.6);
    }
  }

  int next_draw = 12;  // every target a full turn unless a test says otherwise
  tessel::RandomSource saved;
};

TEST_F(IllusionistsStudioAbTest, AnObstacleTakenBetweenPagesCountsAndTheLastPageStillEnds) {
  // One step of 30 degrees. With the default full turn the rings would already stand at their
  // targets.
  next_draw = 1;
  Start(state::GameMode::REGULAR);
  // The first obstacle goes while the camera settles after the first page, before its step has begun.
  CurrentScene()->OnMouseClick("background");
  CurrentScene()->OnMouseClick("obstacle_1");
  PlaySeconds(1.5);
  // Starts at 2, as obstacle_1 is already gone; the seven taken here make up the eight.
  for (int page = 2; page <= ObstacleTasks::kCount; ++page) {
    ReadPage();
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "remove_obstacles") << "page " << page;
    CurrentScene()->OnMouseClick("obstacle_" + std::to_string(page));
  }
  PlaySeconds(0.5);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "stop_machine") << "the eighth page found its clutter";
  EXPECT_TRUE(tessel::GetVisible("obstacle_8_taken"));
}

TEST_F(IllusionistsStudioAbTest, TheCloseUpsOpenOnlyOnceTheMachineRuns) {
  next_draw = 1;
  Start(state::GameMode::REGULAR);
  ReadPage();
  EXPECT_TRUE(ui::gWindowManager.IsWindowUndetected("machine_puzzle"));
  EXPECT_TRUE(ui::gWindowManager.IsWindowUndetected("machine_solved"));
  // The first page was read above, so each pass takes the obstacle first and then reads the next
  // page, with none after the eighth.
  for (int page = 1; page <= 8; ++page) {
    CurrentScene()->OnMouseClick("obstacle_" + std::to_string(page));
    PlaySeconds(0.5);
    if (page < 8) ReadPage();
  }
  ASSERT_EQ(gSceneTasker.GetTaskLabel(), "stop_machine");
  EXPECT_FALSE(ui::gWindowManager.IsWindowUndetected("machine_puzzle"));
  EXPECT_FALSE(ui::gWindowManager.IsWindowUndetected("machine_solved"));
}

TEST_F(IllusionistsStudioAbTest, ExpertRingsMoveTogetherAndASolvedMachineGrantsBothAchievements) {
  next_draw = 3;  // every target three steps on: 90 degrees
  Start(state::GameMode::EXPERT);
  ClearStudio();
  // Taken before the first press, while the pins are out, to compare with their place after the
  // stop.
  const engine::Point pin1 = TopLeft("pin_1");
  Press(0, 1);
  EXPECT_FLOAT_EQ(tessel::GetAngle("orbit_1"), 30);
  EXPECT_FLOAT_EQ(tessel::GetAngle("orbit_2"), -30);
  // Ring by ring in order, each also making up the steps back that the one before gave it; the last ring is
  // carried by the links to -270, which is its mark.
  Press(0, 2);
  // The first ring is at 90 after three presses and has left the second at -90; six presses bring
  // that to 90 and the third to -180. Nothing is solved yet, as the third needs nine presses,
  // which also carry the last ring to -270, the same place as 90.
  Press(1, 6);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "stop_machine");
  Press(2, 9);
  PlaySeconds(1.5);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "click_to_continue") << "the outro follows the pins' return";
  EXPECT_FLOAT_EQ(TopLeft("pin_1").y, pin1.y - MagicMachine::kShift) << "the pin is back in the machine";
  CurrentScene()->OnMouseClick("background");
  PlaySeconds(6);
  EXPECT_TRUE(state::gAchievements.IsComplete("mechanic"));
  EXPECT_TRUE(state::gAchievements.IsComplete("puzzle"));
  EXPECT_FALSE(tessel::GetVisible("darkness"));
}

TEST_F(IllusionistsStudioAbTest, ASkipSwingsTheRingsHomeAndBarsBothAchievements) {
  next_draw = 5;
  Start(state::GameMode::EXPERT);
  ClearStudio();
  // Moves the first two rings to 30 and -30, so the skip has to bring rings home from different
  // places.
  Press(0, 1);
  const std::function<void()> skip = ui::gHint.Action();
  ASSERT_TRUE(skip);
  skip();
  PlaySeconds(1);
  // Five steps of 30 degrees make 150, expected of every ring wherever it stood.
  for (std::string_view ring : MagicMachine::kOrbits) EXPECT_NEAR(tessel::GetAngle(ring), 150, 0.01) << ring;
  EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
  PlaySeconds(1.5);
  CurrentScene()->OnMouseClick("background");
  PlaySeconds(6);
  // Expert mode was on and the machine did stop, so the skip is what withholds them.
  EXPECT_FALSE(state::gAchievements.IsComplete("mechanic"));
  EXPECT_FALSE(state::gAchievements.IsComplete("puzzle"));
}

}  // namespace
}  // namespace stage
