#include "finish.h"

#include <gtest/gtest.h>

#include "cut.h"
#include "noise.h"
#include "thread_pool.h"

namespace baker {
namespace {

TEST(Finish, BandsGiveTheSameResultAsOnePiece) {
  constexpr int kW = 96, kH = 160, kScale = 2;
  ThreadPool pool(4);
  FinishMaps maps;
  MakeFinishFields(maps, kW, kH, kScale, pool);
  for (int c = 0; c < 3; ++c) {
    maps.light[c] = Plane(kW * kScale, kH * kScale, 1.1f);
    maps.glow[c] = Plane(kW * kScale, kH * kScale, .05f);
  }
  std::array<Plane, 3> colour;
  for (int c = 0; c < 3; ++c) {
    colour[c] = Noise(40 + c, 3, 3, kW, kH, kScale);
    for (auto& v : colour[c].values) v = .5f + .2f * v;
  }
  const FinishLook look{.9f, {.02f, .01f, .03f}, kScale};
  const auto whole = Finish(colour, {0, 0, kW * kScale, kH * kScale}, maps, look);
  const auto banded = FinishInBands(colour, maps, look, pool);
  for (int c = 0; c < 3; ++c)
    for (std::size_t i = 0; i < whole[c].Size(); ++i)  // Far below one step of an 8-bit file; a margin too
                                                       // narrow shows as differences of whole steps.
      ASSERT_NEAR(whole[c].values[i], banded[c].values[i], 1e-3f) << i;
}

TEST(Trim, KeepsTheVisiblePixelsInAnEvenBoxOfWholeDesignPixels) {
  Plane alpha(40, 40);      // a box of 20 x 20 design pixels at 2x, placed at (100, 50)
  alpha.At(5, 7) = .5f;     // design (102, 53)
  alpha.At(14, 20) = .3f;   // design (107, 60)
  alpha.At(30, 30) = .01f;  // below the threshold
  const auto box = Trim(alpha, {100, 50, 20, 20}, 2, .015f);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x, 102);
  EXPECT_EQ(box->y, 53);
  EXPECT_EQ(box->w, 6);  // 102..107 is 6 wide
  EXPECT_EQ(box->h, 8);  // 53..60 is 8 high
  EXPECT_FALSE(Trim(Plane(8, 8), {0, 0, 4, 4}, 2, .015f));
  EXPECT_EQ(Evened({0, 0, 7, 5}), (Box{0, 0, 8, 6}));
}

}  // namespace
}  // namespace baker
