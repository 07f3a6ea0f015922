// Aiming a click: an opaque pixel of the target, on the screen, that no other listener above covers.

#include "playthrough/aim.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/headless_video.h"

namespace playthrough {
namespace {

using test_support::HeadlessVideo;

// Gives an object a touch listener that claims the event, so that it takes part in the hit test.
bool Uses(const engine::TouchEvent&) {
  return true;
}

// A 40 x 20 picture centred at (100, 75) whose left half is opaque and right half transparent.
engine::Image* AddHalfOpaque(HeadlessVideo& fixture) {
  engine::Pixels pixels(40, 20);
  for (int y = 0; y < 20; ++y) {
    // Only columns 0 to 19 are painted, which puts the opaque half at x 80 to 100 on the screen.
    for (int x = 0; x < 20; ++x) pixels.at(x, y) = {200, 40, 40, 255};
  }
  auto image = std::make_unique<engine::Image>(fixture.video().renderer().MakeTexture(pixels, 1));
  image->x = 100, image->y = 75;
  image->name = "target";
  image->touch = Uses;
  return fixture.Add(std::move(image));
}

// Takes the left edge and turns it into the centre that the shape is placed by: left 84 and width
// 16 give x 92, covering 84 to 100. The cover is as high as the picture, and has to be added after
// the target to lie above it.
void AddCover(HeadlessVideo& fixture, std::string name, float left, float width) {
  auto cover = std::make_unique<engine::RectShape>(width, 20);
  cover->x = left + width / 2, cover->y = 75;
  cover->name = std::move(name);
  cover->touch = Uses;
  fixture.Add(std::move(cover));
}

TEST(Aim, AimsAtAnOpaquePixelThatNoListenerCovers) {
  struct Case {
    const char* what;
    const char* cover;  // "" for none
    float left, width;  // of the cover
    float minX, maxX;   // where the spot must lie; minX > maxX for no spot
  };
  // The lid from 84 leaves a strip 4 wide. Samples fall at about 80.8 and 82.5 there, so the grid
  // is fine enough to find it.
  const Case cases[] = {
      {"the opaque half only", "", 0, 0, 80, 100},
      {"round a cover on most of it", "lid", 84, 16, 80, 84},
      {"nowhere when covered whole", "lid", 80, 20, 1, 0},
      {"through a proxy, as the dispatch lets clicks through", "proxy_glow", 80, 40, 80, 100},
  };
  for (const Case& c : cases) {
    HeadlessVideo fixture(200, 150, 200, 150);
    Aim aim(fixture.video().renderer());
    const engine::Image* target = AddHalfOpaque(fixture);
    if (*c.cover) AddCover(fixture, c.cover, c.left, c.width);
    const std::optional<engine::Point> spot = aim.SpotOn(*target);
    if (c.minX > c.maxX) {
      EXPECT_FALSE(spot) << c.what;
      continue;
    }
    ASSERT_TRUE(spot) << c.what;
    EXPECT_GE(spot->x, c.minX) << c.what;
    EXPECT_LT(spot->x, c.maxX) << c.what;
  }
}

TEST(Aim, ATransparentHotspotIsAimedAtAnywhereInItsRectangle) {
  HeadlessVideo fixture(200, 150, 200, 150);
  Aim aim(fixture.video().renderer());
  auto hotspot =
      std::make_unique<engine::Image>(fixture.video().renderer().MakeTexture(engine::Pixels(40, 20), 1));
  hotspot->x = 100, hotspot->y = 75;
  hotspot->touch = Uses;
  const engine::Image* target = fixture.Add(std::move(hotspot));
  // Covers 80 to 110, the middle included, so the nearest free sample is at about 110.8. An aim
  // that insisted on opaque pixels would find nothing here.
  AddCover(fixture, "lid", 80, 30);
  const std::optional<engine::Point> spot = aim.SpotOn(*target);
  ASSERT_TRUE(spot);
  EXPECT_GE(spot->x, 110);
}

TEST(Aim, ReachCountsTheOpaquePixelsOnScreenAndThoseAClickReaches) {
  HeadlessVideo fixture(200, 150, 200, 150);
  Aim aim(fixture.video().renderer());
  const engine::Image* target = AddHalfOpaque(fixture);
  AddCover(fixture, "lid", 80, 10);  // half of the opaque half
  const Aim::Reach reach = aim.ReachOf(*target);
  EXPECT_GT(reach.opaque, 0);
  EXPECT_DOUBLE_EQ(reach.onScreen, 1);
  // Of the 24 sample columns 12 fall on the opaque half, and the lid takes 6 of them. The
  // tolerance leaves room for a sample near an edge to fall either way.
  EXPECT_NEAR(reach.shown, 0.5, 0.05);
  EXPECT_NEAR(reach.clickable, 0.5, 0.05);
}

TEST(Aim, WhatDoesNotUseClicksCoversNothingYetStillHidesWhatLiesBeneath) {
  HeadlessVideo fixture(200, 150, 200, 150);
  Aim aim(fixture.video().renderer(),
          [](const engine::DisplayObject& object) { return object.name != "shelf"; });
  const engine::Image* target = AddHalfOpaque(fixture);
  // The shelf listens to touches, but the rule given to this Aim says it takes no clicks. So the
  // click goes through while the filled rectangle still hides the picture: shown is 0 and
  // clickable 1.
  AddCover(fixture, "shelf", 80, 20);  // the whole opaque half
  EXPECT_TRUE(aim.SpotOn(*target));
  const Aim::Reach reach = aim.ReachOf(*target);
  EXPECT_DOUBLE_EQ(reach.shown, 0);
  EXPECT_DOUBLE_EQ(reach.clickable, 1);
}

// A picture of one alpha all over, 40 x 20, centred at (100, 75).
const engine::Image* AddFaint(HeadlessVideo& fixture, std::string name, std::uint8_t alpha) {
  engine::Pixels pixels(40, 20);
  for (auto& p : pixels.data) p = {40, 40, 200, alpha};
  auto image = std::make_unique<engine::Image>(fixture.video().renderer().MakeTexture(pixels, 1));
  image->x = 100, image->y = 75;
  image->name = std::move(name);
  image->touch = Uses;
  return fixture.Add(std::move(image));
}

// Alpha 100 lies between the two thresholds, above 64 and below 128: enough to count as part of
// the glass, too little for the haze to hide it. The smoke at 200 passes both, so shown drops from
// 1 to 0.
TEST(Aim, AFaintPartIsPartOfItsPictureYetAFaintVeilHidesNothing) {
  HeadlessVideo fixture(200, 150, 200, 150);
  Aim aim(fixture.video().renderer());
  const engine::Image* target = AddFaint(fixture, "glass", 100);  // shows at 40 %
  AddFaint(fixture, "haze", 100);
  const Aim::Reach reach = aim.ReachOf(*target);
  EXPECT_GT(reach.opaque, 0);
  EXPECT_DOUBLE_EQ(reach.shown, 1);
  AddFaint(fixture, "smoke", 200);
  EXPECT_DOUBLE_EQ(aim.ReachOf(*target).shown, 0);
}

}  // namespace
}  // namespace playthrough
