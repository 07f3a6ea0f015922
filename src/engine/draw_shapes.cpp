// Drawing of the plain shapes: rectangles, circles and polylines, filled with their fill colour.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/display_object.h"
#include "engine/renderer.h"

namespace engine {
namespace {

// Device pixels per local unit, on average over both axes.
float PixelsPerUnit(const Affine& m) {
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

Point Normalised(Point p) {
  const float length = std::hypot(p.x, p.y);
  return length > 0 ? Point{p.x / length, p.y / length} : Point{0, 0};
}

}  // namespace

void RectShape::Draw(Renderer& renderer, const DrawContext& context) const {
  const Bounds box = LocalBounds();
  const Affine& m = context.toPixels;
  const Rgba8 color = VertexColor(fill, context.alpha);
  const std::array<Point, 4> corners{m.Apply({box.xMin, box.yMin}), m.Apply({box.xMax, box.yMin}),
                                     m.Apply({box.xMax, box.yMax}), m.Apply({box.xMin, box.yMax})};
  // Whole texture coordinates, though the white texel is the same everywhere: the software renderer draws
  // a quad with a degenerate texture area without its blend mode.
  const std::array<Vertex, 4> quad{
      Vertex{corners[0].x, corners[0].y, color, 0, 0}, Vertex{corners[1].x, corners[1].y, color, 1, 0},
      Vertex{corners[2].x, corners[2].y, color, 1, 1}, Vertex{corners[3].x, corners[3].y, color, 0, 1}};
  renderer.DrawQuads(nullptr, quad, blend);
}

void CircleShape::Draw(Renderer& renderer, const DrawContext& context) const {
  if (radius_ <= 0) return;
  const Bounds box = LocalBounds();
  const Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
  const Affine& m = context.toPixels;
  // Enough segments that no edge is longer than about three pixels.
  const float pixelRadius = radius_ * PixelsPerUnit(m);
  const int segments =
      std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * pixelRadius / 3)), 12, 256);
  const Rgba8 color = VertexColor(fill, context.alpha);
  auto& vertices = renderer.scratchVertices();
  auto& indices = renderer.scratchIndices();
  vertices.clear();
  indices.clear();
  const Point c = m.Apply(centre);
  vertices.push_back({c.x, c.y, color, 0, 0});
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const Point p = m.Apply({centre.x + radius_ * std::cos(angle), centre.y + radius_ * std::sin(angle)});
    vertices.push_back({p.x, p.y, color, 0, 0});
    const int next = i + 1 == segments ? 1 : i + 2;
    indices.insert(indices.end(), {0, i + 1, next});
  }
  renderer.DrawTriangles(nullptr, vertices, indices, blend);
}

void LineShape::Draw(Renderer& renderer, const DrawContext& context) const {
  if (points_.size() < 2) return;
  const Affine& m = context.toPixels;
  // At least a pixel wide, so that a thin line does not vanish when scaled down.
  const float ppu = PixelsPerUnit(m);
  if (ppu <= 0) return;
  const float half = std::max(strokeWidth / 2, 0.5f / ppu);
  const Rgba8 color = VertexColor(fill, context.alpha);
  auto& vertices = renderer.scratchVertices();
  auto& indices = renderer.scratchIndices();
  vertices.clear();
  indices.clear();

  // A strip with mitred joins: two vertices per point, offset along the bisector of the segments' normals.
  const std::size_t n = points_.size();
  auto normal = [&](std::size_t from) {
    const Point d =
        Normalised({points_[from + 1].x - points_[from].x, points_[from + 1].y - points_[from].y});
    return Point{-d.y, d.x};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Point before = i > 0 ? normal(i - 1) : normal(0);
    const Point after = i + 1 < n ? normal(i) : normal(n - 2);
    Point miter = Normalised({before.x + after.x, before.y + after.y});
    if (miter.x == 0 && miter.y == 0) miter = after;  // the line turns straight back
    // A sharp corner would spike far out; its miter is held to three half-widths.
    const float cosine = std::max(miter.x * after.x + miter.y * after.y, 1.f / 3);
    const float reach = half / cosine;
    const Point p = points_[i];
    const Point left = m.Apply({p.x + miter.x * reach, p.y + miter.y * reach});
    const Point right = m.Apply({p.x - miter.x * reach, p.y - miter.y * reach});
    vertices.push_back({left.x, left.y, color, 0, 0});
    vertices.push_back({right.x, right.y, color, 0, 0});
    if (i + 1 < n) {
      const int b = static_cast<int>(i * 2);
      indices.insert(indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
  }
  renderer.DrawTriangles(nullptr, vertices, indices, blend);
}

}  // namespace engine
