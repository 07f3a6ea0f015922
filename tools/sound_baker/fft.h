#pragma once

#include <functional>

#include "sound_baker/signal.h"

namespace sound_baker {

// The full linear convolution of two signals (length a + b - 1).
Signal Convolve(const Signal& a, const Signal& b);

// `x` filtered around a circle: each frequency (in hertz) scaled by `gain`. The result loops as `x` would
// if its end joined its start; it is scaled by the length of `x`, which callers normalise away.
Signal FilterCircular(const Signal& x, const std::function<double(double hertz)>& gain);

}  // namespace sound_baker
