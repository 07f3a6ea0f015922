// The baker computes the noise of textured filters itself; a picture must look the same either way.
#include <gtest/gtest.h>

#include <cmath>

#include "element_document.h"
#include "layer_render.h"
#include "noise_store.h"
#include "source.h"
#include "test_files.h"

namespace baker {
namespace {

using testing::TempDir;

// Renders one room with librsvg's own turbulence and again with noise from a NoiseStore, and
// compares the pixels. The elements cover a filter set by a class, two filters in a row, a scaled
// group and a filter given by attribute.
TEST(ComputedNoise, RendersTheSamePixelsAsLibrsvgsTurbulence) {
  TempDir dir;
  dir.Write("kit.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg">
    <style>.grain{filter:url(#grain)} .worn{filter:url(#worn) url(#soft)}</style>
    <defs>
      <filter id="grain"><feTurbulence type="fractalNoise" baseFrequency=".05 .2" numOctaves="4" seed="3"/>
        <feComposite in2="SourceGraphic" operator="arithmetic" k1=".8" k3=".5"/></filter>
      <filter id="worn" x="-.3" y="-.3" width="1.6" height="1.6"><feTurbulence baseFrequency=".3" numOctaves="2"/>
        <feDisplacementMap in="SourceGraphic" scale="6" xChannelSelector="R" yChannelSelector="G"/></filter>
      <filter id="soft"><feGaussianBlur stdDeviation=".5"/></filter>
    </defs></svg>)x");
  const auto room =
      dir.Write("scenes/a/layout.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 80">
    <g><rect class="grain" x="4" y="6" width="60" height="40" fill="#a06030"/>
      <circle class="worn" cx="90" cy="40" r="18" fill="#4070a0"/>
      <g transform="translate(10 50) scale(.5)"><rect class="grain" width="80" height="40" fill="#60a040"/></g>
      <rect filter="url(#grain)" x="70" y="62" width="40" height="14" fill="#d0c0a0"/></g></svg>)x");
  const Picture picture = ReadPicture(room, {dir.Path() / "kit.svg", dir.Path() / "scenes"});
  const std::string& id = picture.layers.at(0).element_id;
  // Four elements use a noise filter: the first rectangle, the circle and the last rectangle
  // count, the one under scale(.5) does not.
  ASSERT_EQ(picture.elements.at(id).noisy_elements.size(), 3u)
      << "the scaled rectangle keeps librsvg's noise";
  NoiseStore store;
  // The second region starts at (20, 10), inside the first rectangle, so noise laid out from the
  // region's corner rather than the picture's origin would show as a difference.
  for (const Region region : {Region{0, 0, 120, 80}, Region{20, 10, 70, 50}})
    for (const double scale : {1.0, 2.0}) {
      // Without a store the renderer leaves the noise to librsvg.
      const Rgba theirs = RenderElement(picture, id, region, scale);
      const Rgba ours = RenderElement(picture, id, region, scale, &store);
      ASSERT_EQ(theirs.Width(), ours.Width());
      float worst = 0;
      for (std::size_t i = 0; i < ours.alpha.Size(); ++i) {
        worst = std::max(worst, std::fabs(theirs.alpha.values[i] - ours.alpha.values[i]));
        for (int c = 0; c < 3; ++c)
          worst = std::max(worst, std::fabs(theirs.rgb[c].values[i] - ours.rgb[c].values[i]));
      }
      // That is two and a half steps of an 8-bit channel, for the worst channel of the worst pixel
      // and not for a mean.
      EXPECT_LE(worst, 2.5f / 255) << "scale " << scale << " region x " << region.x;
    }
}

}  // namespace
}  // namespace baker
