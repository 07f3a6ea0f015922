#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plane.h"
#include "source.h"
#include "svg_render.h"

namespace baker {

class NoiseStore;

// Renders one element of the picture in a document of its own, whose canvas is `region`.
Rgba RenderElement(const Picture& picture, const std::string& id, const Region& region, double scale,
                   NoiseStore* noise = nullptr);

// Where an element draws, filters left out, measured on a raster of `region` at `scale`;
// nothing when it draws nothing there.
std::optional<Region> MeasureElement(const Picture& picture, const std::string& id, const Region& region,
                                     double scale);
std::optional<Region> MeasureFragment(const Picture& picture, const Fragment& body, const Region& region,
                                      double scale);

// One rendered, aged and modelled layer, cropped to `box` (canvas design pixels) at the bake's scale.
struct RenderedLayer {
  Box box;
  Rgba pixels;   // premultiplied
  Plane shadow;  // alpha of its cast shadow, empty when it casts none
};

// What a layer gives: one picture, or the frames of an animation, or the pieces of a jigsaw.
struct LayerResult {
  std::vector<RenderedLayer> parts;  // empty when the layer draws nothing on the canvas
};

struct RenderContext {
  const Picture& picture;
  int scale = 2;
  NoiseStore* noise = nullptr;   // computes the noise of textured materials, when given
  const Plane* grime = nullptr;  // the decay field, when the picture decays
};

LayerResult RenderLayer(const Layer& layer, const RenderContext& context);

// The light or glow map: the whole canvas at 1x, enlarged and softened; colour only.
std::array<Plane, 3> RenderMap(const Layer& layer, const RenderContext& context);

// The grime field of a decaying picture.
Plane GrimeField(int width, int height, int scale);

}  // namespace baker
