// The mannequin's dressing rules: what must be on the figure before each part, and when it is dressed.

#include "scenes/dressing_room/mannequin.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace scenes::dressing_room {
namespace {

struct Case {
  std::string_view part;
  std::string_view needs;  // "" for a part that fits at any time
};

constexpr Case kCases[] = {
    {"costume_part_1", "costume_part_4"},
    {"costume_part_7", "costume_part_4"},
    {"costume_part_3", "costume_part_5"},
    {"costume_part_6", "costume_part_5"},
    {"costume_part_2", ""},
    {"costume_part_4", ""},
    {"costume_part_5", ""},
    {"mask", ""},
};

TEST(MannequinTest, EachPartWaitsForWhatItGoesOverAndForNothingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.part);
    Mannequin figure;
    if (!c.needs.empty()) {
      // Every part that fits at any time is on but the prerequisite: still refused, and nothing changes.
      for (const Case& free : kCases) {
        if (free.needs.empty() && free.part != c.needs) {
          ASSERT_TRUE(figure.Place(free.part));
        }
      }
      EXPECT_FALSE(figure.CheckPart(c.part));
      EXPECT_FALSE(figure.Place(c.part));
      EXPECT_FALSE(figure.IsPlaced(c.part));
      ASSERT_TRUE(figure.Place(c.needs));
    }
    EXPECT_TRUE(figure.Place(c.part));
    EXPECT_TRUE(figure.IsPlaced(c.part));
  }
}

TEST(MannequinTest, AStrangerOrAPartAlreadyOnIsRefused) {
  Mannequin figure;
  for (std::string_view item : {"mask_2", "hat_5", "", "costume_part_8"}) EXPECT_FALSE(figure.Place(item));
  EXPECT_FALSE(figure.AnyPlaced());
  ASSERT_TRUE(figure.Place("mask"));
  EXPECT_TRUE(figure.AnyPlaced());
  EXPECT_FALSE(figure.CheckPart("mask"));
  EXPECT_FALSE(figure.Place("mask"));
}

TEST(MannequinTest, DressedTheMomentTheEighthPartGoesOnInAnyAllowedOrder) {
  const std::vector<std::vector<std::string_view>> orders = {
      {"mask", "costume_part_5", "costume_part_6", "costume_part_3", "costume_part_2", "costume_part_4",
       "costume_part_7", "costume_part_1"},
      {"costume_part_4", "costume_part_1", "costume_part_7", "costume_part_5", "costume_part_3",
       "costume_part_6", "costume_part_2", "mask"}};
  for (const auto& order : orders) {
    Mannequin figure;
    for (std::size_t k = 0; k < order.size(); ++k) {
      EXPECT_FALSE(figure.Dressed()) << "before " << order[k];
      ASSERT_TRUE(figure.Place(order[k])) << order[k];
    }
    EXPECT_TRUE(figure.Dressed());
  }
}

}  // namespace
}  // namespace scenes::dressing_room
