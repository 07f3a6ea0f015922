/*
 * Makes repeatable smooth noise from a seed. Random integers become uniform and then normal
 * samples, which fill a coarse grid row by row. The grid is enlarged in two passes, first across
 * and then down, with weights worked out once per column and row. The order of the draws fixes the
 * result, so an added or swapped draw changes every later sample.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace baker {

// The state advances by a fixed odd step and a copy of it is scrambled; unsigned overflow wraps by
// definition.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision, and the added half keeps the result above 0, so the
// logarithm in Normal stays finite.
double Random::Uniform() {
  return (double(Next() >> 11) + .5) * (1.0 / 9007199254740992.0);
}

// Two uniform draws give two normal samples (Box-Muller); the second is kept for the next call.
double Random::Normal() {
  if (has_spare_) {
    has_spare_ = false;
    return spare_;
  }
  const double radius = std::sqrt(-2.0 * std::log(Uniform())), angle = 6.283185307179586 * Uniform();
  spare_ = radius * std::sin(angle);
  has_spare_ = true;
  return radius * std::cos(angle);
}

namespace {

// It is 1 at 0, reaches 0 at 1 and 2, and dips below zero between them: -.0625 at 1.5.
double Cubic(double x) {  // the bicubic kernel with a = -0.5
  x = std::fabs(x);
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  if (x < 2) return ((-.5 * x + 2.5) * x - 4) * x + 2;
  return 0;
}

struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// For each output sample, the input samples that it blends and their weights.
std::vector<Taps> Resampling(int in_size, int out_size) {
  std::vector<Taps> taps(static_cast<std::size_t>(out_size));
  const double step = double(in_size) / out_size;
  for (int i = 0; i < out_size; ++i) {
    const double centre = (i + .5) * step;
    // Enlarging 4 samples to 8, output 0 has its centre at .25 and blends inputs 0 and 1. Dividing
    // by the total makes up for taps cut off at the border.
    const int lo = std::max(0, int(centre - 2 + .5)), hi = std::min(in_size, int(centre + 2 + .5));
    Taps& t = taps[i];
    t.first = lo;
    double total = 0;
    for (int x = lo; x < hi; ++x) total += Cubic(x + .5 - centre);
    for (int x = lo; x < hi; ++x) t.weights.push_back(float(Cubic(x + .5 - centre) / total));
  }
  return taps;
}

}  // namespace

Plane Noise(std::uint64_t seed, float cell_x, float cell_y, int width, int height, int scale) {
  // The grid does not depend on scale, so a seed gives the same marks at each scale. Cells must be
  // larger than 0.
  const int gw = int(width / cell_x) + 2, gh = int(height / cell_y) + 2;
  const int ow = width * scale, oh = height * scale;
  Random random(seed);
  Plane grid(gw, gh);
  for (auto& v : grid.values) v = float(random.Normal());
  const auto across = Resampling(gw, ow), down = Resampling(gh, oh);
  Plane wide(ow, gh);
  for (int y = 0; y < gh; ++y) {
    const float* src = grid.Row(y);
    float* dst = wide.Row(y);
    for (int x = 0; x < ow; ++x) {
      float sum = 0;
      const Taps& t = across[x];
      for (std::size_t k = 0; k < t.weights.size(); ++k) sum += t.weights[k] * src[t.first + k];
      dst[x] = sum;
    }
  }
  // The enlarged grid is smoother than its samples; dividing by .8 brings it back to about unit deviation.
  Plane out(ow, oh);
  // Adds whole rows at a time, which relies on out starting at zero.
  for (int y = 0; y < oh; ++y) {
    float* dst = out.Row(y);
    const Taps& t = down[y];
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const float weight = t.weights[k] / .8f;
      const float* src = wide.Row(t.first + int(k));
      for (int x = 0; x < ow; ++x) dst[x] += weight * src[x];
    }
  }
  return out;
}

}  // namespace baker
