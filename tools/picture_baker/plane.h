#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace baker {

// A rectangle in whole design pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const Box&) const = default;
};

Box Intersect(const Box& a, const Box& b);
Box Unite(const Box& a, const Box& b);

// One channel of float samples, row by row.
struct Plane {
  int width = 0, height = 0;
  std::vector<float> values;

  Plane() = default;
  Plane(int w, int h, float fill = 0.f) : width(w), height(h), values(std::size_t(w) * h, fill) {}
  float* Row(int y) { return values.data() + std::size_t(y) * width; }
  const float* Row(int y) const { return values.data() + std::size_t(y) * width; }
  float& At(int x, int y) { return values[std::size_t(y) * width + x]; }
  float At(int x, int y) const { return values[std::size_t(y) * width + x]; }
  std::size_t Size() const { return values.size(); }
  bool Empty() const { return values.empty(); }
};

// The pixels of a layer: colour and alpha planes of one size. Premultiplied or straight: the owner says.
struct Rgba {
  std::array<Plane, 3> rgb;
  Plane alpha;

  Rgba() = default;
  Rgba(int w, int h) : rgb{Plane(w, h), Plane(w, h), Plane(w, h)}, alpha(w, h) {}
  int Width() const { return alpha.width; }
  int Height() const { return alpha.height; }
};

// Copies the pixel rectangle (x, y, w, h) of a plane; outside it reads `outside`.
Plane Crop(const Plane& plane, int x, int y, int w, int h, float outside = 0.f);
Rgba Crop(const Rgba& image, int x, int y, int w, int h);

// Straight colour from premultiplied, where alpha is above a floor.
void Unpremultiply(Rgba& image);

}  // namespace baker
