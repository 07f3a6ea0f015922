/*
 * Computes a four-channel noise image from a seed, two frequencies and a number of octaves.
 * TurbulenceImage first builds a Lattice, which holds a shuffled index table and unit gradients,
 * then works out an Axis for each column, row and octave. The pixel loop only combines these: it
 * looks up four gradients, blends them and adds up the octaves. The random numbers form one
 * sequence, so the order in which the Lattice draws them decides the picture.
 */
#include "turbulence.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace baker {
namespace {

// The lattice repeats after kB cells. Wrapping with kMask works because kB is a power of two.
constexpr int kB = 0x100, kMask = 0xff;
constexpr double kPerlinN = 0x1000;
constexpr long kRandM = 2147483647, kRandA = 16807, kRandQ = 127773, kRandR = 2836;

long SetupSeed(long seed) {
  // Brings the seed into 1 to kRandM - 1: 0 becomes 1 and -5 becomes 6. From 0 the generator below
  // would return kRandM for ever.
  if (seed <= 0) seed = -(seed % (kRandM - 1)) + 1;
  if (seed > kRandM - 1) seed = kRandM - 1;
  return seed;
}

long NextRandom(long seed) {
  // Gives kRandA * seed modulo kRandM without forming the full product, so the values fit a 32-bit
  // long. A seed of 127773 gives 0 - 2836, which the next line lifts to 2147480811.
  long result = kRandA * (seed % kRandQ) - kRandR * (seed / kRandQ);
  if (result <= 0) result += kRandM;
  return result;
}

// The lattice of the reference algorithm, with the four channels' gradients side by side so that one
// look-up serves all four.
struct Lattice {
  int selector[kB + kB + 2];
  std::array<double, 8> gradient[kB + kB + 2];  // x of channels 0..3, then y of channels 0..3

  explicit Lattice(long seed) {
    double g[4][kB + kB + 2][2];
    seed = SetupSeed(seed);
    int i = 0;
    for (int k = 0; k < 4; ++k)
      for (i = 0; i < kB; ++i) {
        selector[i] = i;
        // The draw is reduced to 0 to 511 and shifted, so a component runs from -1 to 255/256
        // before it is scaled to unit length.
        for (int j = 0; j < 2; ++j) g[k][i][j] = double(((seed = NextRandom(seed)) % (kB + kB)) - kB) / kB;
        const double s = std::sqrt(g[k][i][0] * g[k][i][0] + g[k][i][1] * g[k][i][1]);
        g[k][i][0] /= s;
        g[k][i][1] /= s;
      }
    // The loops above leave i at 256, so this shuffle goes from 255 down to 1 and continues the
    // same random sequence.
    while (--i) {
      const int k = selector[i];
      const int j = int((seed = NextRandom(seed)) % kB);
      selector[i] = selector[j];
      selector[j] = k;
    }
    // Repeats the start of the tables behind their end, so that a sum of two indices, at most 255
    // + 255, needs no wrapping. The last two rounds read entries 256 and 257, which the first two
    // have filled.
    for (i = 0; i < kB + 2; ++i) {
      selector[kB + i] = selector[i];
      for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 2; ++j) g[k][kB + i][j] = g[k][i][j];
    }
    for (i = 0; i < kB + kB + 2; ++i)
      for (int c = 0; c < 4; ++c) gradient[i][c] = g[c][i][0], gradient[i][4 + c] = g[c][i][1];
  }
};

// The lattice cell and fade of one coordinate at one octave.
struct Axis {
  int b0, b1;
  double r0, r1, fade;
};

Axis AxisAt(double v) {
  // The shift makes the cast below round down for negative coordinates too, as far as -4096: -0.25
  // becomes 4095.75, which is cell 255 with an offset of .75.
  const double t = v + kPerlinN;
  const int b0 = int(t) & kMask;
  const double r0 = t - int(t);
  // The fade runs from 0 to 1 and is flat at both ends, so neighbouring cells join smoothly.
  return {b0, (b0 + 1) & kMask, r0, r0 - 1.0, r0 * r0 * (3. - 2. * r0)};
}

}  // namespace

std::vector<std::uint8_t> TurbulenceImage(const TurbulenceSpec& spec, double x0, double y0, double scale,
                                          int width, int height) {
  const Lattice lattice(spec.seed);
  const int octaves = std::max(1, spec.octaves);
  // A coordinate's lattice terms depend on its column (or row) and octave alone.
  std::vector<Axis> columns(static_cast<std::size_t>(width) * octaves);
  for (int x = 0; x < width; ++x)
    for (int o = 0; o < octaves; ++o)
      columns[std::size_t(x) * octaves + o] = AxisAt((x0 + x / scale) * spec.frequency_x * double(1 << o));
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  std::vector<Axis> rows(static_cast<std::size_t>(octaves));
  for (int y = 0; y < height; ++y) {
    // The frequency doubles with each octave, while `ratio` below halves its weight.
    for (int o = 0; o < octaves; ++o) rows[o] = AxisAt((y0 + y / scale) * spec.frequency_y * double(1 << o));
    for (int x = 0; x < width; ++x) {
      double sum[4] = {0, 0, 0, 0};
      double ratio = 1;
      for (int o = 0; o < octaves; ++o) {
        const Axis& ax = columns[std::size_t(x) * octaves + o];
        const Axis& ay = rows[o];
        const int i = lattice.selector[ax.b0], j = lattice.selector[ax.b1];
        // In these names the first digit is the side in x and the second the side in y.
        const double* g00 = lattice.gradient[lattice.selector[i + ay.b0]].data();
        const double* g10 = lattice.gradient[lattice.selector[j + ay.b0]].data();
        const double* g01 = lattice.gradient[lattice.selector[i + ay.b1]].data();
        const double* g11 = lattice.gradient[lattice.selector[j + ay.b1]].data();
        for (int c = 0; c < 4; ++c) {
          // Each term is the dot product of a corner's gradient with the offset from that corner.
          const double u0 = ax.r0 * g00[c] + ay.r0 * g00[4 + c], v0 = ax.r1 * g10[c] + ay.r0 * g10[4 + c];
          const double u1 = ax.r0 * g01[c] + ay.r1 * g01[4 + c], v1 = ax.r1 * g11[c] + ay.r1 * g11[4 + c];
          const double a = u0 + ax.fade * (v0 - u0), b = u1 + ax.fade * (v1 - u1);
          const double n = a + ay.fade * (b - a);
          sum[c] += (spec.fractal ? n : std::fabs(n)) / ratio;
        }
        ratio *= 2;
      }
      std::uint8_t* pixel = &out[(std::size_t(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) {
        // Fractal noise is signed, so a sum of 0 lands on mid grey, 127.5, stored as 128. The
        // other kind sums absolute values and starts at 0.
        const double v = spec.fractal ? (sum[c] * 255.0 + 255.0) / 2.0 : sum[c] * 255.0;
        // Clamping comes before the rounding, so 255.5 is the most that is cut to a byte.
        pixel[c] = std::uint8_t(std::clamp(v, 0.0, 255.0) + .5);
      }
    }
  }
  return out;
}

}  // namespace baker
