// Draws small trees headless and looks at chosen pixels. The device shows the content at twice its size,
// so content point (x, y) is device pixel (2x, 2y).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/screenshot.h"
#include "engine/texture.h"
#include "engine/texture_loader.h"
#include "support/headless_video.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using test_support::HeadlessVideo;
using test_support::TemporaryFolder;
using test_support::WriteSolidPng;

// The device pixel at a content point.
Rgba8 At(const Pixels& pixels, float x, float y) {
  return pixels.at(static_cast<int>(x * 2), static_cast<int>(y * 2));
}

MATCHER_P3(IsRgb, r, g, b, "") {
  const auto near = [](int have, int want) { return std::abs(have - want) <= 2; };
  *result_listener << "is (" << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b) << ")";
  return near(arg.r, r) && near(arg.g, g) && near(arg.b, b);
}

template <class T, class... Args>
std::unique_ptr<T> Make(float x, float y, Color fill, Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  object->x = x;
  object->y = y;
  object->fill = fill;
  return object;
}

constexpr Color kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kCyan{0, 1, 1, 1}, kWhite{1, 1, 1, 1},
    kGreen{0, 1, 0, 1};

TEST(VideoDraw, ATreeOfShapesPicturesAndTextLandsOnTheRightPixels) {
  HeadlessVideo fixture;
  TemporaryFolder folder;
  // The @2x picture is white and the plain one blue: a green tint shows green only if the @2x one was
  // taken, and at half its pixel size it covers 8 x 8 content units.
  WriteSolidPng(folder / "pic.png", 8, 8, {0, 0, 255, 255});
  WriteSolidPng(folder / "pic@2x.png", 16, 16, {255, 255, 255, 255});

  auto rotated = Make<RectShape>(40, 40, kRed, 40.f, 40.f);
  rotated->rotation = 45;
  fixture.Add(std::move(rotated));

  auto texture = LoadTexture(folder / "pic.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->scale(), 2);
  fixture.Add(Make<Image>(100, 40, kGreen, texture));

  // A quarter-opaque white square (alpha 0.5 in a group of alpha 0.5) over a red one.
  fixture.Add(Make<RectShape>(160, 40, kRed, 20.f, 20.f));
  auto faded = std::make_unique<Group>();
  faded->x = 160, faded->y = 40, faded->alpha = 0.5f;
  auto half = Make<RectShape>(0, 0, kWhite, 20.f, 20.f);
  half->alpha = 0.5f;
  faded->Insert(std::move(half));
  fixture.Add(std::move(faded));

  auto clipped = std::make_unique<Group>();
  clipped->x = 40, clipped->y = 110, clipped->clip = true;
  clipped->clipWidth = clipped->clipHeight = 20;
  clipped->Insert(Make<RectShape>(0, 0, kYellow, 60.f, 60.f));
  fixture.Add(std::move(clipped));

  auto line = Make<LineShape>(0, 0, kCyan, std::vector<Point>{{80, 100}, {190, 100}});
  line->strokeWidth = 4;
  fixture.Add(std::move(line));

  auto text = Make<Text>(150, 130, kWhite);
  text->SetFont("", 16);
  text->SetText("Hi");
  const Text* label = fixture.Add(std::move(text));

  const Pixels pixels = fixture.Frame();

  EXPECT_THAT(At(pixels, 40, 40), IsRgb(255, 0, 0));
  EXPECT_THAT(At(pixels, 65, 40), IsRgb(255, 0, 0)) << "on the diagonal, beyond the unturned square";
  EXPECT_THAT(At(pixels, 58, 58), IsRgb(0, 0, 0)) << "the unturned square's corner";

  EXPECT_THAT(At(pixels, 100, 40), IsRgb(0, 255, 0));
  EXPECT_THAT(At(pixels, 103.5f, 43.5f), IsRgb(0, 255, 0));
  EXPECT_THAT(At(pixels, 105, 40), IsRgb(0, 0, 0)) << "the picture shows at half its pixel size";

  EXPECT_THAT(At(pixels, 160, 40), IsRgb(255, 64, 64));

  EXPECT_THAT(At(pixels, 40, 110), IsRgb(255, 255, 0));
  EXPECT_THAT(At(pixels, 55, 110), IsRgb(0, 0, 0)) << "inside the child, outside the clip";
  EXPECT_THAT(At(pixels, 40, 125), IsRgb(0, 0, 0));

  EXPECT_THAT(At(pixels, 150, 100), IsRgb(0, 255, 255));
  EXPECT_THAT(At(pixels, 150, 101.5f), IsRgb(0, 255, 255));
  EXPECT_THAT(At(pixels, 150, 103), IsRgb(0, 0, 0));

  // Glyphs are not compared; the text draws inside its box and nowhere near outside it.
  const Bounds box = label->ContentBounds();
  int inside = 0, outside = 0;
  for (int y = static_cast<int>(box.yMin * 2) - 8; y < static_cast<int>(box.yMax * 2) + 8; ++y) {
    for (int x = static_cast<int>(box.xMin * 2) - 8; x < static_cast<int>(box.xMax * 2) + 8; ++x) {
      if (pixels.at(x, y).g < 128) continue;
      const bool in = box.Contains({static_cast<float>(x) / 2, static_cast<float>(y) / 2});
      (in ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

TEST(VideoDraw, BlendModesMixPicturesAndPlainShapesWithWhatLiesBelow) {
  struct Case {
    BlendMode mode;
    int r, g, b;
  };
  // (200, 100, 0) at alpha 0.5 over grey 128.
  const Case cases[] = {
      {BlendMode::kNormal, 164, 114, 64},
      {BlendMode::kAdd, 228, 178, 128},
      {BlendMode::kMultiply, 114, 89, 64},
  };
  TemporaryFolder folder;
  WriteSolidPng(folder / "orange.png", 10, 10, {200, 100, 0, 255});
  const Color orange{200.f / 255, 100.f / 255, 0, 1};
  for (const Case& c : cases) {
    for (const char* kind : {"picture", "rect", "circle"}) {
      HeadlessVideo fixture;
      fixture.Add(Make<RectShape>(50, 50, Color{128.f / 255, 128.f / 255, 128.f / 255, 1}, 40.f, 40.f));
      std::unique_ptr<DisplayObject> top;
      if (kind == std::string("picture")) {
        top = Make<Image>(50, 50, kWhite, LoadTexture(folder / "orange.png"));
      } else if (kind == std::string("rect")) {
        top = Make<RectShape>(50, 50, orange, 10.f, 10.f);
      } else {
        top = Make<CircleShape>(50, 50, orange, 5.f);
      }
      top->alpha = 0.5f;
      top->blend = c.mode;
      fixture.Add(std::move(top));
      EXPECT_THAT(At(fixture.Frame(), 50, 50), IsRgb(c.r, c.g, c.b))
          << "mode " << static_cast<int>(c.mode) << ", " << kind;
    }
  }
}

TEST(VideoDraw, NegativeScalesFlipAPicture) {
  HeadlessVideo fixture;
  TemporaryFolder folder;
  // Left half red, right half blue.
  Pixels halves(8, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) halves.at(x, y) = x < 4 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
  }
  ASSERT_TRUE(SavePng(halves, folder / "halves.png"));
  auto flipped = Make<Image>(100, 75, kWhite, LoadTexture(folder / "halves.png"));
  flipped->SetSize(40, 20);
  flipped->xScale = -1;
  fixture.Add(std::move(flipped));
  const Pixels pixels = fixture.Frame();
  EXPECT_THAT(At(pixels, 90, 75), IsRgb(0, 0, 255));
  EXPECT_THAT(At(pixels, 110, 75), IsRgb(255, 0, 0));
}

TEST(VideoDraw, AMirroredPictureReachingTheScreensEdgeDrawsInSoftware) {
  // The curtains' mirrored half, at twice its size up to the right edge: the software renderer crashed on
  // triangles wound the other way.
  HeadlessVideo fixture(1024, 768, 1024, 768);
  ASSERT_TRUE(fixture.video().renderer().isSoftware());
  Pixels plain(1024, 1536);
  for (Rgba8& pixel : plain.data) pixel = {200, 40, 40, 255};
  auto curtain = Make<Image>(768, 384, kWhite, fixture.video().renderer().MakeTexture(plain, 2));
  curtain->xScale = -1;
  fixture.Add(std::move(curtain));
  const Pixels pixels = fixture.Frame();
  EXPECT_THAT(pixels.at(600, 384), IsRgb(200, 40, 40));
  EXPECT_THAT(pixels.at(1023, 10), IsRgb(200, 40, 40));
  EXPECT_THAT(pixels.at(400, 384), IsRgb(0, 0, 0));
}

TEST(VideoDraw, TurnedPicturesReachingOffTheScreenDrawInSoftware) {
  // The rain's wiper swings across the screen's corner: the software renderer read past the picture while
  // it filled such a turned triangle, and crashed.
  HeadlessVideo fixture(1024, 768, 1024, 768);
  ASSERT_TRUE(fixture.video().renderer().isSoftware());
  Pixels plain(1624, 824);
  for (Rgba8& pixel : plain.data) pixel = {40, 160, 220, 255};
  const std::shared_ptr<Texture> texture = fixture.video().renderer().MakeTexture(plain, 2);
  struct Case {
    float x, y, anchorX, anchorY, rotation, xScale;
    Point inside;  // a screen pixel that the picture covers
  };
  const Case cases[] = {
      {120, 590, 0.4015f, 0.9369f, -54.19f, 1, {60, 600}},  // the wiper, over the bottom left corner
      {1000, 40, 0.5f, 0.5f, 30, 1, {1000, 40}},            // over the top right corner
      {900, 700, 0.5f, 0.5f, 120, -1, {900, 700}},          // mirrored, over the bottom right
      {512, 384, 0.5f, 0.5f, 75, 1.6f, {512, 384}},         // larger than the screen every way
  };
  for (const Case& c : cases) {
    auto picture = Make<Image>(c.x, c.y, kWhite, texture);
    picture->anchorX = c.anchorX, picture->anchorY = c.anchorY;
    picture->rotation = c.rotation;
    picture->xScale = c.xScale;
    Image* shown = fixture.Add(std::move(picture));
    const Pixels pixels = fixture.Frame();
    EXPECT_THAT(pixels.at(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), IsRgb(40, 160, 220))
        << "turned " << c.rotation;
    shown->visible = false;
  }
}

TEST(VideoDraw, AnchoredChildrenAndFramesShownLargerThanTheirPictureDrawWhereTheirBoundsSay) {
  HeadlessVideo fixture;
  TemporaryFolder folder;
  WriteSolidPng(folder / "red.png", 20, 10, {255, 0, 0, 255});

  // The group's top-left anchor puts its child's top-left corner on the group's position.
  auto anchored = std::make_unique<Group>();
  anchored->x = 40, anchored->y = 40, anchored->anchorX = 0, anchored->anchorY = 0;
  anchored->anchorChildren = true;
  anchored->Insert(Make<RectShape>(0, 0, kYellow, 20.f, 20.f));
  fixture.Add(std::move(anchored));

  // A 20 x 10 picture in a frame shown 20 high: the picture fills the frame's upper half.
  auto sheet = std::make_shared<ImageSheet>(
      LoadTexture(folder / "red.png"),
      std::vector<SheetFrame>{{.x = 0, .y = 0, .width = 20, .height = 10, .sourceHeight = 20}});
  auto sprite = Make<Sprite>(100, 75, kWhite, sheet);
  EXPECT_EQ(sprite->height(), 20);
  fixture.Add(std::move(sprite));

  const Pixels pixels = fixture.Frame();
  EXPECT_THAT(At(pixels, 45, 45), IsRgb(255, 255, 0));
  EXPECT_THAT(At(pixels, 58, 58), IsRgb(255, 255, 0));
  EXPECT_THAT(At(pixels, 35, 35), IsRgb(0, 0, 0));
  EXPECT_THAT(At(pixels, 100, 68), IsRgb(255, 0, 0));
  EXPECT_THAT(At(pixels, 100, 80), IsRgb(0, 0, 0)) << "the frame's lower half stays empty";
}

TEST(VideoDraw, TexturesAreSharedWhileHeldAndAMissingFileIsLoggedByName) {
  HeadlessVideo fixture;
  TemporaryFolder folder;
  WriteSolidPng(folder / "a.png", 4, 4, {1, 2, 3, 255});
  auto first = LoadTexture(folder / "a.png");
  EXPECT_EQ(LoadTexture(folder / "a.png"), first);
  EXPECT_EQ(first->scale(), 1);
  const std::uint64_t serial = first->serial();
  first.reset();
  EXPECT_NE(LoadTexture(folder / "a.png")->serial(), serial) << "freed once nothing held it";

  std::vector<std::string> lines;
  ScopedLogListener listener([&](std::string_view line) { lines.emplace_back(line); });
  SetLogEcho(false);
  EXPECT_EQ(LoadTexture(folder / "none.png"), nullptr);
  SetLogEcho(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(folder / "none.png"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine
