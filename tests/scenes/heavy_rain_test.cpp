// The opening cut scene, played on tiny stand-in pictures: what its own code adds to the film of the
// cut-scene player (the wipers, the rain loop, the letter's text) is checked shot by shot.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/mixer.h"
#include "engine/text_field.h"
#include "stage/cutscene.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::heavy_rain {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

struct Picture {
  const char* group;
  const char* item;
  int x, y, width, height;
};

// The items the scene's code names, each at a place of its own.
constexpr Picture kPictures[] = {
    {"inside_car", "lightning", 0, 0, 100, 60},
    {"inside_car", "circus", 300, 200, 400, 100},
    {"inside_car", "speed_tree_left", 0, 300, 1024, 200},
    {"inside_car", "screen_wiper", -200, 200, 800, 400},
    {"inside_car", "screen_wiper_2", 420, 120, 590, 490},
    {"newspaper", "newspaper_background", 0, 0, 1024, 768},
    {"letter", "letter_background", 0, 0, 1024, 768},
    {"letter", "letter_tiger", 560, 540, 70, 70},
    {"outside_car", "outside_car_background", 0, 0, 1024, 768},
    {"circus_ab", "circus_ab_background", 0, 0, 1024, 768},
};

class HeavyRainTest : public testing::StageTest {
 protected:
  HeavyRainTest() {
    for (const char* group : {"inside_car", "newspaper", "letter", "outside_car", "circus_ab"}) {
      std::string layout = "<layout><items>";
      for (const Picture& picture : kPictures) {
        if (std::string_view(picture.group) != group) continue;
        layout += "<item name=\"" + std::string(picture.item) + "\" x=\"" + std::to_string(picture.x) +
                  "\" y=\"" + std::to_string(picture.y) + "\"/>";
        WritePicture(std::string("scenes/heavy_rain/") + group + "/" + picture.item, picture.width,
                     picture.height);
      }
      files.AddResource(std::string("scenes/heavy_rain/") + group + ".xml", layout + "</items></layout>");
    }
    for (const char* sound :
         {"ambients/rain", "ambients/thunder_far_1", "ambients/thunder_far_2", "sfx/heavy_rain/car_move",
          "sfx/heavy_rain/car_slow", "sfx/heavy_rain/car_wipers", "sfx/heavy_rain/car_stop"})
      WriteSound(sound);
    tessel::gSDK::StringTable = {
        {"__language__", {"en"}},        {"heavy_rain_1", {"one"}},     {"heavy_rain_2", {"two"}},
        {"heavy_rain_3", {"three"}},     {"heavy_rain_4", {"four"}},    {"heavy_rain_5", {"five"}},
        {"heavy_rain_letter", {"Dear"}}, {"task_story_skip", {"Skip"}}, {"task_story_next", {"Next"}}};
    RegisterScene("heavy_rain", &scenes::heavy_rain::Make);
    map("heavy_rain");
  }

  static std::string Caption() {
    return static_cast<engine::Text*>(tessel::gSDK::GetObject("cutscene_text"))->text();
  }
  // Plays on until the caption of the shot shows; false if it never does.
  bool PlayUntilShot(const std::string& caption) {
    for (int frame = 0; frame < 2000 && Caption() != caption; ++frame) PlayFrames(1);
    return Caption() == caption;
  }
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
  static float Alpha(std::string_view item) { return tessel::GetAlpha(item); }
};

TEST_F(HeavyRainTest, TheWipersSweepAboutTheirSpindlesInEveryShot) {
  // The spindles stay put while the blades turn: (-80, 180) and (190, 220) from the pictures' centres.
  const engine::Point spindle = tessel::GetGlobalPosition("screen_wiper");
  const engine::Point spindle2 = tessel::GetGlobalPosition("screen_wiper_2");
  EXPECT_FLOAT_EQ(spindle.x, -200 + 400 - 80);
  EXPECT_FLOAT_EQ(spindle.y, 200 + 200 + 180);
  EXPECT_FLOAT_EQ(spindle2.x, 420 + 295 + 190);
  EXPECT_FLOAT_EQ(spindle2.y, 120 + 245 + 220);
  double lowest = 0, highest = 0;
  for (const char* caption : {"one", "two", "five", "three", "four"}) {
    ASSERT_TRUE(PlayUntilShot(caption)) << caption;
    for (int frame = 0; frame < 30; ++frame) {
      PlayFrames(1);
      const double swing = std::sin(2.7 * tessel::gTimer);
      EXPECT_NEAR(tessel::GetAngle("screen_wiper"), swing * -45 - 45, 1e-3);
      EXPECT_NEAR(tessel::GetAngle("screen_wiper_2"), swing * 45 + 45, 1e-3);
      lowest = std::min<double>(lowest, tessel::GetAngle("screen_wiper"));
      highest = std::max<double>(highest, tessel::GetAngle("screen_wiper_2"));
    }
    EXPECT_EQ(tessel::GetGlobalPosition("screen_wiper").x, spindle.x);
    EXPECT_EQ(tessel::GetGlobalPosition("screen_wiper_2").y, spindle2.y);
  }
  // Over the shots both have swept most of their quarter turn.
  EXPECT_LT(lowest, -80);
  EXPECT_GT(highest, 80);
}

TEST_F(HeavyRainTest, TheLetterIsWrittenOnItsPaperInTheLetterShotAlone) {
  EXPECT_FALSE(Visible("letter_text"));
  ASSERT_TRUE(PlayUntilShot("five"));  // the letter's shot is third, with the fifth caption
  EXPECT_TRUE(Visible("letter_text"));
  // Directly above the paper and beneath the paw print, in the paper's slant, at its place.
  engine::DisplayObject* text = tessel::gSDK::GetObject("letter_text");
  engine::DisplayObject* paper = tessel::gSDK::GetObject("letter_background");
  ASSERT_EQ(text->parent(), paper->parent());
  std::vector<std::string> order;
  for (const auto& child : paper->parent()->children()) order.push_back(child->name);
  const auto at = std::ranges::find(order, "letter_background");
  ASSERT_NE(at + 1, order.end());
  EXPECT_EQ(*(at + 1), "letter_text");
  EXPECT_EQ(*(at + 2), "letter_tiger");
  EXPECT_FLOAT_EQ(text->rotation, -14.5f);
  EXPECT_NEAR(tessel::GetPosition("letter_text").x, 402, 0.5);
  EXPECT_NEAR(tessel::GetPosition("letter_text").y, 390, 0.5);

  // The ink comes up after a second over five; the paw print after five seconds over two.
  PlaySeconds(0.9);
  EXPECT_LT(Alpha("letter_text"), 0.05f);
  PlaySeconds(3);
  EXPECT_GT(Alpha("letter_text"), 0.4f);
  EXPECT_LT(Alpha("letter_text"), 0.9f);
  EXPECT_LT(Alpha("letter_tiger"), 0.05f);
  PlaySeconds(4);
  EXPECT_FLOAT_EQ(Alpha("letter_text"), 1);
  EXPECT_FLOAT_EQ(Alpha("letter_tiger"), 1);

  // Cut short, the shot leaves the text to the next one, which puts it away.
  Tap(500, 400);
  ASSERT_TRUE(PlayUntilShot("three"));
  EXPECT_FALSE(Visible("letter_text"));
}

TEST_F(HeavyRainTest, TheRainLoopPlaysUntilTheLetterThenFadesForGood) {
  // The stand-in sounds last 0.1 s, so a while after a shot's start only the loop can still be playing.
  engine::Mixer& mixer = *engine::CurrentMixer();
  auto somethingPlays = [&] {
    mixer.Update();  // as the main loop does, which ends the channels whose time is up
    for (int channel = 1; channel <= mixer.ChannelCount(); ++channel)
      if (mixer.IsPlaying(channel)) return true;
    return false;
  };
  PlaySeconds(0.5);
  EXPECT_TRUE(somethingPlays());
  ASSERT_TRUE(PlayUntilShot("two"));
  PlaySeconds(3);
  EXPECT_TRUE(somethingPlays());
  ASSERT_TRUE(PlayUntilShot("five"));
  PlaySeconds(2.5);
  EXPECT_FALSE(somethingPlays());
  ASSERT_TRUE(PlayUntilShot("three"));
  PlaySeconds(0.5);
  EXPECT_FALSE(somethingPlays());
}

}  // namespace
}  // namespace stage
