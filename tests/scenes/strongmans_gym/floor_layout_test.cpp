// The barbell's close-up as the build bakes it: the four bars that take the clicks lie apart, and each
// spans every plate it can hold, the picked one stood out a step beyond the others included.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/strongmans_gym/heavy_plates.h"
#include "support/baked_pictures.h"

namespace scenes::strongmans_gym {
namespace {

namespace fs = std::filesystem;

const fs::path kScene = fs::path(CIRCUS_TEST_RESOURCES) / "scenes" / "strongmans_gym";

struct Box {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

std::optional<Box> BoxOf(const pugi::xml_document& layout, std::string_view item) {
  const pugi::xml_node node =
      layout.select_node(("//item[@name='" + std::string(item) + "']").c_str()).node();
  const std::optional<testing::BakedSize> size = testing::BakedPictureSize(kScene / "floor", item);
  if (!node || !size) return std::nullopt;
  return Box{node.attribute("x").as_double(), node.attribute("y").as_double(), size->width, size->height};
}

TEST(StrongmansGymFloorTest, TheBarsLieApartAndSpanTheirPlates) {
  pugi::xml_document layout;
  ASSERT_TRUE(layout.load_file((kScene / "floor.xml").c_str())) << "no baked close-up in " << kScene;
  HeavyPlates plates;
  plates.Reset(false);
  double widest = 0, tallest = 0;
  for (const PegBoard::Disk& disk : plates.board().disks()) {
    const std::optional<Box> box = BoxOf(layout, disk.name);
    ASSERT_TRUE(box) << disk.name;
    widest = std::max(widest, box->width);
    tallest = std::max(tallest, box->height);
  }
  std::vector<Box> bars;
  for (const PegBoard::Peg& peg : plates.board().pegs()) {
    const std::optional<Box> bar = BoxOf(layout, peg.name);
    ASSERT_TRUE(bar) << peg.name;
    // A full bar with its top plate picked reaches one step further out than it holds.
    const HeavyPlates::BarLayout shape = HeavyPlates::LayoutOf(peg.name);
    EXPECT_LE(shape.offset + HeavyPlates::kStep * peg.max + widest, bar->width) << peg.name;
    EXPECT_GE(bar->height, tallest) << peg.name;
    for (const Box& other : bars) {
      const bool apart = bar->right() <= other.left || other.right() <= bar->left ||
                         bar->bottom() <= other.top || other.bottom() <= bar->top;
      EXPECT_TRUE(apart) << peg.name << " overlaps another bar";
    }
    bars.push_back(*bar);
  }
}

}  // namespace
}  // namespace scenes::strongmans_gym
