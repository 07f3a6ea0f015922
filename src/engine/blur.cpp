/*
 * Blurs a picture on the CPU with a Gaussian split into a row pass and a column pass that share
 * one kernel. BlurTexture reads the texture back from the current renderer, hands the pixels to
 * GaussianBlur, then divides the alpha out again and uploads the result as a new texture.
 */
#include "engine/blur.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer.h"

namespace engine {
namespace {

std::vector<float> Kernel(float size, float sigma) {
  // At most `size` taps: a radius of (size - 1) / 2 each way.
  const int radius = std::max(0, static_cast<int>((size - 1) / 2));
  // With no deviation given, half the radius serves: radius 4 gives 2. The floor of 0.5 keeps the
  // divisor below from being zero.
  if (sigma <= 0) sigma = std::max(0.5f, static_cast<float>(radius) / 2);
  std::vector<float> weights(static_cast<std::size_t>(2 * radius + 1));
  float total = 0;
  for (std::size_t k = 0; k < weights.size(); ++k) {
    const float offset = static_cast<float>(k) - static_cast<float>(radius);
    weights[k] = std::exp(-offset * offset / (2 * sigma * sigma));
    total += weights[k];
  }
  // Weights that sum to 1 keep an evenly coloured area at its value.
  for (float& w : weights) w /= total;
  return weights;
}

// One pass along rows (step 1) or columns (step = width) of a float RGBA picture; outside is transparent.
void Pass(const std::vector<float>& in, std::vector<float>& out, int lines, int length, int lineStride,
          int step, const std::vector<float>& kernel) {
  const int radius = static_cast<int>(kernel.size() / 2);
  for (int line = 0; line < lines; ++line) {
    const std::size_t base = static_cast<std::size_t>(line) * static_cast<std::size_t>(lineStride);
    for (int i = 0; i < length; ++i) {
      float acc[4] = {0, 0, 0, 0};
      const int from = std::max(0, i - radius), to = std::min(length - 1, i + radius);
      // The tap that falls on `from`: with radius 2 and i = 0 it is 2, the centre weight. Weights
      // past the edge are dropped, not shared out, so borders fade.
      const int firstTap = from - i + radius;
      auto k = static_cast<std::size_t>(firstTap);
      for (int j = from; j <= to; ++j, ++k) {
        const float w = kernel[k];
        const float* p = &in[(base + static_cast<std::size_t>(j) * static_cast<std::size_t>(step)) * 4];
        acc[0] += w * p[0], acc[1] += w * p[1], acc[2] += w * p[2], acc[3] += w * p[3];
      }
      float* q = &out[(base + static_cast<std::size_t>(i) * static_cast<std::size_t>(step)) * 4];
      q[0] = acc[0], q[1] = acc[1], q[2] = acc[2], q[3] = acc[3];
    }
  }
}

}  // namespace

void GaussianBlur(Pixels& pixels, float size, float sigma) {
  const std::vector<float> kernel = Kernel(size, sigma);
  // A single tap has weight 1 and would change nothing.
  if (kernel.size() <= 1 || pixels.empty()) return;
  const int w = pixels.width, h = pixels.height;
  std::vector<float> a(pixels.data.size() * 4), b(a.size());
  for (std::size_t i = 0; i < pixels.data.size(); ++i) {
    const Rgba8& p = pixels.data[i];
    a[i * 4] = p.r, a[i * 4 + 1] = p.g, a[i * 4 + 2] = p.b, a[i * 4 + 3] = p.a;
  }
  Pass(a, b, h, w, w, 1, kernel);  // rows
  Pass(b, a, w, h, 1, w, kernel);  // columns
  auto to8 = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (std::size_t i = 0; i < pixels.data.size(); ++i) {
    pixels.data[i] = {to8(a[i * 4]), to8(a[i * 4 + 1]), to8(a[i * 4 + 2]), to8(a[i * 4 + 3])};
  }
}

std::shared_ptr<Texture> BlurTexture(const Texture& texture, float size, float sigma) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) return nullptr;
  Pixels pixels = renderer->ReadTexture(texture);
  // Design pixels become texture pixels: size 5 at scale 2 is 10, so radius 4 and nine taps.
  GaussianBlur(pixels, size * texture.scale(), sigma * texture.scale());
  Unpremultiply(pixels);
  BleedEdgeColour(pixels);
  return renderer->MakeTexture(pixels, texture.scale());
}

}  // namespace engine
