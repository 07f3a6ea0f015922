/*
 * Checks how an item path is split into window, item, type and index, which values count as item
 * names, and how colour components and alignment flags turn into drawing values. The path and
 * alignment checks loop over tables of cases and add the failing input to the message, so a
 * further case is one more row.
 */
#include "tessel/base/items.h"

#include <gtest/gtest.h>

#include "tessel/base/drawing_values.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

TEST(ItemNames, WindowItemTypeAndIndex) {
  struct Case {
    std::string_view path, window, item, type;
    int index;
  };
  // The first slash ends the window, and the type stops before the first underscore that a digit
  // follows. The index needs the whole rest to be a number that fits: "coin_3_4" has type "coin",
  // but "3_4" is no number, so its index is 0.
  const Case cases[] = {
      {"room/coin_3", "room", "coin_3", "coin", 3},
      {"coin_3", "", "coin_3", "coin", 3},
      {"ticket_12", "", "ticket_12", "ticket", 12},
      {"coin", "", "coin", "coin", 0},
      {"magic_wand_1", "", "magic_wand_1", "magic_wand", 1},
      {"_5cup", "", "_5cup", "", 0},
      {"coin_3a", "", "coin_3a", "coin", 0},
      {"coin_3_4", "", "coin_3_4", "coin", 0},
      {"a/b/c_2", "a", "b/c_2", "b/c", 2},
      {"coin_99999999999", "", "coin_99999999999", "coin", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetItemWindow(c.path), c.window) << c.path;
    EXPECT_EQ(GetItem(c.path), c.item) << c.path;
    EXPECT_EQ(GetItemType(c.path), c.type) << c.path;
    EXPECT_EQ(GetItemIndex(c.item), c.index) << c.item;
  }
  // The window part stays: the rest after its "_2" is "2/coin_3", which is no number.
  EXPECT_EQ(GetItemIndex("room_2/coin_3"), 0);
}

TEST(ItemNames, ValidNamesAreNonEmptyStrings) {
  EXPECT_TRUE(IsValidItemName("a"));
  EXPECT_FALSE(IsValidItemName(""));
  EXPECT_FALSE(IsValidItemName(Value(3)));
  EXPECT_FALSE(IsValidItemName(Value()));
  EXPECT_TRUE(IsValidItemName(Value("cup")));
}

// Components are divided by 255, so 51 and 102 become 0.2 and 0.4; without a fourth component the
// alpha is 1.
TEST(DrawingValues, ColorTakesComponentsIn255ths) {
  EXPECT_EQ(Color(255, 0, 0), (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(Color({0, 0, 0, 128}).a, 128.f / 255);
  EXPECT_EQ(Color({51, 102, 255}), (engine::Color{0.2f, 0.4f, 1, 1}));
}

TEST(DrawingValues, GetAlignPrefersCentreAndMiddle) {
  struct Case {
    int flags;
    std::string_view horizontal, vertical;
  };
  // Flags are combined by addition. With two flags on one axis the middle one wins, and an axis
  // without a flag falls back to left or top.
  const Case cases[] = {
      {kHAlignCenter + kHAlignRight, "center", "top"},
      {kVAlignCenter + kVAlignBottom, "left", "middle"},
      {0, "left", "top"},
      {kHAlignRight + kVAlignBottom, "right", "bottom"},
      {kHAlignCenter + kVAlignCenter, "center", "middle"},
  };
  for (const Case& c : cases) {
    const TextAlign align = gSDK::GetAlign(c.flags);
    EXPECT_EQ(align.horizontal, c.horizontal) << c.flags;
    EXPECT_EQ(align.vertical, c.vertical) << c.flags;
  }
}

}  // namespace
}  // namespace tessel
