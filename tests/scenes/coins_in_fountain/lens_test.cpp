#include "scenes/coins_in_fountain/lens.h"

#include <gtest/gtest.h>

namespace scenes::coins_in_fountain {
namespace {

void ExpectPoint(engine::Point actual, engine::Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST(Lens, StartsCentredOverTheMiddleOfTheCoinLayer) {
  const Lens lens;
  ExpectPoint(lens.origin(), {384, 256});
  ExpectPoint(lens.LayerOffset(), {-896, -640});
  // Through the lens shows the layer's 896..1152 by 640..896.
  EXPECT_TRUE(lens.Shows({384, 256}));
  EXPECT_TRUE(lens.Shows({639, 511}));
  EXPECT_FALSE(lens.Shows({640, 400}));
  EXPECT_FALSE(lens.Shows({500, 255}));
}

TEST(Lens, StopsAtTheScenesEdgesAndShowsTheLayersMatchingEdge) {
  struct Case {
    engine::Point drag, origin, moved, layer;
  };
  const Case cases[] = {
      {{-1000, 0}, {0, 256}, {-384, 0}, {0, -640}},
      {{1000, 0}, {768, 256}, {384, 0}, {-1792, -640}},  // the layer's right edge at the lens's right edge
      {{0, -1000}, {384, 0}, {0, -256}, {-896, 0}},
      {{0, 1000}, {384, 512}, {0, 256}, {-896, -1280}},
      {{30, -20}, {414, 236}, {30, -20}, {-966, -590}},
  };
  for (const Case& c : cases) {
    Lens lens;
    ExpectPoint(lens.MoveBy(c.drag), c.moved);
    ExpectPoint(lens.origin(), c.origin);
    ExpectPoint(lens.LayerOffset(), c.layer);
  }
  // Pressed against an edge, a further push goes nowhere.
  Lens lens;
  lens.MoveBy({-1000, -1000});
  ExpectPoint(lens.MoveBy({-5, -5}), {0, 0});
  ExpectPoint(lens.origin(), {0, 0});
}

TEST(Lens, FindsTheSpotOverWhichEachPointOfTheLayerShows) {
  // A point of the layer, where the lens must stand, and where in the scene the player then sees it.
  struct Case {
    engine::Point layer, origin, spot;
  };
  const Case cases[] = {
      {{1024, 768}, {384, 256}, {512, 384}},   // the middle: the lens at its start
      {{40, 30}, {0, 0}, {40, 30}},            // by the top-left corner the lens cannot centre it
      {{2020, 1500}, {768, 512}, {996, 732}},  // nor by the bottom-right
      {{1500, 300}, {588, 68.8F}, {716, 196.8F}},
  };
  for (const Case& c : cases) {
    ExpectPoint(Lens::OriginShowing(c.layer), c.origin);
    ExpectPoint(Lens::SpotShowing(c.layer), c.spot);
    Lens lens;
    lens.MoveTo(Lens::OriginShowing(c.layer));
    EXPECT_TRUE(lens.Shows(Lens::SpotShowing(c.layer)));
  }
}

TEST(Lens, OnlyAQuickSweepSplashes) {
  EXPECT_FALSE(Splashes({10, 0}));
  EXPECT_FALSE(Splashes({6, -8}));
  EXPECT_TRUE(Splashes({10.1F, 0}));
  EXPECT_TRUE(Splashes({-8, 7}));
  EXPECT_FALSE(Splashes({0, 0}));
}

}  // namespace
}  // namespace scenes::coins_in_fountain
