#pragma once

#include <vector>

#include "sound_baker/signal.h"

namespace sound_baker {

// One second-order section: b0 + b1 z^-1 + b2 z^-2 over 1 + a1 z^-1 + a2 z^-2.
struct Biquad {
  double b0, b1, b2, a1, a2;
};

// A Butterworth band pass of `order` (one section per order) between two frequencies in hertz, with unit
// gain at its centre, designed by the bilinear transform.
std::vector<Biquad> ButterworthBand(int order, double low_hertz, double high_hertz);

// Runs the sections over `x` in turn, from rest.
Signal Filter(Signal x, const std::vector<Biquad>& sections);

// The gain of the sections at a frequency in hertz.
double Gain(const std::vector<Biquad>& sections, double hertz);

}  // namespace sound_baker
