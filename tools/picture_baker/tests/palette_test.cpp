// The baked pictures' PNG form: painted art with its grain takes a palette, which reads back close to the
// painted colours and keeps the alpha of soft edges at well under the bytes of full colour; a smooth
// picture that a palette would only make bigger stays in full colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "image_io.h"
#include "test_files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

// A test card: a warm gradient and a disc with a soft edge fading to clear, so that a palette has to spend
// its colours and its alphas; with grain, as the room finish leaves on every picture.
Rgba TestCard(int w, int h, float grain) {
  Rgba image(w, h);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> speck(0, grain);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = float(x) / float(w), v = float(y) / float(h);
      const float noise = speck(random);
      image.rgb[0].At(x, y) = .55f + .4f * u + noise;
      image.rgb[1].At(x, y) = .3f + .3f * v + noise;
      image.rgb[2].At(x, y) = .2f + .5f * u * v + noise;
      const float d = std::hypot(u - .5f, v - .5f);
      image.alpha.At(x, y) = std::clamp((.48f - d) / .12f, 0.f, 1.f);
    }
  return image;
}

TEST(PictureWriter, PaintedArtTakesAPaletteThatReadsBackClose) {
  testing::TempDir dir;
  const Rgba card = TestCard(320, 240, .05f);
  const fs::path palette = dir.Path() / "palette.png", full = dir.Path() / "full.png";
  WriteSmallestPng(palette, card);
  WritePng(full, card);
  EXPECT_LT(fs::file_size(palette), fs::file_size(full) * 6 / 10);

  const Rgba back = ReadImage(palette);
  ASSERT_EQ(back.Width(), card.Width());
  ASSERT_EQ(back.Height(), card.Height());
  // Mean error over the opaque part, and the alpha everywhere: a dithered palette strays a little per pixel
  // but not on average, and clear stays clear.
  double colour = 0, alpha = 0;
  int opaque = 0;
  for (int y = 0; y < card.Height(); ++y)
    for (int x = 0; x < card.Width(); ++x) {
      alpha += std::abs(back.alpha.At(x, y) - card.alpha.At(x, y));
      if (card.alpha.At(x, y) == 0) {
        EXPECT_EQ(back.alpha.At(x, y), 0) << x << "," << y;
      }
      if (card.alpha.At(x, y) < 1) continue;
      ++opaque;
      for (int c = 0; c < 3; ++c) colour += std::abs(back.rgb[c].At(x, y) - card.rgb[c].At(x, y));
    }
  ASSERT_GT(opaque, 0);
  EXPECT_LT(colour / (3.0 * opaque), 0.02);
  EXPECT_LT(alpha / (card.Width() * card.Height()), 0.01);
}

TEST(PictureWriter, ASmoothPictureIsNeverMadeBigger) {
  testing::TempDir dir;
  const Rgba card = TestCard(320, 240, 0);
  const fs::path smallest = dir.Path() / "smallest.png", full = dir.Path() / "full.png";
  WriteSmallestPng(smallest, card);
  WritePng(full, card);
  EXPECT_LE(fs::file_size(smallest), fs::file_size(full));
}

}  // namespace
}  // namespace baker
