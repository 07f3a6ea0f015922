/*
 * Checks the arithmetic that fits a device rectangle into a window and content into that device,
 * first on plain numbers and then through a Video. DeviceRect gives the rectangle, and
 * ContentMapping turns it into a scale, an origin and point conversions. The two Video tests
 * expect the same rectangle from a headless surface and from an SDL window, both 640 x 300. The
 * window tests choose their SDL driver through an environment variable, which is put back at the
 * end of the scope.
 */
#include "engine/video_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/video.h"
#include "support/headless_video.h"

namespace engine {
namespace {

TEST(VideoLayout, TheDeviceIsTheLargestCentredFourByThreeRectangleOnADesktop) {
  struct Case {
    int w, h;
    DeviceShape shape;
    PixelRect device;
  };
  // Height limits the first case: 1080 * 4 / 3 = 1440, leaving (1920 - 1440) / 2 = 240 on each
  // side. Width limits the third: 800 * 3 / 4 = 600, leaving 200 above and below. At 1001 x 750
  // the odd pixel stays on the right, as half of it rounds down to 0.
  const Case cases[] = {
      {1920, 1080, DeviceShape::kLetterbox4x3, {240, 0, 1440, 1080}},
      {1024, 768, DeviceShape::kLetterbox4x3, {0, 0, 1024, 768}},
      {800, 1000, DeviceShape::kLetterbox4x3, {0, 200, 800, 600}},
      {1001, 750, DeviceShape::kLetterbox4x3, {0, 0, 1000, 750}},
      {1920, 1080, DeviceShape::kWholeWindow, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    const PixelRect r = DeviceRect(c.w, c.h, c.shape);
    EXPECT_EQ(r, c.device) << c.w << " x " << c.h << " gives " << r.x << ", " << r.y << ", " << r.width
                           << " x " << r.height;
  }
}

TEST(VideoLayout, ContentMapsUniformlyOntoTheDeviceAndBackFromTheWindow) {
  // 1920 x 1080 window: a 1440 x 1080 device; content of the same aspect ratio fills it exactly.
  const ContentMapping fit(DeviceRect(1920, 1080, DeviceShape::kLetterbox4x3), 1024, 768);
  EXPECT_FLOAT_EQ(fit.pixelsPerUnit(), 1440.f / 1024);
  EXPECT_FLOAT_EQ(fit.contentScaleY(), 1024.f / 1440);
  EXPECT_FLOAT_EQ(fit.screenOrigin().x, 0);
  EXPECT_FLOAT_EQ(fit.screenOrigin().y, 0);
  const Point corner = fit.WindowPixelsToContent({240, 0});
  EXPECT_FLOAT_EQ(corner.x, 0);
  EXPECT_FLOAT_EQ(corner.y, 0);
  const Point far = fit.WindowPixelsToContent({1680, 1080});
  EXPECT_FLOAT_EQ(far.x, 1024);
  EXPECT_FLOAT_EQ(far.y, 768);
  // Device coordinates leave out the 240-pixel bar: 512 * 1.40625 = 720, not 960.
  const Point mapped = fit.ContentToDevice().Apply({512, 384});
  EXPECT_FLOAT_EQ(mapped.x, 720);
  EXPECT_FLOAT_EQ(mapped.y, 540);

  // Wider content fills the height; its sides are cropped and the screen starts inside it.
  const ContentMapping cropped({0, 0, 1440, 1080}, 1280, 768);
  EXPECT_FLOAT_EQ(cropped.pixelsPerUnit(), 1080.f / 768);
  // At 1.40625 pixels a unit, 1440 pixels show 1024 of the 1280 units, so (1280 - 1024) / 2 = 128
  // are cut off on each side.
  EXPECT_FLOAT_EQ(cropped.screenOrigin().x, 128);
  EXPECT_FLOAT_EQ(cropped.screenOrigin().y, 0);
  EXPECT_FLOAT_EQ(cropped.WindowPixelsToContent({0, 0}).x, 128);
}

TEST(VideoLayout, AHeadlessVideoDrawsTheDeviceOnlyAndMapsWindowPointsPastTheBars) {
  test_support::HeadlessVideo fixture(640, 300, 200, 150);
  Video& video = fixture.video();
  EXPECT_EQ(video.deviceRect(), (PixelRect{120, 0, 400, 300}));
  const Pixels frame = fixture.Frame();
  EXPECT_EQ(frame.width, 400);
  EXPECT_EQ(frame.height, 300);
  // The bar comes off before scaling: (320 - 120) / 2 = 100.
  const Point p = video.WindowToContent({320, 150});
  EXPECT_FLOAT_EQ(p.x, 100);
  EXPECT_FLOAT_EQ(p.y, 75);
  EXPECT_FLOAT_EQ(video.contentScaleY(), 0.5f);
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(VideoWindow, AWindowDrawsLikeTheHeadlessSurface) {
  // Without a driver named, SDL's dummy one gives windows without a screen.
  std::optional<ScopedEnvironment> driver;
  if (!std::getenv("SDL_VIDEODRIVER")) driver.emplace("SDL_VIDEODRIVER", "dummy");
  SetLogEcho(false);  // the dummy driver has no accelerated renderer, which is logged
  Video video({.width = 640, .height = 300});
  SetLogEcho(true);
  EXPECT_FALSE(video.headless());
  EXPECT_EQ(video.deviceRect(), (PixelRect{120, 0, 400, 300}));
  video.SetContentSize(200, 150);
  auto rect = std::make_unique<RectShape>(10, 10);
  rect->x = 100, rect->y = 75, rect->fill = {0, 1, 0, 1};
  DisplayObject* shown = Stage().Insert(std::move(rect));
  video.Render();
  // Read before Present, after which SDL no longer guarantees the contents of the back buffer.
  const Pixels pixels = video.ReadPixels();
  video.Present();
  Stage().Remove(*shown);
  FlushRemovals();
  ASSERT_EQ(pixels.width, 400);
  EXPECT_EQ(pixels.at(200, 150), (Rgba8{0, 255, 0, 255}));
  // The 10-unit square is 20 pixels wide at scale 2, so a point 30 pixels left of its position
  // stays background.
  EXPECT_EQ(pixels.at(170, 150), (Rgba8{0, 0, 0, 255}));
}

TEST(VideoWindow, NoDisplayIsAFatalErrorThatSaysSo) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "no-such-display");
  try {
    Video video({.width = 640, .height = 480});
    ADD_FAILURE() << "a video opened without a display";
  } catch (const FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("no display"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
