#include "stage/cutscene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/game_common.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace stage {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> events;
bool whiteFade = true;

// A film of three shots, each a group of its own folder: 5 s, 4 s, and 1.5 s, which has no hold.
class Rain final : public Scene {
 public:
  Rain() : Scene({.name = "heavy_rain"}) { CutScene(*this, whiteFade); }

  std::unique_ptr<engine::DisplayObject> Create() override {
    BeginSceneItems();
    for (int i = 0; i < 3; ++i)
      AddSceneGroup(tessel::gScriptPath, kShots[i], shots_[i], {.noBackdrop = true});
    return EndSceneItems();
  }

  void InitScene() override {
    std::vector<CutsceneShot> shots;
    for (int i = 0; i < 3; ++i) {
      shots.push_back({.time = kTimes[i], .items = shots_[i], .init = [i] {
                         events.push_back("init " + std::to_string(i + 1));
                       }});
    }
    // The captions' own times play no part.
    gCutscene.Setup(std::move(shots), {{9, "caption_one"}, {0, "caption_two"}, {3, "caption_three"}});
    gSceneTasker.Init();
    gSceneTasker.AddTasks(gCutscene.CreateTaskList(*this));
    gSceneTasker.Setup();
  }

  void ProcessScene() override { gSceneTasker.Process(); }

  void OnSceneDone() override {
    events.push_back("done");
    SceneComplete("heavy_rain");
  }

 private:
  static constexpr const char* kShots[] = {"shot_1", "shot_2", "shot_3"};
  static constexpr double kTimes[] = {5, 4, 1.5};
  std::vector<std::string> shots_[3];
};

class CutsceneTest : public testing::StageTest {
 protected:
  CutsceneTest() {
    events.clear();
    whiteFade = true;
    for (int i = 1; i <= 3; ++i) {
      const std::string shot = "shot_" + std::to_string(i), item = "picture_" + std::to_string(i);
      files.AddResource("scenes/heavy_rain/" + shot + ".xml",
                        "<layout><items><item name=\"" + item + "\" x=\"0\" y=\"0\"/></items></layout>");
      WritePicture("scenes/heavy_rain/" + shot + "/" + item, 16, 16);
    }
    tessel::gSDK::StringTable = {{"__language__", {"en"}},      {"caption_one", {"Rain"}},
                                 {"caption_two", {"A cart"}},   {"caption_three", {"Gone"}},
                                 {"task_story_skip", {"Skip"}}, {"task_story_next", {"Next"}}};
    RegisterScene("heavy_rain", [] { return std::make_unique<Rain>(); });
  }

  // Plays until the event happens; the frames it took, or -1.
  int FramesUntil(const std::string& event, int limit = 400) {
    for (int frame = 1; frame <= limit; ++frame) {
      PlayFrames(1);
      if (std::ranges::find(events, event) != events.end()) return frame;
    }
    return -1;
  }

  static float Alpha(std::string_view item) { return tessel::gSDK::GetObject(item)->alpha; }
  static bool Visible(std::string_view item) { return tessel::gSDK::GetObject(item)->visible; }
  static std::string Caption() {
    return static_cast<engine::Text*>(tessel::gSDK::GetObject("cutscene_text"))->text();
  }
  static double Seconds(int frames) { return frames * kFrameMs / 1000; }
};

TEST_F(CutsceneTest, ACutScenesRootWindowHasTheCameraTheFadeAndTheOverlay) {
  for (const bool white : {true, false}) {
    whiteFade = white;
    map("heavy_rain");
    EXPECT_THAT(ChildNames("heavy_rain"), ElementsAre("camera", "cutscene_fade", "cutscene_interface"));
    EXPECT_EQ(tessel::gSDK::GetObject("cutscene_fade")->fill, white ? ui::WhiteColor : ui::BlackColor);
    EXPECT_EQ(Size("cutscene_fade").x, 1024);
    EXPECT_EQ(Size("cutscene_fade").y, 768);
    EXPECT_THAT(ChildNames("cutscene_interface"), ElementsAre("skip_area", "cutscene_elements"));
    EXPECT_TRUE(state::gCustomInterface);
    EXPECT_EQ(tessel::TGameWindow.gamescene(), nullptr);  // a cut scene is never zoomed
  }
  // Set up: the fade clear, the bars at their alphas and hidden in the elements, the shots hidden until
  // their turn; the first shot has started.
  EXPECT_EQ(gCutscene.fade(), "cutscene_fade");
  EXPECT_EQ(Alpha("frame_top"), 0.75f);
  EXPECT_EQ(Alpha("frame_bottom"), 0.85f);
  EXPECT_TRUE(Visible("picture_1"));
  EXPECT_FALSE(Visible("picture_2"));
  EXPECT_EQ(Caption(), "Rain");

  // Releases and hover are never used; a click is used only on the skip area.
  Scene& scene = *CurrentScene();
  EXPECT_FALSE(scene.OnSceneMouseUp());
  EXPECT_FALSE(scene.OnSceneMouseEnter());
  EXPECT_FALSE(scene.OnSceneMouseLeave());
  tessel::gGameWindow.OnClick = "picture_1";
  EXPECT_FALSE(scene.OnSceneMouseClick());
  tessel::gGameWindow.OnClick = "skip_area";
  EXPECT_TRUE(scene.OnSceneMouseClick());
}

TEST_F(CutsceneTest, EachShotFadesInHoldsAndFadesOutWithItsOwnCaption) {
  map("heavy_rain");
  // One frame in, the fade has begun to clear and the bars to show.
  PlayFrames(1);
  EXPECT_LT(Alpha("cutscene_fade"), 1.f);
  EXPECT_GT(Alpha("cutscene_elements"), 0.f);
  PlaySeconds(2);
  EXPECT_EQ(Alpha("cutscene_fade"), 0.f);
  EXPECT_EQ(Alpha("cutscene_elements"), 1.f);

  // Shot 1 lasts its 5 s, give or take the frames its steps take to change.
  const int second = FramesUntil("init 2");
  EXPECT_NEAR(Seconds(second) + 2.05, 5.0, 0.25);
  EXPECT_EQ(Alpha("cutscene_fade"), 1.f);  // it starts under the full fade
  EXPECT_FALSE(Visible("picture_1"));
  EXPECT_TRUE(Visible("picture_2"));
  EXPECT_EQ(Caption(), "A cart");

  EXPECT_NEAR(Seconds(FramesUntil("init 3")), 4.0, 0.25);
  EXPECT_EQ(Caption(), "Gone");
  // Shorter than its two fades: in and straight out again, then the scene completes.
  EXPECT_NEAR(Seconds(FramesUntil("done")), 2.0, 0.25);
  EXPECT_EQ(std::ranges::count(events, "done"), 1);
}

TEST_F(CutsceneTest, AClickDuringAHoldEndsItAndAClickDuringAFadeIsForgotten) {
  map("heavy_rain");
  PlaySeconds(2);  // shot 1 holds, the cover of the intro is gone
  Tap(500, 400);   // on the skip area
  EXPECT_TRUE(gCutscene.checknext());
  PlayFrames(1);
  EXPECT_FALSE(gCutscene.checknext());
  // Only the fade-out is left of shot 1.
  EXPECT_NEAR(Seconds(FramesUntil("init 2")), 1.0, 0.15);

  // Clicked during shot 2's fade-in: its hold keeps its full 2 s.
  PlayFrames(2);
  Tap(500, 400);
  EXPECT_NEAR(Seconds(FramesUntil("init 3")) + 0.1, 4.0, 0.25);

  // The next-shot button does what a click on the picture does.
  map("heavy_rain");
  events.clear();
  PlaySeconds(2);
  Tap(256, 40);
  EXPECT_NEAR(Seconds(FramesUntil("init 2")), 1.0, 0.15);
}

TEST_F(CutsceneTest, SkipAllCompletesTheSceneOnceAndTheFilmPlaysOnUnderTheOutro) {
  map("heavy_rain");
  PlaySeconds(2);
  const double holdLeft = *gSceneTasker.TaskList()[1].time;
  Tap(768, 40);  // the skip-all button
  EXPECT_THAT(events, ElementsAre("init 1", "done"));
  EXPECT_FALSE(Visible("skip_all_button"));
  EXPECT_FALSE(Visible("skip_button"));
  // The film goes on under the outro until the switch.
  int frames = 0;
  while (state::gNextScene.empty() && frames < 40) {
    PlayFrames(1);
    ++frames;
  }
  EXPECT_EQ(state::gNextScene, "ticket_wagon_ab");
  EXPECT_LT(*gSceneTasker.TaskList()[1].time, holdLeft - 1.4);

  // Skipped in the last shot, the scene completes at the click and not again at the film's end.
  map("heavy_rain");
  events.clear();
  PlaySeconds(2);
  for (const char* shot : {"init 2", "init 3"}) {
    Tap(500, 400);  // in the hold
    FramesUntil(shot);
    PlaySeconds(1.2);
  }
  // Shot 3 is fading out; the film ends before the outro has covered the screen.
  Tap(768, 40);
  EXPECT_EQ(std::ranges::count(events, "done"), 1);
  PlaySeconds(1.1);
  EXPECT_TRUE(state::gNextScene.empty());
  EXPECT_EQ(gSceneTasker.CurrentTask(), static_cast<int>(gSceneTasker.TaskList().size()) + 1);
  EXPECT_EQ(std::ranges::count(events, "done"), 1);
}

}  // namespace
}  // namespace stage
