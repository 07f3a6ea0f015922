/*
 * Gives flat colour planes a painted look. MakeFinishFields computes noise fields for the whole
 * canvas; Finish then reads them through a window, so a patch gets the values that belong to its
 * place on the canvas, wherever it was cut. FinishInBands crops overlapping strips, runs Finish on
 * each in the pool and keeps the middle rows. The fields have to be built, and the light and glow
 * maps filled by the caller, before Finish runs; after that the maps are only read, so bands can
 * share them.
 */
#include "finish.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "noise.h"
#include "thread_pool.h"

namespace baker {
namespace {

// The weights add up to 1, so a grey pixel keeps its value.
constexpr float kLuma[3] = {.3f, .59f, .11f};

Plane Luma(const std::array<Plane, 3>& c) {
  Plane out(c[0].width, c[0].height);
  for (std::size_t i = 0; i < out.Size(); ++i)
    out.values[i] = kLuma[0] * c[0].values[i] + kLuma[1] * c[1].values[i] + kLuma[2] * c[2].values[i];
  return out;
}

// Three hatchings (level, rising, falling), each showing where its own broad noise is the highest.
Plane Brush(int width, int height, int scale) {
  const int w = width * scale, h = height * scale;
  // The very low start lets the first hatching win everywhere; later ones replace it where their
  // own noise is higher, and a tie keeps the earlier one.
  Plane out(w, h), best(w, h, -1e9f);
  static constexpr int kSlope[3] = {1, 10, -7};  // tenths of a pixel per pixel
  for (int i = 0; i < 3; ++i) {
    const Plane hatch = Noise(20 + i, 11, 1.8f, width, height, scale);
    const Plane choose = Noise(30 + i, 17, 17, width, height, scale);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float c = choose.At(x, y);
        if (c <= best.At(x, y)) continue;
        best.At(x, y) = c;
        // Floor, not truncation, keeps the steps even for the falling slope: x = 5 at -7 gives
        // -3.5, so -4.
        const int shear = int(std::floor(kSlope[i] * x / 10.0));
        // The row wraps around the canvas. C++'s % keeps the sign, so h is added before the second
        // one: y = 2, shear = -10, h = 100 gives -8, then 92.
        out.At(x, y) = hatch.At(x, ((y + shear) % h + h) % h);
      }
  }
  return out;
}

Plane WindowOf(const Plane& field, const Window& win) {
  return Crop(field, win.x, win.y, win.w, win.h);
}

// Smooths while keeping edges: each pixel blends the means of four boxes set diagonally around it,
// weighted so that the box with the least variation in brightness counts most. Box means are
// computed once for the whole plane and looked up at the four offsets.
std::array<Plane, 3> Kuwahara(const std::array<Plane, 3>& c, int r) {
  // The box side is always odd, so that it has a centre pixel: r = 2 gives 3, r = 3 gives 5. For r
  // = 3 the offsets are -1 and 2.
  const int size = (r + 1) % 2 ? r + 1 : r + 2;
  const int lo = -(r / 2), hi = (r + 1) / 2;
  const Plane l = Luma(c);
  Plane l2(l.width, l.height);
  for (std::size_t i = 0; i < l.Size(); ++i) l2.values[i] = l.values[i] * l.values[i];
  const Plane mean_l = BoxMean(l, size), mean_l2 = BoxMean(l2, size);
  Plane weight(l.width, l.height);
  for (std::size_t i = 0; i < weight.Size(); ++i) {
    // Variance as the mean of squares minus the square of the mean. Rounding can take it just
    // below zero, hence the max; the small addend keeps the weight finite in flat areas, at most
    // about 1e8.
    const float var = std::max(mean_l2.values[i] - mean_l.values[i] * mean_l.values[i], 0.f) + 1e-4f;
    weight.values[i] = 1.f / (var * var);
  }
  std::array<Plane, 3> mean;
  for (int ch = 0; ch < 3; ++ch) mean[ch] = BoxMean(c[ch], size);
  const int w = l.width, h = l.height;
  std::array<Plane, 3> out{Plane(w, h), Plane(w, h), Plane(w, h)};
  std::vector<float> total(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y) {
    // The weights are summed for one row at a time, so they start over here; the output rows are
    // added to without being set first and rely on new planes being zero.
    std::fill(total.begin(), total.end(), 0.f);
    float *o0 = out[0].Row(y), *o1 = out[1].Row(y), *o2 = out[2].Row(y);
    for (int oy : {lo, hi}) {
      const int sy = std::clamp(y + oy, 0, h - 1);
      const float *wr = weight.Row(sy), *m0 = mean[0].Row(sy), *m1 = mean[1].Row(sy), *m2 = mean[2].Row(sy);
      for (int ox : {lo, hi})
        for (int x = 0; x < w; ++x) {
          const int sx = std::clamp(x + ox, 0, w - 1);
          const float k = wr[sx];
          total[x] += k;
          o0[x] += m0[sx] * k;
          o1[x] += m1[sx] * k;
          o2[x] += m2[sx] * k;
        }
    }
    for (int x = 0; x < w; ++x) {
      // Never a division by zero, as all four weights are above zero.
      const float inv = 1.f / total[x];
      o0[x] *= inv, o1[x] *= inv, o2[x] *= inv;
    }
  }
  return out;
}

}  // namespace

void MakeFinishFields(FinishMaps& maps, int width, int height, int scale, ThreadPool& pool) {
  Plane n[6], brush;
  // Each job writes a plane of its own, so no lock is needed.
  pool.ForEach(7, [&](int i) {
    static constexpr float kCell[6] = {36, 5, 36, 5, 13, .9f};
    if (i < 6)
      n[i] = Noise(1 + i, kCell[i], kCell[i], width, height, scale);
    else
      brush = Brush(width, height, scale);
  });
  const float S = float(scale);
  maps.wobble_x = Plane(n[0].width, n[0].height);
  maps.wobble_y = Plane(n[0].width, n[0].height);
  for (std::size_t i = 0; i < n[0].Size(); ++i) {
    // A broad drift plus a weaker fine one. Multiplying by the scale turns design pixels into
    // output pixels, so the drawing bends alike at each scale.
    maps.wobble_x.values[i] = (.45f * n[0].values[i] + .09f * n[1].values[i]) * S;
    maps.wobble_y.values[i] = (.45f * n[2].values[i] + .09f * n[3].values[i]) * S;
  }
  // Where the noise is 1 and the brush 0, red is multiplied by 1.022 and blue by .97; negative
  // noise shifts the other way.
  static constexpr float kTint[3] = {.022f, 0, -.03f};
  for (int c = 0; c < 3; ++c) {
    maps.paint[c] = Plane(brush.width, brush.height);
    for (std::size_t i = 0; i < brush.Size(); ++i)
      maps.paint[c].values[i] = 1 + .03f * brush.values[i] + n[4].values[i] * kTint[c];
  }
  maps.grain = std::move(n[5]);
  // A noise value of 1 becomes .007, just under two steps of an 8-bit channel.
  for (auto& v : maps.grain.values) v *= .007f;
}

// All planes must have the size of the first. Of the window only x and y are used, to find the
// patch's place in the displacement fields.
void Wobble(std::vector<Plane*> planes, const Window& win, const FinishMaps& maps) {
  if (planes.empty()) return;
  const int w = planes[0]->width, h = planes[0]->height;
  std::vector<Plane> out(planes.size(), Plane(w, h));
  for (int y = 0; y < h; ++y) {
    const float* wx = maps.wobble_x.Row(win.y + y) + win.x;
    const float* wy = maps.wobble_y.Row(win.y + y) + win.x;
    for (int x = 0; x < w; ++x) {
      // One tap serves all planes, so that they stay in register.
      const Tap tap = TapNearest(w, h, x + wx[x], y + wy[x]);
      for (std::size_t p = 0; p < planes.size(); ++p) out[p].Row(y)[x] = Sample(*planes[p], tap);
    }
  }
  // Replaced only now, since pixels read from places other than their own.
  for (std::size_t p = 0; p < planes.size(); ++p) *planes[p] = std::move(out[p]);
}

Plane Wobble(const Plane& plane, const Window& win, const FinishMaps& maps) {
  Plane out = plane;
  Wobble({&out}, win, maps);
  return out;
}

std::array<Plane, 3> Finish(const std::array<Plane, 3>& colour, const Window& win, const FinishMaps& maps,
                            const FinishLook& look) {
  const std::size_t n = colour[0].Size();
  std::array<Plane, 3> c = colour;
  {
    // Taken before any channel changes, so that all three move away from the same grey. A
    // look.colour of 0 gives grey, 1 keeps the colour.
    const Plane grey = Luma(c);
    for (int ch = 0; ch < 3; ++ch) {
      const Plane paint = WindowOf(maps.paint[ch], win);
      for (std::size_t i = 0; i < n; ++i)
        c[ch].values[i] =
            (grey.values[i] + (c[ch].values[i] - grey.values[i]) * look.colour) * paint.values[i];
    }
  }
  // After the paint, so that the hatching bends along with the drawing.
  Wobble({&c[0], &c[1], &c[2]}, win, maps);
  if (look.scale > 1) c = Kuwahara(c, look.scale);
  {
    const Plane grey = Luma(c);
    // Sharpens at two radii. The same detail goes to all three channels, which keeps the
    // differences between them.
    const Plane broad = Blur(grey, 5, look.scale), fine = Blur(grey, .8f, look.scale);
    for (std::size_t i = 0; i < n; ++i) {
      const float detail =
          .30f * (grey.values[i] - broad.values[i]) + .45f * (grey.values[i] - fine.values[i]);
      for (int ch = 0; ch < 3; ++ch) c[ch].values[i] += detail;
    }
  }
  const Plane grain = WindowOf(maps.grain, win);
  for (int ch = 0; ch < 3; ++ch) {
    const Plane light = WindowOf(maps.light[ch], win), glow = WindowOf(maps.glow[ch], win);
    float* v = c[ch].values.data();
    for (std::size_t i = 0; i < n; ++i) {
      float x = std::max(v[i], 0.f) * light.values[i];
      // The curve starts with slope 1 at .75, so there is no visible kink, and levels off towards
      // 1: an x of 1 becomes about .94.
      if (x > .75f) x = .75f + .25f * std::tanh((x - .75f) * 4);
      // A screen blend: x = .5 with a glow of .2 gives .6, and no glow changes nothing.
      x = 1 - (1 - x) * (1 - glow.values[i]);
      // The fourth power confines the tint to the darks: 1 at black, .0625 at x = .5.
      const float dark = (1 - x) * (1 - x) * (1 - x) * (1 - x);
      v[i] = std::clamp(x + dark * look.black[ch] + grain.values[i], 0.f, 1.f);
    }
  }
  return c;
}

std::array<Plane, 3> FinishInBands(const std::array<Plane, 3>& colour, const FinishMaps& maps,
                                   const FinishLook& look, ThreadPool& pool) {
  const int w = colour[0].width, h = colour[0].height;
  // Bands of a fixed height, so that the result does not depend on the number of workers.
  const int margin = 32 * look.scale, band = 96 * look.scale;
  // Rounded up for a shorter last band: at scale 2 a height of 500 gives rows 0-192, 192-384 and
  // 384-500.
  const int bands = (h + band - 1) / band;
  std::array<Plane, 3> out{Plane(w, h), Plane(w, h), Plane(w, h)};
  pool.ForEach(bands, [&](int i) {
    const int y0 = i * band, y1 = std::min(h, y0 + band);
    // Extra rows give the blurs and the wobble real neighbours to read. At scale 2 the band
    // 192-384 is finished as 128-448.
    const int top = std::max(0, y0 - margin), bottom = std::min(h, y1 + margin);
    std::array<Plane, 3> patch;
    for (int ch = 0; ch < 3; ++ch) patch[ch] = Crop(colour[ch], 0, top, w, bottom - top);
    const auto done = Finish(patch, {0, top, w, bottom - top}, maps, look);
    // Drops the margins. Bands write separate rows of the output, so they need no lock.
    for (int ch = 0; ch < 3; ++ch) std::copy(done[ch].Row(y0 - top), done[ch].Row(y1 - top), out[ch].Row(y0));
  });
  return out;
}

}  // namespace baker
