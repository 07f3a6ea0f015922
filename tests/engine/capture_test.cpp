// Capturing objects into pictures, blurring them, and the edge colour that keeps filtered edges clean.

#include "engine/capture.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/blur.h"
#include "engine/renderer.h"
#include "engine/texture_loader.h"
#include "support/headless_video.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using test_support::HeadlessVideo;

// The position is the rectangle's centre: x -10 with width 20 covers -20 to 0.
std::unique_ptr<RectShape> Rect(float x, float y, float w, float h, Color fill) {
  auto rect = std::make_unique<RectShape>(w, h);
  rect->x = x, rect->y = y, rect->fill = fill;
  return rect;
}

TEST(Capture, AGroupBecomesAPictureOfItsContentBoundsAtDeviceDensity) {
  HeadlessVideo fixture;  // two device pixels per content unit
  auto group = std::make_unique<Group>();
  // The group's own position must not show in the picture, which is measured from the content's
  // bounds.
  group->x = 50, group->y = 50;
  group->Insert(Rect(-10, 0, 20, 10, {1, 0, 0, 1}));
  group->Insert(Rect(10, 0, 20, 10, {0, 0, 1, 0.5f}));
  const Group* shown = fixture.Add(std::move(group));

  const auto picture = Capture(*shown);
  ASSERT_TRUE(picture);
  // The two rectangles meet at x 0 and span -20 to 20, so 40 units at two pixels each give 80; the
  // height of 10 gives 20.
  EXPECT_EQ(picture->pixelWidth(), 80);
  EXPECT_EQ(picture->pixelHeight(), 20);
  EXPECT_FLOAT_EQ(picture->width(), 40);

  const Pixels pixels = fixture.video().renderer().ReadTexture(*picture);  // premultiplied
  EXPECT_EQ(pixels.at(10, 10), (Rgba8{255, 0, 0, 255}));
  const Rgba8 half = pixels.at(70, 10);
  // Premultiplied blue is 1 x 0.5 x 255 = 127.5, and the tolerance covers rounding on the way
  // through the renderer.
  EXPECT_NEAR(half.b, 128, 2);
  EXPECT_NEAR(half.a, 128, 2);
  EXPECT_EQ(half.r, 0);
}

TEST(Capture, AShadowIsABlurredCaptureThatFadesOutInsideItsMargin) {
  HeadlessVideo fixture(200, 150, 200, 150);  // one pixel per unit, to count pixels plainly
  // As the shadow is made: a transparent box with room for the blur round an opaque black one.
  const float w = 40, h = 20, blur = 10;
  auto group = std::make_unique<Group>();
  group->x = 100, group->y = 75;
  // Although it draws nothing, this box counts towards the content bounds and widens the picture
  // to 50 x 30. Without it the capture would end at the black box and leave the blur no margin to
  // fade into.
  group->Insert(Rect(0, 0, w + blur, h + blur, {1, 1, 1, 0}));
  group->Insert(Rect(0, 0, w, h, {0, 0, 0, 1}));
  const Group* shape = fixture.Add(std::move(group));

  const auto shadow = BlurTexture(*Capture(*shape), blur, blur);
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->pixelWidth(), 50);
  EXPECT_EQ(shadow->pixelHeight(), 30);
  const Pixels pixels = fixture.video().renderer().ReadTexture(*shadow);
  EXPECT_EQ(pixels.at(25, 15).a, 255) << "solid in the middle";
  EXPECT_EQ(pixels.at(0, 0).a, 0) << "nothing at the corner";
  // The 40-wide box is centred in 50 pixels, so it starts at 5. A blurred straight edge passes
  // through about half opacity there, near 128, which the wide limits of 80 and 180 allow for.
  const int edge = pixels.at(5, 15).a;  // the black box's left edge
  EXPECT_GT(edge, 80);
  EXPECT_LT(edge, 180);
  // Three pixels outside the box the shadow must still be visible, but fainter than at the edge.
  EXPECT_GT(pixels.at(2, 15).a, 0);
  EXPECT_LT(pixels.at(2, 15).a, edge);
}

TEST(Blur, AnObjectsBlurSoftensItsEdgesWhetherPictureOrShape) {
  HeadlessVideo fixture(200, 150, 200, 150);
  test_support::TemporaryFolder folder;
  test_support::WriteSolidPng(folder / "white.png", 20, 20, {255, 255, 255, 255});
  // An image and a plain rectangle of the same size and colour go through the same checks, so both
  // ways of drawing must blur alike.
  std::unique_ptr<DisplayObject> objects[] = {std::make_unique<Image>(LoadTexture(folder / "white.png")),
                                              Rect(0, 0, 20, 20, {1, 1, 1, 1})};
  for (auto& object : objects) {
    object->x = 100, object->y = 75, object->blur = 6;
    DisplayObject* shown = fixture.Add(std::move(object));
    const Pixels pixels = fixture.Frame();
    EXPECT_EQ(pixels.at(100, 75).r, 255) << "the middle stays";
    // The object is 20 wide around x 100, so its left edge is at 90.
    const int edge = pixels.at(91, 75).r;  // one pixel inside the left edge
    EXPECT_GT(edge, 60) << static_cast<int>(shown->kind());
    EXPECT_LT(edge, 230) << static_cast<int>(shown->kind());
    // The stage is shared, so the object has to go before the next one is drawn at the same place.
    Stage().Remove(*shown);
  }
}

TEST(Blur, SpreadsAPixelSymmetricallyWithinTheKernelAndKeepsItsWeight) {
  Pixels pixels(21, 21);
  pixels.at(10, 10) = {255, 255, 255, 255};
  GaussianBlur(pixels, 9, 2);
  EXPECT_LT(pixels.at(10, 10).a, 255);
  EXPECT_EQ(pixels.at(8, 10), pixels.at(12, 10));
  EXPECT_EQ(pixels.at(8, 10), pixels.at(10, 8));
  EXPECT_GT(pixels.at(14, 10).a, 0);
  EXPECT_EQ(pixels.at(15, 10).a, 0) << "the kernel is 9 wide: 4 pixels each way";
  // Each pixel is rounded to a whole number, so the spread alpha adds up only roughly to the
  // original 255.
  const int total = std::accumulate(pixels.data.begin(), pixels.data.end(), 0,
                                    [](int sum, const Rgba8& p) { return sum + p.a; });
  EXPECT_NEAR(total, 255, 20);
  for (const Rgba8& p : pixels.data) ASSERT_EQ(p.r, p.a) << "white stays white, premultiplied";
}

TEST(EdgeColour, TransparentNeighboursOfVisiblePixelsTakeTheirColour) {
  Pixels pixels(4, 1);
  pixels.at(0, 0) = {200, 0, 0, 255};
  pixels.at(2, 0) = {0, 0, 100, 50};
  BleedEdgeColour(pixels);
  // Red is 200 x 255 / (255 + 50) = 167 and blue is 100 x 50 / 305 = 16. Alpha stays 0, so the
  // pixel remains invisible.
  EXPECT_EQ(pixels.at(1, 0), (Rgba8{167, 0, 16, 0})) << "both neighbours, weighted by alpha";
  // Its one visible neighbour is pixel 2, so it takes that colour whole, however low the
  // neighbour's alpha.
  EXPECT_EQ(pixels.at(3, 0), (Rgba8{0, 0, 100, 0}));
  EXPECT_EQ(pixels.at(0, 0), (Rgba8{200, 0, 0, 255})) << "visible pixels stay";
}

}  // namespace
}  // namespace engine
