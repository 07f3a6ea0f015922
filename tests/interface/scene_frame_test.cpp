#include "interface/scene_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "interface/curtains.h"
#include "interface/game_common.h"
#include "interface/input_locks.h"
#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/registry.h"
#include "tessel/motion/transition.h"

namespace ui {
namespace {

using ::testing::Contains;

const engine::DisplayObject& Item(std::string_view name) {
  return *tessel::gSDK::GetObject(name);
}

// What the frame shows after one frame.
struct Sample {
  float cover = 0;  // the alpha of "fade_screen"
  float left = 0, right = 0;
  float abandonedSet = 0;  // the alpha of the darker curtains
  double volume = 0;
};

class SceneFrameTest : public testing::UiTest {
 protected:
  // The root window as start-up leaves it, for a first scene of the world.
  void StartUp(bool previousAbandoned, bool abandoned) {
    state::gPrevSceneAbandoned = previousAbandoned;
    state::gSceneAbandoned = abandoned;
    BuildRootWindow();
    tessel::SetAudioVolume(0);
  }

  static std::vector<Sample> Trace(int frames) {
    std::vector<Sample> samples;
    for (int i = 0; i < frames; ++i) {
      Frame();
      samples.push_back({Item("fade_screen").alpha, Item("curtain_left").x, Item("curtain_right").x,
                         Item("curtain_left_side_ab_1").alpha, tessel::GetAudioVolume()});
    }
    return samples;
  }

  // The first frame whose value differs from the one before the trace.
  static int FirstChange(const std::vector<Sample>& samples, double before,
                         const std::function<double(const Sample&)>& of) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      if (std::abs(of(samples[i]) - before) > 1e-6) return static_cast<int>(i);
    }
    return -1;
  }

  // A scene switch: the tweens go, the world flags move on, the next scene comes in.
  static void NextScene(bool abandoned, bool transition = false) {
    tessel::gTransition.release();
    state::gPrevSceneAbandoned = state::gSceneAbandoned;
    state::gSceneAbandoned = abandoned;
    state::gSceneTransition = transition;
    state::gNextScene.clear();
    IntroScene();
  }

  static void ExpectCurtains(CurtainPlaces places) {
    EXPECT_EQ(Item("curtain_left").x, places.left);
    EXPECT_EQ(Item("curtain_right").x, places.right);
  }
};

constexpr int kFramesPerSecond = 20;

TEST_F(SceneFrameTest, AnIntroInOneWorldUncoversAndOpensAtOnceAndBringsTheSoundUpAfterASilence) {
  StartUp(false, false);
  IntroScene();
  EXPECT_EQ(Item("fade_screen").fill, WhiteColor);  // at once, under the opaque cover

  const std::vector<Sample> trace = Trace(2 * kFramesPerSecond);
  const int start = FirstChange(trace, 1, [](const Sample& s) { return s.cover; });
  ASSERT_GT(start, 0);  // deferred by a few frames
  EXPECT_EQ(FirstChange(trace, 0, [](const Sample& s) { return s.left; }), start);
  EXPECT_EQ(FirstChange(trace, 0, [](const Sample& s) { return s.abandonedSet; }), -1);
  // The master volume is silent for its first 0.4 s and full 1.4 s after the start.
  EXPECT_EQ(FirstChange(trace, 0, [](const Sample& s) { return s.volume; }), start + 8);
  EXPECT_NEAR(trace[start + 28].volume, 1, 1e-9);

  Frames(2);
  EXPECT_FALSE(Item("fade_screen").visible);
  EXPECT_EQ(Item("fade_screen").alpha, 0);
  ExpectCurtains(kCurtainsOpen);
  EXPECT_FALSE(state::gSceneShutters);
}

TEST_F(SceneFrameTest, AChangeOfWorldCrossFadesTheCurtainSetsAndHoldsTheRestBack) {
  struct Case {
    bool from, to;
    engine::Color tint;
    float setBefore, setAfter;
  };
  for (const Case& c : {Case{false, true, BlackColor, 0, 1}, Case{true, false, WhiteColor, 1, 0}}) {
    SCOPED_TRACE(c.to ? "into the abandoned world" : "back into the light");
    StartUp(c.from, c.to);
    ASSERT_EQ(Item("curtain_right_side_ab_2").alpha, c.setBefore);
    IntroScene();
    EXPECT_EQ(Item("fade_screen").fill, c.tint);

    const std::vector<Sample> trace = Trace(3 * kFramesPerSecond);
    const int crossFade = FirstChange(trace, c.setBefore, [](const Sample& s) { return s.abandonedSet; });
    ASSERT_GE(crossFade, 0);
    const int uncover = FirstChange(trace, 1, [](const Sample& s) { return s.cover; });
    EXPECT_NEAR(uncover - crossFade, kWorldChangeWait * kFramesPerSecond, 1);
    EXPECT_EQ(FirstChange(trace, 0, [](const Sample& s) { return s.left; }), uncover);
    EXPECT_EQ(FirstChange(trace, 0, [](const Sample& s) { return s.volume; }), crossFade + 8);  // no wait
    for (std::string_view item : kAbandonedCurtainItems) EXPECT_EQ(Item(item).alpha, c.setAfter) << item;
    ExpectCurtains(kCurtainsOpen);
    RemoveRootWindow();
  }
}

TEST_F(SceneFrameTest, AnOutroCoversTheSceneUnderTheClickLockAndThenCallsBack) {
  StartUp(false, false);
  IntroScene();
  RunSeconds(2);
  tessel::SetAudioVolume(1);

  int calls = 0;
  OutroScene([&] {
    ++calls;
    EXPECT_FALSE(gClickListenLock);
    EXPECT_EQ(Item("fade_screen").alpha, 1);
  });
  EXPECT_TRUE(gClickListenLock);
  EXPECT_TRUE(Item("fade_screen").visible);
  EXPECT_TRUE(state::gSceneShutters);
  RunSeconds(kFrameSeconds);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tessel::GetAudioVolume(), 0);  // the volume falls in 1 s
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Item("fade_screen").fill, WhiteColor);  // in the colour of the scene's own intro
  ExpectCurtains(kCurtainsClosed);
}

TEST_F(SceneFrameTest, ATransitionSceneLeavesTheCurtainsOpenUntilAnOrdinaryScenesOutro) {
  StartUp(false, false);
  state::gSceneTransition = true;
  IntroScene();
  RunSeconds(2);
  OutroScene({});
  RunSeconds(2);
  ExpectCurtains(kCurtainsOpen);
  EXPECT_FALSE(state::gSceneShutters);

  NextScene(false);
  const std::vector<Sample> trace = Trace(2 * kFramesPerSecond);
  EXPECT_EQ(FirstChange(trace, kCurtainsOpen.left, [](const Sample& s) { return s.left; }), -1);
  EXPECT_FALSE(Item("fade_screen").visible);
  OutroScene({});
  RunSeconds(2);
  ExpectCurtains(kCurtainsClosed);
}

TEST_F(SceneFrameTest, ASecondOutroIsIgnoredAndTheCurtainsAlwaysEndInTheirPlaces) {
  StartUp(false, false);
  IntroScene();
  RunSeconds(2);
  ASSERT_FALSE(std::filesystem::exists(files.documents() / "globals.xml"));

  // A skip in the cut scene's last seconds: the second request comes while the first outro runs.
  GoToScene("hall");
  EXPECT_TRUE(std::filesystem::exists(files.documents() / "globals.xml"));
  RunSeconds(0.7);
  GoToScene("ruin");
  EXPECT_THAT(log.lines(), Contains("OutroScene: the scene is already leaving"));
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "hall");
  ExpectCurtains(kCurtainsClosed);
  // A click at the credits' end: the outro is over, the switch still to come.
  bool called = false;
  OutroScene([&] { called = true; });
  RunSeconds(2);
  EXPECT_FALSE(called);
  ExpectCurtains(kCurtainsClosed);

  for (const bool abandoned : {true, false, false}) {
    NextScene(abandoned);
    RunSeconds(2.5);
    ExpectCurtains(kCurtainsOpen);
    GoToScene("next");
    RunSeconds(0.3);
    GoToScene("other");
    RunSeconds(2);
    ExpectCurtains(kCurtainsClosed);
    EXPECT_EQ(state::gNextScene, "next");
  }
}

TEST_F(SceneFrameTest, AnOutroDuringTheIntroKeepsTheSceneCovered) {
  // Before the deferred uncovering, and half-way through it.
  for (const int framesBefore : {1, 15}) {
    SCOPED_TRACE(framesBefore);
    StartUp(false, false);
    IntroScene();
    Frames(framesBefore);
    GoToScene("hall");
    RunSeconds(3);
    EXPECT_TRUE(Item("fade_screen").visible);
    EXPECT_EQ(Item("fade_screen").alpha, 1);
    ExpectCurtains(kCurtainsClosed);
    EXPECT_TRUE(state::gSceneShutters);
    EXPECT_EQ(state::gNextScene, "hall");
    EXPECT_EQ(tessel::GetAudioVolume(), 0);
    RemoveRootWindow();
  }
}

}  // namespace
}  // namespace ui
