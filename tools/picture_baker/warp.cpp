/*
 * Redraws a flat drawing inside a four-cornered area of the canvas. CornersToFlat solves once for
 * the map from canvas to drawing; Warp then sends each target pixel through Homography::Apply and
 * samples the drawing there. Working backwards from the target leaves no gaps where the drawing is
 * stretched.
 */
#include "warp.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "filters.h"

namespace baker {

void Homography::Apply(double x, double y, double& u, double& v) const {
  // The divisor varies over the canvas and gives the perspective; with m[6] and m[7] at 0 the map
  // is affine.
  const double k = m[6] * x + m[7] * y + m[8];
  u = (m[0] * x + m[1] * y + m[2]) / k;
  v = (m[3] * x + m[4] * y + m[5]) / k;
}

Homography CornersToFlat(const std::array<std::array<float, 2>, 4>& corners, float w, float h) {
  const double flat[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  double a[8][9] = {};
  for (int i = 0; i < 4; ++i) {
    const double x = corners[i][0], y = corners[i][1], u = flat[i][0], v = flat[i][1];
    // Multiplying Apply's fractions out gives two linear equations per corner. With m[8] fixed at
    // 1, the four corners yield eight equations for eight unknowns.
    double r0[9] = {x, y, 1, 0, 0, 0, -u * x, -u * y, u};
    double r1[9] = {0, 0, 0, x, y, 1, -v * x, -v * y, v};
    std::copy(r0, r0 + 9, a[2 * i]);
    std::copy(r1, r1 + 9, a[2 * i + 1]);
  }
  for (int col = 0; col < 8; ++col) {  // Gaussian elimination with partial pivoting
    int pivot = col;
    for (int r = col + 1; r < 8; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // No usable pivot means there is no single solution, as when two corners coincide.
    if (std::fabs(a[pivot][col]) < 1e-12)
      throw std::runtime_error("the four corners of data-quad are degenerate");
    std::swap(a[col], a[pivot]);
    // Clears the column above the pivot as well as below, so each unknown is a single division at
    // the end.
    for (int r = 0; r < 8; ++r) {
      if (r == col) continue;
      const double f = a[r][col] / a[col][col];
      for (int c = col; c < 9; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Homography hmg;
  for (int i = 0; i < 8; ++i) hmg.m[i] = a[i][8] / a[i][i];
  hmg.m[8] = 1;
  return hmg;
}

Rgba Warp(const Rgba& flat, const Homography& map, const Box& box, int scale) {
  const int w = box.w * scale, h = box.h * scale;
  Rgba out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double u, v;
      // Pixels are mapped by their centres: at scale 2, pixel 0 lies .25 units inside the box. The
      // .5 taken off below turns the point back into a sample index.
      map.Apply((x + .5) / scale + box.x, (y + .5) / scale + box.y, u, v);
      const float fx = float(u * scale - .5), fy = float(v * scale - .5);
      // Points up to about a pixel outside are still sampled, so the drawing's edge can fade out.
      if (fx < -1 || fy < -1 || fx > flat.Width() || fy > flat.Height()) continue;
      for (int c = 0; c < 3; ++c) out.rgb[c].At(x, y) = SampleZero(flat.rgb[c], fx, fy);
      out.alpha.At(x, y) = SampleZero(flat.alpha, fx, fy);
    }
  return out;
}

}  // namespace baker
