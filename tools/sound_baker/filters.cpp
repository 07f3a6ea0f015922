#include "sound_baker/filters.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace sound_baker {
namespace {

using Complex = std::complex<double>;

}  // namespace

std::vector<Biquad> ButterworthBand(int order, double low_hertz, double high_hertz) {
  if (order < 1 || !(low_hertz > 0 && low_hertz < high_hertz && high_hertz < kRate / 2.0)) {
    throw BakeError("no band pass of order " + std::to_string(order) + " from " + std::to_string(low_hertz) +
                    " to " + std::to_string(high_hertz) + " Hz");
  }
  const double twice_rate = 2.0 * kRate;
  // Pre-warped edges, so that the digital filter has its edges where they were asked for.
  const double low = twice_rate * std::tan(std::numbers::pi * low_hertz / kRate);
  const double high = twice_rate * std::tan(std::numbers::pi * high_hertz / kRate);
  const double width = high - low;
  const double centre = std::sqrt(low * high);

  // Each low-pass pole becomes two band-pass poles; a pole off the real axis makes a section with its
  // conjugate, and poles on the axis make sections in pairs.
  std::vector<Biquad> sections;
  std::vector<double> real_poles;
  for (int k = 0; k < order; ++k) {
    const Complex prototype = std::polar(1.0, std::numbers::pi * (2 * k + 1 + order) / (2 * order));
    const Complex half = prototype * width / 2.0;
    const Complex root = std::sqrt(half * half - centre * centre);
    for (const Complex analog : {half + root, half - root}) {
      const Complex pole = (twice_rate + analog) / (twice_rate - analog);
      if (std::abs(pole.imag()) < 1e-9) {
        real_poles.push_back(pole.real());
      } else if (pole.imag() > 0) {
        sections.push_back({1, 0, -1, -2 * pole.real(), std::norm(pole)});
      }
    }
  }
  for (std::size_t i = 0; i + 1 < real_poles.size(); i += 2) {
    sections.push_back({1, 0, -1, -(real_poles[i] + real_poles[i + 1]), real_poles[i] * real_poles[i + 1]});
  }
  // Each section has one zero at 0 Hz and one at the Nyquist frequency; scale the cascade to 1 at the centre.
  const double centre_hertz = std::atan(centre / twice_rate) * kRate / std::numbers::pi;
  const double gain = Gain(sections, centre_hertz);
  sections.front().b0 /= gain;
  sections.front().b1 /= gain;
  sections.front().b2 /= gain;
  return sections;
}

Signal Filter(Signal x, const std::vector<Biquad>& sections) {
  for (const Biquad& s : sections) {
    double z1 = 0;
    double z2 = 0;
    for (double& sample : x) {
      const double in = sample;
      const double out = s.b0 * in + z1;
      z1 = s.b1 * in - s.a1 * out + z2;
      z2 = s.b2 * in - s.a2 * out;
      sample = out;
    }
  }
  return x;
}

double Gain(const std::vector<Biquad>& sections, double hertz) {
  const Complex z = std::polar(1.0, -2 * std::numbers::pi * hertz / kRate);  // z^-1
  Complex response = 1;
  for (const Biquad& s : sections) {
    response *= (s.b0 + s.b1 * z + s.b2 * z * z) / (1.0 + s.a1 * z + s.a2 * z * z);
  }
  return std::abs(response);
}

}  // namespace sound_baker
