/*
 * Drives a slider built in a game window with touches and SetSliderValue, and reads back its thumb
 * position, value and events. Touches are in window coordinates and thumb positions relative to
 * the slider's centre; the value follows from where the thumb stands between thumbMin and
 * thumbMax.
 */
#include "tessel/display/slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace tessel {
namespace {

using engine::TouchPhase;
using ::testing::ElementsAre;

// A horizontal slider from 0 to 1 centred at (300, 200): a 200-pixel track and a 20-pixel thumb.
class SliderTest : public testing::GameWindowFixture {
 protected:
  SliderTest() {
    AddPicture("ui/track.png", 200, 10);
    AddPicture("ui/thumb.png", 20, 20);
    AddPicture("ui/thumb_over.png", 20, 20);
  }

  // The built slider is found again by the name "volume", so a description passed here must keep
  // it. The reference is to the live fields and shows later touches without another lookup.
  SliderFields& Build(SliderDesc desc) {
    testing::GameWindowFixture::Build({.children = testing::Children(Slider(desc))});
    return *FieldsAs<SliderFields>(*gSDK::GetObject("volume"));
  }

  static SliderDesc Volume() {
    return {.name = "volume",
            .track = "ui/track.png",
            .thumbDefault = "ui/thumb.png",
            .thumbOver = "ui/thumb_over.png",
            .minValue = 0,
            .maxValue = 1,
            .x = 300,
            .y = 200};
  }

  static float ThumbX(const SliderFields& fields) { return fields.thumbDefault.get()->x; }
};

TEST_F(SliderTest, TheThumbTravelsWithinTheTrackAndGivesTheValue) {
  SliderFields& fields = Build(Volume());
  // Half of what the thumb leaves free on the track: (200 - 20) / 2 = 90 to either side.
  EXPECT_EQ(fields.thumbMin, -90);
  EXPECT_EQ(fields.thumbMax, 90);
  EXPECT_EQ(ThumbX(fields), 0);  // the centre, whatever the value

  struct Case {
    float touchX, thumbX;
    double value;
  };
  Touch(TouchPhase::kBegan, 300, 200);
  // The value comes from the clamped thumb: touch 345 puts it at 45, and (45 + 90) / 180 = 0.75;
  // touch 100 would be -200 and stops at -90.
  for (const Case c :
       {Case{300, 0, 0.5}, Case{200, -90, 0}, Case{100, -90, 0}, Case{345, 45, 0.75}, Case{500, 90, 1}}) {
    Touch(TouchPhase::kMoved, c.touchX, 200);
    EXPECT_EQ(ThumbX(fields), c.thumbX) << c.touchX;
    EXPECT_DOUBLE_EQ(fields.value, c.value) << c.touchX;
  }
  Touch(TouchPhase::kEnded, 0, 900);  // far outside: clamped at an end, still reported
  EXPECT_DOUBLE_EQ(fields.value, 0);

  SetSliderValue("volume", 2);
  EXPECT_EQ(ThumbX(fields), 90);
  EXPECT_DOUBLE_EQ(fields.value, 1);
  SetSliderValue("volume", 0.25);
  // Both thumb pictures are moved: -90 + 0.25 * 180 = -45 is read here from thumbOver.
  EXPECT_EQ(fields.thumbOver.get()->x, -45);
  SetSliderValue("no_such_slider", 1);
}

TEST_F(SliderTest, OnlyAMoveThatChangesTheValueIsReported) {
  std::vector<std::pair<SliderPhase, double>> events;
  SliderDesc desc = Volume();
  desc.onEvent = [&](const SliderEvent& e) {
    EXPECT_EQ(e.id.AsNumber(-1), 0);
    events.emplace_back(e.phase, e.value);
    return true;
  };
  SliderFields& fields = Build(desc);

  Touch(TouchPhase::kBegan, 300, 200);
  EXPECT_TRUE(fields.thumbOver.get()->visible);
  EXPECT_FALSE(fields.thumbDefault.get()->visible);
  Touch(TouchPhase::kMoved, 500, 200);
  Touch(TouchPhase::kMoved, 600, 200);  // the thumb stays at the end
  Touch(TouchPhase::kMoved, 300, 230);
  Touch(TouchPhase::kEnded, 300, 230);
  // The press reports the value as built, 0, though the thumb stands in the centre. The move to
  // 600 changes nothing and is not reported, while the release is reported even without a change.
  EXPECT_THAT(events,
              ElementsAre(std::pair{SliderPhase::kPress, 0.0}, std::pair{SliderPhase::kMoved, 1.0},
                          std::pair{SliderPhase::kMoved, 0.5}, std::pair{SliderPhase::kRelease, 0.5}));
  EXPECT_FALSE(fields.thumbOver.get()->visible);
  EXPECT_TRUE(fields.thumbDefault.get()->visible);
}

TEST_F(SliderTest, AVerticalSliderMeasuresItsTravelAlongTheTrack) {
  AddPicture("ui/column.png", 10, 120);
  SliderDesc desc = Volume();
  desc.track = "ui/column.png";
  desc.isVertical = true;
  desc.minValue = 10;
  desc.maxValue = 20;
  std::vector<double> releases;
  desc.onRelease = [&](const engine::TouchEvent&) {
    releases.push_back(FieldsAs<SliderFields>(*gSDK::GetObject("volume"))->value);
    return true;
  };
  SliderFields& fields = Build(desc);
  // Travel is now measured on the heights, (120 - 20) / 2 = 50. The release at y 225 puts the
  // thumb at 25, so the value is 10 + 75 / 100 * 10 = 17.5, already set when onRelease reads it.
  EXPECT_EQ(fields.thumbMin, -50);
  EXPECT_EQ(fields.thumbMax, 50);
  Touch(TouchPhase::kBegan, 300, 200);
  Touch(TouchPhase::kEnded, 300, 225);
  EXPECT_THAT(releases, ElementsAre(17.5));
  EXPECT_EQ(fields.thumbDefault.get()->y, 25);
}

TEST_F(SliderTest, ASliderWithoutTravelOrRangeStaysAtItsMinimum) {
  AddPicture("ui/wide_thumb.png", 200, 20);
  SliderDesc desc = Volume();
  // Thumb and track are both 200 wide, so the travel is 0 and there is no span to divide by.
  desc.thumbDefault = "ui/wide_thumb.png";
  desc.thumbOver.clear();
  SliderFields& fields = Build(desc);
  Touch(TouchPhase::kBegan, 300, 200);
  Touch(TouchPhase::kEnded, 350, 200);
  EXPECT_EQ(fields.value, 0);  // not a division by zero
  EXPECT_EQ(ThumbX(fields), 0);

  // Now the range is empty as well, so the 9 set next is clamped to the one value left, 5.
  fields.maxValue = fields.minValue = 5;
  SetSliderValue("volume", 9);
  EXPECT_EQ(fields.value, 5);
  EXPECT_EQ(ThumbX(fields), fields.thumbMin);
}

}  // namespace
}  // namespace tessel
