// Dora Plum's plates on stand-in pictures: strokes of the pointer round a held plate, the end of the act
// once all eight turn and the hand lets go, and the skip, which always ends it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "scenes/plate_spinner/plates.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace scenes::plate_spinner {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

using scenes::plate_spinner::kPlateSpecs;
using scenes::plate_spinner::PlateSpec;

constexpr double kStrokeDegrees = 30;  // a frame of 50 ms: 1.7 turns a second

class PlateSpinnerTest : public testing::StageTest {
 protected:
  // Into the scene, on through its intro and story text to the plates.
  void Enter() {
    std::string room = "<layout><items>";
    const auto add = [&](const std::string& item, int x, int y, int size) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
      WritePicture("scenes/plate_spinner/main/" + item, size, size);
    };
    add("background", 0, 0, 64);
    int x = 20;
    for (const PlateSpec& plate : kPlateSpecs) {
      for (const char* part : {"", "_smear", "_shine"}) add(std::string(plate.name) + part, x, 300, 100);
      x += 120;
    }
    files.AddResource("scenes/plate_spinner/layout.xml", room + "</items></layout>");
    RegisterScene("plate_spinner", &scenes::plate_spinner::Make);
    map("plate_spinner");
    PlaySeconds(1.5);
    EXPECT_FALSE(CurrentScene()->OnMouseEnter(std::string(kPlateSpecs[0].name))) << "before the act";
    CurrentScene()->OnMouseClick("background");
    PlayFrames(2);
    ASSERT_EQ(Task(), "untwist_plates");
  }

  static std::string Task() {
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }

  // The plate taken and stirred round its middle for that many frames, clockwise or not; held after.
  void Stir(const PlateSpec& plate, bool clockwise, int frames) {
    ASSERT_TRUE(CurrentScene()->OnMouseClick(plate.name));
    const engine::Point centre = tessel::GetGlobalPosition(plate.name);
    double a = -std::numbers::pi / 2;
    const double step = (clockwise ? 1 : -1) * kStrokeDegrees * std::numbers::pi / 180;
    tessel::gApplication.MouseX = static_cast<float>(centre.x + 30 * std::cos(a));
    tessel::gApplication.MouseY = static_cast<float>(centre.y + 30 * std::sin(a));
    for (int i = 0; i < frames; ++i) {
      a += step;
      const auto x = static_cast<float>(centre.x + 30 * std::cos(a));
      const auto y = static_cast<float>(centre.y + 30 * std::sin(a));
      tessel::gApplication.MouseDeltaX = x - tessel::gApplication.MouseX;
      tessel::gApplication.MouseDeltaY = y - tessel::gApplication.MouseY;
      tessel::gApplication.MouseX = x;
      tessel::gApplication.MouseY = y;
      PlayFrames(1);
    }
  }

  static void LetGo() { CurrentScene()->OnMouseUp("background"); }

  // The plate's turn in the next frame, in degrees, clockwise positive.
  void Step(const PlateSpec& plate, double& step) {
    const float before = tessel::GetAngle(plate.name);
    PlayFrames(1);
    step = tessel::GetAngle(plate.name) - before;
  }

  static void Skip() {
    const std::function<void()> skip = ui::gHint.Action();
    ASSERT_TRUE(skip);
    skip();
  }
};

TEST_F(PlateSpinnerTest, AStrokeClockwiseTurnsAPlateClockwiseAndTheOtherWayBack) {
  Enter();
  const PlateSpec& plate = kPlateSpecs[6];
  Stir(plate, true, 4);
  LetGo();
  double step = 0;
  Step(plate, step);
  EXPECT_GT(step, 0.8);
  EXPECT_GT(tessel::GetAlpha(std::string(plate.name) + "_smear"), 0) << "a turning plate smears";
  Stir(plate, false, 12);
  LetGo();
  Step(plate, step);
  EXPECT_LT(step, -0.8);
}

// Zoomed in, the same stroke as the player sees it round the plate turns it just as much: the pointer's
// movement goes through the zoom as its position does.
TEST_F(PlateSpinnerTest, AZoomedInRoomTurnsAsItLooks) {
  double steps[2] = {};
  for (int zoom = 1; zoom <= 2; ++zoom) {
    SCOPED_TRACE(zoom);
    Enter();
    const PlateSpec& plate = kPlateSpecs[0];
    const engine::Point at = tessel::GetPosition(plate.name);
    tessel::TGameWindow.SetZoom(static_cast<float>(zoom), static_cast<float>(zoom), at.x, at.y);
    Stir(plate, false, 3);
    LetGo();
    Step(plate, steps[zoom - 1]);
    tessel::TGameWindow.SetZoom(1, 1, at.x, at.y);
  }
  EXPECT_LT(steps[0], -0.5);
  EXPECT_NEAR(steps[1], steps[0], 1e-3);
}

// The hand over a plate shows that it can be taken, holds it while pressed with the pinch zoom off, and
// lets go on any release. A release with no plate held leaves the pinch zoom as it is: a dialog over the
// room may have switched it off.
TEST_F(PlateSpinnerTest, APressTakesAPlateAndAnyReleaseLetsItGo) {
  Enter();
  const std::string plate(kPlateSpecs[2].name);
  EXPECT_TRUE(CurrentScene()->OnMouseEnter(plate));
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.PICKUP);
  EXPECT_FALSE(CurrentScene()->OnMouseEnter("background"));
  EXPECT_TRUE(CurrentScene()->OnMouseClick(plate + "_shine")) << "the shine is part of the plate";
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.GRAB);
  EXPECT_FALSE(tessel::TGameWindow.multitouchListening());
  EXPECT_FALSE(CurrentScene()->OnMouseLeave(plate)) << "while held";
  LetGo();
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
  EXPECT_TRUE(tessel::TGameWindow.multitouchListening());

  tessel::TGameWindow.multitouchEnable(false);
  LetGo();
  EXPECT_FALSE(tessel::TGameWindow.multitouchListening());
  tessel::TGameWindow.multitouchEnable(true);
}

// All eight turning fast enough end the act only once the last one is let go; the achievement comes with
// it, and from then on the plates keep their speed.
TEST_F(PlateSpinnerTest, AllEightSpinningAndLetGoEndTheActWithTheAchievement) {
  state::gGameState.Set("skip_minigame", false);
  Enter();
  for (const PlateSpec& plate : kPlateSpecs) {
    Stir(plate, plate.clockwise, 10);
    if (&plate != &kPlateSpecs.back()) LetGo();
  }
  PlayFrames(3);
  EXPECT_EQ(Task(), "untwist_plates") << "the last plate is still held";
  LetGo();
  PlayFrames(2);
  EXPECT_NE(Task(), "untwist_plates");
  EXPECT_TRUE(state::gAchievements.IsComplete("juggler"));
  EXPECT_FALSE(state::gGameState.Get<bool>("skip_minigame"));

  double first = 0, later = 0;
  Step(kPlateSpecs[0], first);
  PlaySeconds(3);
  Step(kPlateSpecs[0], later);
  EXPECT_NEAR(first, later, 1e-3);
  EXPECT_LT(first, 0) << "plate_xxl_1 likes to turn anticlockwise";
}

// The skip ends the act at once, even while a plate is held, or with a plate only just fast enough that
// the next frame slows it below the limit; it grants nothing and notes the skip.
TEST_F(PlateSpinnerTest, ASkipAlwaysEndsTheAct) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "a plate held" : "a plate just above the limit");
    state::gGameState.Set("skip_minigame", false);
    Enter();
    const PlateSpec& plate = kPlateSpecs[7];  // plate_s_2: clockwise is its way
    if (held) {
      ASSERT_TRUE(CurrentScene()->OnMouseClick(plate.name));
    } else {
      Stir(plate, true, 3);
      LetGo();
      // Its spin dies away by 0.3 x 0.05 x 0.5 a frame: wait for the frame that leaves it within one
      // frame's loss of the limit.
      double step = 10;
      for (int frames = 0; frames < 2000 && !(step > 0.8 && step <= 0.8075); ++frames) Step(plate, step);
      ASSERT_GT(step, 0.8);
      ASSERT_LE(step, 0.8075);
    }
    Skip();
    PlayFrames(2);
    EXPECT_NE(Task(), "untwist_plates");
    EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
    EXPECT_FALSE(state::gAchievements.IsComplete("juggler"));
    LetGo();
  }
}

}  // namespace
}  // namespace stage
