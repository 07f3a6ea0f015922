/*
 * Blurs, shifts, differentiates and halves float planes. The blurs work in two passes, rows into a
 * temporary plane and then columns into the result, which costs far less than a full square
 * window. Blur picks between them by width: GaussianBlur weighs every tap, while BoxMean keeps a
 * running sum whose cost does not grow with the window. Apart from Halve, which has no need to,
 * they stay inside the plane at its borders by repeating the edge or using one-sided differences.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace baker {
namespace {

int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// One horizontal pass of a symmetric kernel over every row.
void ConvolveRows(const Plane& in, Plane& out, const std::vector<float>& kernel) {
  // The kernel must have an odd number of taps, so that it has a centre and `radius` taps on both
  // sides.
  const int radius = int(kernel.size() / 2), w = in.width;
  std::vector<float> padded(static_cast<std::size_t>(w + 2 * radius));
  for (int y = 0; y < in.height; ++y) {
    const float* src = in.Row(y);
    // Both ends are padded with the edge sample, so the taps below need no bounds checks.
    for (int i = 0; i < radius; ++i) padded[i] = src[0], padded[w + radius + i] = src[w - 1];
    std::copy(src, src + w, padded.begin() + radius);
    float* dst = out.Row(y);
    std::fill(dst, dst + w, 0.f);
    // Tap by tap over the whole row, so that the inner loop runs along memory and vectorises.
    for (std::size_t k = 0; k < kernel.size(); ++k) {
      const float weight = kernel[k];
      const float* p = padded.data() + k;
      for (int x = 0; x < w; ++x) dst[x] += weight * p[x];
    }
  }
}

// One vertical pass: whole rows at a time, so that the inner loop runs along memory.
void ConvolveColumns(const Plane& in, Plane& out, const std::vector<float>& kernel) {
  const int radius = int(kernel.size() / 2), w = in.width, h = in.height;
  for (int y = 0; y < h; ++y) {
    float* dst = out.Row(y);
    std::fill(dst, dst + w, 0.f);
    for (int k = -radius; k <= radius; ++k) {
      const float weight = kernel[k + radius];
      // Reads rows above and below the one being written, so `in` and `out` must be different
      // planes.
      const float* src = in.Row(Clamp(y + k, 0, h - 1));
      for (int x = 0; x < w; ++x) dst[x] += weight * src[x];
    }
  }
}

void BoxRows(const Plane& in, Plane& out, int size) {
  const int r = size / 2, w = in.width;
  const float scale = 1.f / size;
  // One more sample than the window needs on the right: the last step of the loop, at x = w - 1,
  // still reads padded[w + 2 * r].
  std::vector<float> padded(static_cast<std::size_t>(w + 2 * r + 1));
  for (int y = 0; y < in.height; ++y) {
    const float* src = in.Row(y);
    for (int i = 0; i < r; ++i) padded[i] = src[0];
    std::copy(src, src + w, padded.begin() + r);
    for (int i = w + r; i < w + 2 * r + 1; ++i) padded[i] = src[w - 1];
    float* dst = out.Row(y);
    // Summed in double, as a running sum in float would gather rounding errors along the row.
    double sum = 0;
    for (int k = 0; k < size; ++k) sum += padded[k];
    for (int x = 0; x < w; ++x) {
      dst[x] = float(sum) * scale;
      // Slides the window one pixel on: the sample entering on the right is added and the one
      // leaving on the left taken off.
      sum += padded[x + size] - padded[x];
    }
  }
}

void BoxColumns(const Plane& in, Plane& out, int size) {
  const int r = size / 2, w = in.width, h = in.height;
  const float scale = 1.f / size;
  std::vector<double> sum(std::size_t(w), 0.0);
  // The window around row 0. Rows above the plane count as row 0, so with r 2 that row is added
  // three times.
  for (int k = -r; k <= r; ++k) {
    const float* src = in.Row(Clamp(k, 0, h - 1));
    for (int x = 0; x < w; ++x) sum[x] += src[x];
  }
  for (int y = 0; y < h; ++y) {
    float* dst = out.Row(y);
    for (int x = 0; x < w; ++x) dst[x] = sum[x] * scale;
    // Moves every column's sum from row y to y + 1. Clamping matches the start above, so the
    // repeated edge rows leave as often as they entered.
    const float* add = in.Row(Clamp(y + r + 1, 0, h - 1));
    const float* sub = in.Row(Clamp(y - r, 0, h - 1));
    for (int x = 0; x < w; ++x) sum[x] += add[x] - sub[x];
  }
}

}  // namespace

Plane GaussianBlur(const Plane& in, float sigma) {
  if (sigma <= 0.f || in.Empty()) return in;
  // A sigma of 1 gives a radius of 4 and so 9 taps.
  const int radius = std::max(1, int(4.f * sigma + .5f));
  std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
  float total = 0.f;
  for (int i = -radius; i <= radius; ++i)
    total += kernel[i + radius] = std::exp(-.5f * i * i / (sigma * sigma));
  // Scaled to a sum of 1, so that flat areas keep their value although the tails are cut off.
  for (auto& k : kernel) k /= total;
  Plane tmp(in.width, in.height), out(in.width, in.height);
  ConvolveRows(in, tmp, kernel);
  ConvolveColumns(tmp, out, kernel);
  return out;
}

Plane BoxMean(const Plane& in, int size) {
  if (size <= 1 || in.Empty()) return in;
  Plane tmp(in.width, in.height), out(in.width, in.height);
  BoxRows(in, tmp, size);
  BoxColumns(tmp, out, size);
  return out;
}

Plane Blur(const Plane& in, float sigma, int scale) {
  const float pixels = sigma * scale;
  if (pixels < 3.f) return GaussianBlur(in, pixels);
  // Always odd, as BoxMean needs. A sigma of 2 at scale 2 is 4 pixels and gives a window of 9;
  // three such passes have a deviation of sqrt(20), about 4.5 pixels.
  const int size = int(pixels) * 2 + 1;
  Plane out = BoxMean(in, size);
  out = BoxMean(out, size);
  return BoxMean(out, size);
}

Plane Shift(const Plane& in, int dx, int dy) {
  Plane out(in.width, in.height);
  for (int y = 0; y < in.height; ++y) {
    // Each output pixel looks back by the shift, so a positive dx moves the content right. With dx
    // 2, outputs 0, 1 and 2 all read sample 0.
    const float* src = in.Row(Clamp(y - dy, 0, in.height - 1));
    float* dst = out.Row(y);
    for (int x = 0; x < in.width; ++x) dst[x] = src[Clamp(x - dx, 0, in.width - 1)];
  }
  return out;
}

void Gradient(const Plane& in, Plane& gx, Plane& gy) {
  const int w = in.width, h = in.height;
  // The outputs are replaced before the input is read, so neither of them may be the input plane.
  gx = Plane(w, h);
  gy = Plane(w, h);
  for (int y = 0; y < h; ++y) {
    const float* row = in.Row(y);
    float* out = gx.Row(y);
    // A plane one pixel wide has no neighbour to compare with, and its gx is left as constructed;
    // gy is treated likewise at a height of one.
    if (w > 1) {
      out[0] = row[1] - row[0];
      out[w - 1] = row[w - 1] - row[w - 2];
    }
    for (int x = 1; x < w - 1; ++x) out[x] = .5f * (row[x + 1] - row[x - 1]);
    float* dy = gy.Row(y);
    if (h == 1) continue;
    const float* up = in.Row(y == 0 ? 0 : y - 1);
    const float* down = in.Row(y == h - 1 ? h - 1 : y + 1);
    // At the top and bottom the two rows are one apart, inside they are two apart, hence the half.
    const float k = (y == 0 || y == h - 1) ? 1.f : .5f;
    for (int x = 0; x < w; ++x) dy[x] = k * (down[x] - up[x]);
  }
}

// The plain average is right only for premultiplied colour; Shrink multiplies by alpha before
// calling this and divides afterwards.
Rgba Halve(const Rgba& in) {
  const int w = in.Width() / 2, h = in.Height() / 2;
  Rgba out(w, h);
  auto halve = [w, h](const Plane& src, Plane& dst) {
    for (int y = 0; y < h; ++y) {
      const float* a = src.Row(2 * y);
      const float* b = src.Row(2 * y + 1);
      float* d = dst.Row(y);
      for (int x = 0; x < w; ++x) d[x] = .25f * (a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1]);
    }
  };
  for (int c = 0; c < 3; ++c) halve(in.rgb[c], out.rgb[c]);
  halve(in.alpha, out.alpha);
  return out;
}

}  // namespace baker
