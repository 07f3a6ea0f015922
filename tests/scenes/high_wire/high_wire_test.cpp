// The high wire on stand-in pictures: the ropes that each mode plays with, a refused move, the achievement
// of a solve and the skip that leaves without it, and the puzzle's place on a small screen.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_prompting.h"
#include "interface/scene_frame.h"
#include "playthrough/rope_solver.h"
#include "scenes/high_wire/rope_ring.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/item_ops.h"

namespace scenes::high_wire {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

using scenes::high_wire::RopeRing;

// Builds the scene from small pictures and layouts written on the spot, and plays it up to the
// puzzle. The tests then click through the scene as a player would and read the ring back from
// what is on display, so they check the scene and its rope logic together.
class HighWireTest : public testing::StageTest {
 protected:
  // Up to the rope ring: the intro, the story text and the dizziness.
  void Enter(state::GameMode mode) {
    // The mode has to be set before the scene is entered, since the number of ropes dealt depends
    // on it.
    state::gGameState.Set("GameMode", static_cast<int>(mode));
    std::string main = "<layout><items>";
    for (const char* item : {"background", "ropes", "lights", "lights_blur", "trapezes"}) {
      main += Item(item, 0, 0);
      WritePicture(std::string("scenes/high_wire/main/") + item, 64, 48);
    }
    files.AddResource("scenes/high_wire/layout.xml", main + "</items></layout>");
    std::string group = "<layout><items>" + Item("circle", 272, 190);
    WritePicture("scenes/high_wire/ropewalking/circle", 480, 480);
    WritePicture("scenes/high_wire/ropewalking/hook", 12, 24);
    group += Item("hook", 760, 430);
    // Two hooks for each of up to twelve ropes; rope i has hook 2 * i as its second.
    for (int i = 1; i <= 24; ++i) group += Item("hook_alias_" + std::to_string(i), 760, 430);
    for (const char* prefix : {"empty_", ""}) {
      for (int k = 1; k <= 14; ++k) {
        // Spreads the 14 knots evenly on a circle of radius 230 about (490, 408), starting half a
        // step past 180 degrees. Knot 1 is at about 192.9 degrees, which gives (265, 356). Knots 1
        // to 7 thus get the smaller y values of the upper half and 8 to 14 the lower half.
        const double a = (180 + (k - 0.5) * 360 / 14) * std::numbers::pi / 180;
        const std::string name = prefix + playthrough::RopeKnotName(k);
        group +=
            Item(name, static_cast<int>(490 + 230 * std::cos(a)), static_cast<int>(408 + 230 * std::sin(a)));
        WritePicture("scenes/high_wire/ropewalking/" + name, 44, 44);
      }
    }
    files.AddResource("scenes/high_wire/ropewalking.xml", group + "</items></layout>");
    for (int n = 1; n <= 3; ++n) WriteSound("sfx/high_wire/rope_click_" + std::to_string(n));
    RegisterScene("high_wire", &scenes::high_wire::Make);
    map("high_wire");
    // The waits and the click follow the scene's own timing; the task check below catches it if
    // the puzzle has not been reached by then.
    PlaySeconds(1.5);
    CurrentScene()->OnMouseClick("background");
    PlaySeconds(9);
    ASSERT_EQ(Task(), "ropewalker");
    PlaySeconds(3.2);  // the ring fades in
  }

  static std::string Item(const std::string& name, int x, int y) {
    return "<item name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
  }

  // The name of the task under way. CurrentTask counts from 1, hence the index - 1; a number
  // outside the list gives an empty name.
  static std::string Task() {
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }

  // Reads the ring as the scene shows it now, as a copy that does not follow later moves. If it
  // cannot be read, the test is marked as failed and goes on with a ring without ropes.
  static RopeRing Ring() {
    const std::optional<RopeRing> ring = playthrough::ReadRopeRing();
    EXPECT_TRUE(ring);
    return ring.value_or(RopeRing({}));
  }
};

TEST_F(HighWireTest, RegularModePlaysTenRopesAndExpertModeTwelve) {
  for (const auto& [mode, ropes] : {std::pair{state::GameMode::REGULAR, 10}, {state::GameMode::EXPERT, 12}}) {
    SCOPED_TRACE(ropes);
    Enter(mode);
    const RopeRing ring = Ring();
    EXPECT_EQ(static_cast<int>(ring.ropes().size()), ropes);
    EXPECT_FALSE(ring.Solved());
    for (int i = 1; i <= 12; ++i) {
      // Checks both ways: ropes up to the mode's number exist, and in regular mode ropes 11 and 12
      // must not.
      EXPECT_EQ(tessel::IsItemExists("rope_alias_" + std::to_string(i)), i <= ropes) << "rope " << i;
      EXPECT_EQ(tessel::GetVisible("hook_alias_" + std::to_string(2 * i)), i <= ropes) << "rope " << i;
    }
    EXPECT_FALSE(tessel::GetVisible(playthrough::RopeKnotName(ring.EmptyKnot())));
  }
}

// A refused move shows its prompt and leaves the ring as it was; the clicks of a solution untangle it,
// and the achievement comes with the closing.
TEST_F(HighWireTest, ASolvedRingGrantsTheBalancerAndARefusedMoveChangesNothing) {
  Enter(state::GameMode::REGULAR);
  const RopeRing before = Ring();
  for (int k = 1; k <= before.Knots(); ++k) {
    // The click is tried on a copy first, which finds a knot the rules refuse without touching the
    // scene. One refused knot is enough, so the loop stops there.
    RopeRing trial = before;
    if (trial.Click(k).outcome != RopeRing::Outcome::kTooClose) continue;
    EXPECT_TRUE(CurrentScene()->OnMouseClick(playthrough::RopeKnotName(k)));
    PlayFrames(2);
    EXPECT_TRUE(ui::gPrompting.showing || ui::gPrompting.animate);
    // The plan below is worked out from the ring as it was before, so it only fits if the refused
    // click moved nothing.
    EXPECT_EQ(Ring(), before);
    break;
  }
  const std::optional<std::vector<int>> plan = playthrough::UntangleRopes(before, 12);
  ASSERT_TRUE(plan);
  for (const int k : *plan) {
    ASSERT_TRUE(CurrentScene()->OnMouseClick(playthrough::RopeKnotName(k))) << "knot " << k;
    PlayFrames(1);
  }
  PlayFrames(2);
  EXPECT_NE(Task(), "ropewalker");
  // Granted as soon as the puzzle is left, two frames after the last click.
  EXPECT_TRUE(state::gAchievements.IsComplete("balancer"));
  EXPECT_FALSE(state::gGameState.Get<bool>("skip_minigame"));
}

TEST_F(HighWireTest, TheSkipLeavesAtOnceWithoutTheBalancer) {
  // Cleared first, so that finding it set at the end can only come from this run.
  state::gGameState.Set("skip_minigame", false);
  Enter(state::GameMode::EXPERT);
  // During the puzzle the hint's action is the skip itself, so calling it stands for pressing the
  // button.
  const std::function<void()> skip = ui::gHint.Action();
  ASSERT_TRUE(skip);
  skip();
  PlayFrames(2);
  EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
  EXPECT_FALSE(state::gAchievements.IsComplete("balancer"));
  EXPECT_TRUE(ui::SceneLeaving()) << "at once, without the closing or the outro";
}

TEST_F(HighWireTest, OnASmallScreenThePuzzleIsDrawnSmallerClearOfThePanel) {
  // One short side is enough to count as small: 1136 is wider than 1024 and 960 is taller than
  // 768, but both screens have a side of 640.
  for (const auto& [w, h, small] : {std::tuple{1136, 640, true}, {640, 960, true}, {1024, 768, false}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    // Set before Enter, so that the scene is laid out for this screen from the start.
    tessel::getScreen.pixels = {w, h};
    Enter(state::GameMode::REGULAR);
    EXPECT_FLOAT_EQ(tessel::GetScale("minigamescene").x, small ? 0.85f : 1.f);
    const engine::Point at = tessel::GetPosition("minigamescene");
    EXPECT_FLOAT_EQ(at.x, small ? 74.f : 0.f);
    EXPECT_FLOAT_EQ(at.y, small ? 64.f : 0.f);
  }
}

}  // namespace
}  // namespace stage
