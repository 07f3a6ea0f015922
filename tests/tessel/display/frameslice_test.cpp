/*
 * Checks the slicers, which turn a picture's width and height into frame rectangles given as x, y,
 * width, height.
 */
#include "tessel/display/frameslice.h"

#include <gtest/gtest.h>

namespace tessel::frameslice {
namespace {

using Slices = std::vector<Slice>;

TEST(FrameSlice, GrowingSlicersMakeOneFramePerRow) {
  EXPECT_EQ(top2bottom(8, 3), (Slices{{0, 0, 8, 1}, {0, 0, 8, 2}, {0, 0, 8, 3}}));
  // The bottom edge stays at 3 while y falls: 2 + 1, 1 + 2, 0 + 3.
  EXPECT_EQ(bottom2top(8, 3), (Slices{{0, 2, 8, 1}, {0, 1, 8, 2}, {0, 0, 8, 3}}));
  // A height of 2.5 gives two frames; the half row is dropped.
  EXPECT_EQ(Top2Bottom()(8, 2.5f, {}, false), (Slices{{0, 0, 8, 1}, {0, 0, 8, 2}}));
}

TEST(FrameSlice, FractionsBecomeWholePixelSizesEvenWhenAsked) {
  const SliceFraction band[] = {{.y = 0.5f, .h = 0.25f}};
  // 30 x 0.25 is 7.5, which is cut to 7, or becomes 8 when even sizes are asked for.
  EXPECT_EQ(vertical(10, 30, band, false), (Slices{{0, 15, 10, 7}}));
  EXPECT_EQ(vertical(10, 30, band, true), (Slices{{0, 15, 10, 8}}));

  const SliceFraction column[] = {{.x = 0.1f, .w = 0.5f}};
  EXPECT_EQ(horisontal(30, 10, column, true), (Slices{{3, 0, 16, 10}}));

  const SliceFraction rect[] = {{.x = 0.5f, .y = 0.5f, .w = 0.5f, .h = 0.2f}};
  EXPECT_EQ(FreeRects()(20, 20, rect, true), (Slices{{10, 10, 10, 4}}));
}

}  // namespace
}  // namespace tessel::frameslice
