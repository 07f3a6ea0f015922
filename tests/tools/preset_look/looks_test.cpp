/*
 * Checks that the looks cover the presets one to one, and that strikes fitted to an item's box get
 * the expected window, centre, rectangle and rate.
 */
#include "looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "gfx/preset_spec.h"

namespace preset_look {
namespace {

TEST(PresetLooks, EveryPresetHasOneLookWithMomentsInOrder) {
  std::set<std::string> presets, looked;
  for (const auto& spec : gfx::Presets()) presets.emplace(spec.name);
  for (const auto& look : Looks()) {
    EXPECT_TRUE(looked.emplace(look.preset).second) << "two looks of " << look.preset;
    EXPECT_FALSE(look.strikes.empty()) << look.preset;
    EXPECT_FALSE(look.momentsMs.empty()) << look.preset;
    EXPECT_TRUE(std::ranges::is_sorted(look.momentsMs)) << look.preset;
  }
  // Equality works both ways: a preset without a look fails, and so does a look of an unknown
  // preset. Duplicates need the emplace check above, as a set would hide them.
  EXPECT_EQ(looked, presets);
}

TEST(PresetLooks, FittedStrikesFollowTheItemEffects) {
  const ItemBox small{.left = 100, .top = 200, .width = 40, .height = 30};
  const ItemBox large{.left = 0, .top = 0, .width = 300, .height = 180};
  struct Case {
    Fit fit;
    ItemBox box;
    std::string window;
    tessel::EmissionRect rect;
    std::optional<double> rate;
  };
  // Rectangles are relative to the item's centre. kHint gives a square of half the longer side but
  // at least 64: 40 / 2 = 20 becomes 64, 300 / 2 = 150 stays. kInset takes 8 off each half size
  // (150 - 8 = 142, 90 - 8 = 82); kGrow adds 4 (154 and 94) and sets a rate.
  const Case cases[] = {
      {Fit::kHint, small, "proxy_interface", {-64, -64, 64, 64}, std::nullopt},
      {Fit::kHint, large, "proxy_interface", {-150, -150, 150, 150}, std::nullopt},
      {Fit::kInset, large, "item", {-142, -82, 142, 82}, std::nullopt},
      {Fit::kGrow, large, "item", {-154, -94, 154, 94}, 60},
  };
  for (const auto& c : cases) {
    const tessel::StrikeParams params = FittedParams({.item = "item", .fit = c.fit}, c.box);
    EXPECT_EQ(params.window, c.window);
    EXPECT_FLOAT_EQ(params.x, c.box.left + c.box.width / 2);
    EXPECT_FLOAT_EQ(params.y, c.box.top + c.box.height / 2);
    ASSERT_TRUE(params.rect);
    EXPECT_FLOAT_EQ(params.rect->left, c.rect.left);
    EXPECT_FLOAT_EQ(params.rect->top, c.rect.top);
    EXPECT_FLOAT_EQ(params.rect->right, c.rect.right);
    EXPECT_FLOAT_EQ(params.rect->bottom, c.rect.bottom);
    EXPECT_EQ(params.rate, c.rate);
  }
}

}  // namespace
}  // namespace preset_look
