// A translucent item keeps its look over the background and lets no background show over other items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "compose.h"
#include "source.h"
#include "test_files.h"
#include "thread_pool.h"

namespace baker {
namespace {

using testing::TempDir;
using Colour = std::array<float, 3>;

// One case: the straight colour and alpha a sprite holds before unmixing, and the opaque ground it
// was mixed with.
struct Pixel {
  const char* what;
  Colour mix;
  float alpha;
  Colour ground;
};

// The sprite of one pixel after unmixing it from an opaque ground.
std::pair<Colour, float> Unmixed(const Pixel& p) {
  Rgba sprite(1, 1), ground(1, 1);
  for (int c = 0; c < 3; ++c) {
    sprite.rgb[c].values[0] = p.mix[c];
    ground.rgb[c].values[0] = p.ground[c];
  }
  sprite.alpha.values[0] = p.alpha;
  ground.alpha.values[0] = 1;
  // Unmix works in place, so the result is read back from the same sprite.
  Unmix(sprite, ground);
  return {{sprite.rgb[0].values[0], sprite.rgb[1].values[0], sprite.rgb[2].values[0]},
          sprite.alpha.values[0]};
}

// Unmixing may change colour and alpha, but laying the result over the same ground must give the
// old look. Half red over blue first shows .5 * (.5, 0, .5) + .5 * (0, 0, 1) = (.25, 0, .75). Pure
// red at alpha .25 shows the same: .25 * (1, 0, 0) + .75 * (0, 0, 1).
TEST(Unmix, OverTheGroundEveryPixelLooksAsItsMixDid) {
  const Pixel pixels[] = {
      {"half red over blue", {.5f, 0, .5f}, .5f, {0, 0, 1}},
      {"the soft edge of a dark item", {.35f, .3f, .28f}, .3f, {.5f, .45f, .4f}},
      {"a faint glow", {.62f, .6f, .5f}, .08f, {.6f, .58f, .5f}},
      {"noise at an almost clear pixel", {.3f, .7f, .1f}, .004f, {.31f, .69f, .1f}},
      {"a mix brighter than its alpha can give", {.9f, .9f, .9f}, .1f, {.1f, .1f, .1f}},
      {"a mix darker than its alpha can give", {0, 0, 0}, .2f, {.8f, .8f, .8f}},
      {"solid", {.2f, .4f, .6f}, 1, {.9f, .1f, .1f}},
  };
  for (const Pixel& p : pixels) {
    const auto [colour, alpha] = Unmixed(p);
    EXPECT_GT(alpha, 0) << p.what;
    // Taking the ground out can lower the alpha but not raise it. Black at .2 over .8 has no room
    // to go lower: it shows .64, which even a colour of 0 reaches only at alpha .2.
    EXPECT_LE(alpha, p.alpha) << p.what;
    for (int c = 0; c < 3; ++c) {
      EXPECT_GE(colour[c], 0) << p.what;
      EXPECT_LE(colour[c], 1) << p.what;
      const float before = p.alpha * p.mix[c] + (1 - p.alpha) * p.ground[c];
      EXPECT_NEAR(alpha * colour[c] + (1 - alpha) * p.ground[c], before, 1e-5f) << p.what << " " << c;
    }
  }
  // This check and the solid one below pick their cases by position, so a case added to the table
  // must not move entries 0 and 6.
  const auto [red, quarter] = Unmixed(pixels[0]);
  EXPECT_NEAR(red[0], 1, 1e-5f);
  EXPECT_NEAR(red[2], 0, 1e-5f) << "the blue under it is not part of the item";
  EXPECT_NEAR(quarter, .25f, 1e-5f);
  const auto [solid, one] = Unmixed(pixels[6]);
  // An opaque pixel hides its ground, so it must come back exactly, without a tolerance.
  EXPECT_EQ(solid, pixels[6].mix);
  EXPECT_EQ(one, 1);
}

// Nothing is written to the ground here, so it keeps the values of a new Rgba, and the sprite must
// come back unchanged.
TEST(Unmix, WhereNoGroundLiesTheMixStays) {
  Rgba sprite(1, 1), ground(1, 1);
  for (auto& c : sprite.rgb) c.values[0] = .4f;
  sprite.alpha.values[0] = .5f;
  Unmix(sprite, ground);
  EXPECT_EQ(sprite.rgb[0].values[0], .4f);
  EXPECT_EQ(sprite.alpha.values[0], .5f);
}

// Lays the baked pictures over each other in layout order, as the game does, at the bake's scale.
Rgba Composite(const BakedPicture& baked, int scale) {
  const auto& bg = baked.images.at(0).pixels;
  // A copy of the first image serves as the canvas, which is why the loop passes over the layout's
  // "background" entry.
  Rgba out = bg;
  for (const auto& item : baked.layout) {
    if (item.name == "background") continue;
    const CutImage* image = nullptr;
    for (const auto& i : baked.images)
      if (i.file == item.name) image = &i;
    if (!image) continue;
    const Rgba& p = image->pixels;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) {
        // Layout positions are in canvas units and images in pixels: at scale 2 an item at x 10
        // starts at pixel column 20. Nothing is clipped, so an item has to lie within the
        // background.
        const int X = item.x * scale + x, Y = item.y * scale + y;
        const float a = p.alpha.At(x, y);
        // The usual blend for straight colours, p * a + out * (1 - a), written as a step from the
        // old value. The alpha of the result stays that of the background.
        for (int c = 0; c < 3; ++c) out.rgb[c].At(X, Y) += (p.rgb[c].At(x, y) - out.rgb[c].At(X, Y)) * a;
      }
  }
  return out;
}

// The veil covers the left 50 units, both bare room and lemon, while the glass stands clear of it
// over the room.
TEST(Unmix, ADarkVeilShadesTheItemsUnderItAsItShadesTheRoom) {
  TempDir dir;
  dir.Write("kit.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
  const auto room =
      dir.Write("scenes/a/layout.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 40">
    <rect width="80" height="40" fill="#2040d0"/>
    <rect id="lemon" x="10" y="10" width="20" height="20" fill="#f0e020"/>
    <rect id="veil" x="0" y="0" width="50" height="40" fill="#000" fill-opacity=".5"/>
    <rect id="red_glass" x="60" y="10" width="14" height="20" fill="#f00000" fill-opacity=".5"/></svg>)");
  const Picture picture = ReadPicture(room, {dir.Path() / "kit.svg", dir.Path() / "scenes"});
  ThreadPool pool(2);
  constexpr int S = 2;
  const BakedPicture baked = Bake(picture, {S, "background", true}, pool);
  const Rgba shown = Composite(baked, S);
  const Rgba& bg = baked.images.at(0).pixels;
  // Takes a point in canvas units and reads the first pixel of that unit.
  auto at = [&](const Rgba& image, int x, int y) {
    return Colour{image.rgb[0].At(x * S, y * S), image.rgb[1].At(x * S, y * S),
                  image.rgb[2].At(x * S, y * S)};
  };

  // Over the room the veil darkens as it always has: to three quarters of the room's colour.
  const Colour room_bare = at(bg, 55, 35), room_veiled = at(shown, 40, 35);
  // Black at .5 over the room gives a mix of half the room's colour; blending that at .5 once more
  // leaves .5 * .5 + .5 = .75. Unmixed, the veil is black at alpha .25, which gives the same over
  // the room.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(room_veiled[c], .75f * room_bare[c], .04f) << c;
  // Over the lemon it darkens the lemon alone: no blue of the room comes through.
  auto image = [&](const char* name) -> const Rgba& {
    const auto it = std::find_if(baked.images.begin(), baked.images.end(),
                                 [&](const CutImage& i) { return i.file == name; });
    EXPECT_NE(it, baked.images.end()) << name;
    return it->pixels;
  };
  // The middle of the lemon: (10, 10) in its own image is (20, 20) on the canvas, as the lemon
  // starts at (10, 10).
  const Colour lemon = at(image("lemon"), 10, 10), lemon_veiled = at(shown, 20, 20);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(lemon_veiled[c], .75f * lemon[c], .04f) << c;

  // The red glass is stored red, not the purple of red over blue.
  const Colour red = at(image("red_glass"), 7, 10);
  EXPECT_GT(red[0], .8f);
  // An even mix of the two fills would hold about .41 of blue, far above this limit.
  EXPECT_LT(red[2], .15f);
}

}  // namespace
}  // namespace baker
