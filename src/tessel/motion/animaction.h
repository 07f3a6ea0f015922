#pragma once

// gAnimaction: wave functions that set one property of an item from the frame clock gTimer. They keep
// no state; call them every frame to animate. An item that is not registered is left alone.

#include <string_view>
#include <vector>

namespace tessel {

// One sine wave: sin(gTimer * time + shift).
struct Wave {
  double time = 1;
  double shift = 0;
};

// Several waves averaged into one, then scaled: alpha = clamp(0.5 (mean + 1) coef + add, 0, 1), angle =
// mean * angle.
struct WaveMix {
  std::vector<Wave> waves;
  double coef = 1;
  double add = 0;
  double angle = 0;
};

// A scale that swings between min and max: w = sin(gTimer * time + shift) * 0.5 + 0.5.
struct ScaleWave {
  double time = 1;
  double shift = 0;
  double min = 1;
  double max = 1;
};

struct ScaleWaves {
  ScaleWave xscale, yscale;
};

namespace gAnimaction {

// alpha = lerp(min, max, w) * factor, w = sin(gTimer * speed + phase) * 0.5 + 0.5.
void WavingTransparencyEx(std::string_view item, double speed, double min, double max, double phase,
                          double factor);
void WavingTransparency(std::string_view item, double speed, double min, double max, double phase);
// angle = sin(gTimer * speed * 0.5) * amplitude * 0.5 * factor + offset.
void Waving(std::string_view item, double speed, double amplitude, double factor = 1, double offset = 0);
void WavingTransparencyComplex(std::string_view item, const WaveMix& waves);
void WavingAngleComplex(std::string_view item, const WaveMix& waves);
void WavingScale(std::string_view item, const ScaleWaves& params);

}  // namespace gAnimaction
}  // namespace tessel
