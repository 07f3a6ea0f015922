/*
 * Tests SDK services that stand apart from any one item: timer, picture paths, memory counts and
 * the generated shadow. They depend on shared state such as the clock in force and the
 * GraphicsAsset prefix, so a test sets what it needs and undoes it, or measures a difference.
 */
#include "tessel/display/sdk.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/renderer.h"
#include "pictures_fixture.h"
#include "tessel/display/item_ops.h"

namespace tessel {
namespace {

using Sdk = testing::PicturesTest;

TEST_F(Sdk, ServicesFollowTheEnginesClockAndTheGraphicsPrefix) {
  engine::SteppedClock clock(1500);
  engine::ScopedClock inForce(clock);
  EXPECT_EQ(gSDK::GetTimer(), 1500);
  clock.Advance(16);
  EXPECT_EQ(gSDK::GetTimer(), 1516);

  EXPECT_EQ(gSDK::GetGraphicsAsset("interface/black"), "interface/black");
  gSDK::GraphicsAsset = "hd";
  EXPECT_EQ(gSDK::GetGraphicsAsset("interface/black"), "hd/interface/black");
  // The prefix is a global: left set, it would change the paths of later lookups.
  gSDK::GraphicsAsset.clear();
}

TEST_F(Sdk, MemoryCountsReportWhatIsInUse) {
  EXPECT_GT(gSDK::CollectGarbage("count"), 0);
  EXPECT_EQ(gSDK::CollectGarbage("collect"), 0);
  // Other textures may already be loaded, hence a reading from before: 64 x 32 pixels at 4 bytes
  // each add 8192.
  const double before = gSDK::GetInfo("textureMemoryUsed");
  WritePng("big.png", 64, 32);
  const std::string file = gSDK::Preload("big.png");
  EXPECT_EQ(file, "big.png");
  EXPECT_EQ(gSDK::GetInfo("textureMemoryUsed") - before, 64 * 32 * 4);
}

TEST_F(Sdk, AShadowIsASoftBlackPictureWithRoomForItsBlur) {
  // The blur of 4 is added once to each side length, so 20 x 10 becomes 24 x 14.
  auto shadow = gSDK::Shadow(20, 10, 4);
  ASSERT_NE(shadow, nullptr);
  EXPECT_FLOAT_EQ(shadow->alpha, 0.3f);
  EXPECT_FLOAT_EQ(shadow->width(), 24);
  EXPECT_FLOAT_EQ(shadow->height(), 14);
  EXPECT_EQ(gSDK::GetObject(shadow->name), nullptr);

  const auto& image = static_cast<const engine::Image&>(*shadow);
  engine::Pixels pixels = engine::Renderer::Current()->ReadTexture(*image.texture());
  engine::Unpremultiply(pixels);
  const engine::Rgba8 centre = pixels.at(pixels.width / 2, pixels.height / 2);
  EXPECT_GT(centre.a, 240);
  EXPECT_LT(centre.r, 10);
  EXPECT_LT(pixels.at(0, 0).a, 60) << "the corner of the margin only catches the blur";
  EXPECT_GT(pixels.at(2, pixels.height / 2).a, pixels.at(0, pixels.height / 2).a) << "soft edge";
}

}  // namespace
}  // namespace tessel
