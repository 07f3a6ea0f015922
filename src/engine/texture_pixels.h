#pragma once

// Pictures held in memory as 8-bit RGBA rows, for what the renderer cannot do on the GPU: edge colour for
// filtering, reading pixels back, blurring and saving screenshots.

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class Pixels {
 public:
  Pixels() = default;
  Pixels(int w, int h)
      : width(w), height(h), data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

  int width = 0, height = 0;
  std::vector<Rgba8> data;  // row after row, top row first

  bool empty() const { return data.empty(); }
  Rgba8& at(int x, int y) { return data[Index(x, y)]; }
  const Rgba8& at(int x, int y) const { return data[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

// Pixels read back from a render target hold colour already multiplied by alpha; textures hold it straight.
void Unpremultiply(Pixels& pixels);
void Premultiply(Pixels& pixels);

// Gives fully transparent pixels next to visible ones the colour of their visible neighbours, so that
// linear filtering at an edge fades the edge colour out instead of mixing in the black of empty pixels.
void BleedEdgeColour(Pixels& pixels);

}  // namespace engine
