#include "app/screen_metrics.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ContentSize, FollowsTheDevicePixelsWithTheScreensAspect) {
  struct Case {
    int w, h;
    float contentW, contentH;
  };
  const Case cases[] = {
      {1136, 640, 1136, 640},                  // a phone: one content unit per pixel
      {2048, 1536, 1024, 768},                 // a tablet over 1080 pixels, r 1.33: 768 x 1024
      {1024, 768, 1024, 768},                  // the desktop window
      {2436, 1125, 640 * 2436.f / 1125, 640},  // wider than 1080 pixels with r above 1.8
      {800, 600, 1024, 768},                   // would be 800 x 600: the long side is lifted to 1024
      {1280, 1024, 1024, 819.2f},
      {1440, 1080, 1024, 768},  // the 4:3 device of a 1920 x 1080 window
  };
  for (const auto& c : cases) {
    const ContentSize size = ChooseContentSize(c.w, c.h);
    EXPECT_NEAR(size.width, c.contentW, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(size.height, c.contentH, 1e-3) << c.w << "x" << c.h;
  }
}

TEST(ScreenMetrics, CentresTheDesignSpace) {
  ScreenMetrics screen;
  screen.Update(ChooseContentSize(1136, 640), {0, 0}, 1136, 640);
  EXPECT_FLOAT_EQ(screen.shift.x, -56);
  EXPECT_FLOAT_EQ(screen.shift.y, 64);
  EXPECT_FLOAT_EQ(screen.left, -56);
  EXPECT_FLOAT_EQ(screen.top, 64);
  EXPECT_FLOAT_EQ(screen.right, 1080);
  EXPECT_FLOAT_EQ(screen.bottom, 704);
  EXPECT_FLOAT_EQ(screen.center.x, 512);
  EXPECT_FLOAT_EQ(screen.center.y, 384);
}

}  // namespace
}  // namespace app
