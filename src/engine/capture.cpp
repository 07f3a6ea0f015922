/*
 * Takes a picture of a display object by drawing it off screen, shifted so that its content bounds
 * start at pixel 0, and making a texture of the result.
 */
#include "engine/capture.h"

#include <cmath>

#include "engine/renderer.h"
#include "engine/texture_pixels.h"

namespace engine {

std::shared_ptr<Texture> Capture(const DisplayObject& object) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) return nullptr;
  const Bounds bounds = object.ContentBounds();
  const float scale = renderer->pixelScale();
  const int w = static_cast<int>(std::ceil(bounds.Width() * scale));
  const int h = static_cast<int>(std::ceil(bounds.Height() * scale));
  if (w <= 0 || h <= 0) return nullptr;
  const Affine parentToContent = object.parent() ? object.parent()->ContentTransform() : Affine{};
  // Read right to left: parent to content, bounds' corner to the origin, then device pixels. With
  // the corner at (100, 50) and scale 2, content point (110, 60) lands on (20, 20).
  const DrawContext parent{
      Affine::Scale(scale, scale) * Affine::Translate(-bounds.xMin, -bounds.yMin) * parentToContent, 1};
  Pixels pixels = renderer->RenderOffscreen(w, h, [&] { renderer->DrawObject(object, parent); });
  Unpremultiply(pixels);
  BleedEdgeColour(pixels);
  return renderer->MakeTexture(pixels, scale);
}

}  // namespace engine
