// Groups may be rendered child by child in cropped canvases; the pixels must not change.
#include <gtest/gtest.h>

#include <cmath>

#include "layer_render.h"
#include "source.h"
#include "test_files.h"

namespace baker {
namespace {

using testing::TempDir;

// Largest difference of one channel in one pixel, so a single wrong pixel is not averaged away.
// Both images must have the same size, as a's count also indexes b.
float WorstDifference(const Rgba& a, const Rgba& b) {
  float worst = 0;
  for (std::size_t i = 0; i < a.alpha.Size(); ++i) {
    worst = std::max(worst, std::fabs(a.alpha.values[i] - b.alpha.values[i]));
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::fabs(a.rgb[c].values[i] - b.rgb[c].values[i]));
  }
  return worst;
}

TEST(RenderSplit, ChildrenRenderedApartMatchTheGroupAndEffectsKeepItWhole) {
  TempDir dir;
  dir.Write("kit.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg">
    <style>.round{filter:url(#round)} .haze{filter:url(#haze)} .faint{opacity:.5}</style>
    <defs><filter id="round" x="-.5" y="-.5" width="2" height="2"><feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>
      <feOffset dx="1" dy="1"/><feComposite in2="SourceGraphic" operator="arithmetic" k2="-.4" k3="1"/></filter>
      <filter id="haze"><feGaussianBlur stdDeviation="12"/></filter></defs></svg>)x");
  const auto room =
      dir.Write("scenes/a/layout.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 300">
    <g fill="#a05030"><circle class="round" cx="20" cy="20" r="10"/><rect class="round" x="340" y="250" width="40" height="30"/>
      <circle cx="200" cy="40" r="6" fill="#3060a0"/></g>
    <g><circle class="haze" cx="40" cy="40" r="20" fill="#fff"/><circle cx="360" cy="260" r="20" fill="#fff"/></g>
    <g class="faint"><circle cx="40" cy="40" r="20"/><circle cx="60" cy="40" r="20"/></g></svg>)x");
  Picture picture = ReadPicture(room, {dir.Path() / "kit.svg", dir.Path() / "scenes"});
  const auto& ids = picture.layers;
  // Three top-level groups: two that can be split, and one whose opacity forbids it.
  ASSERT_EQ(ids.size(), 3u);
  ElementText& group = picture.elements.at(ids[0].element_id);
  ASSERT_EQ(group.children.size(), 3u);
  EXPECT_FALSE(picture.elements.at(ids[1].element_id).children.at(0).crop) << "a wide blur is not cropped";
  // Drawn one by one at half opacity, the overlapping circles would show through each other; as a
  // group they fade together. An empty list means that the group is rendered whole.
  EXPECT_TRUE(picture.elements.at(ids[2].element_id).children.empty())
      << "opacity belongs to the whole group";
  const Region canvas{0, 0, 400, 300};
  for (const auto& layer : ids) {
    ElementText& text = picture.elements.at(layer.element_id);
    // The order matters: the first render uses the children, then their list is emptied so that
    // the second draws the group whole, and at last the list is put back.
    const Rgba apart = RenderElement(picture, layer.element_id, canvas, 2);
    const auto children = std::move(text.children);
    // A moved-from vector has no promised content, so it is emptied outright.
    text.children.clear();
    const Rgba together = RenderElement(picture, layer.element_id, canvas, 2);
    text.children = children;
    // The limit is two steps of an 8-bit channel. The third layer has no children, so both its
    // renders take the same path.
    EXPECT_LE(WorstDifference(apart, together), 2.f / 255) << layer.element_id;
  }
}

}  // namespace
}  // namespace baker
