/*
 * Sets an item's alpha, rotation or scale from sine waves of gTimer. Each call works out the value
 * afresh and overwrites the property, so nothing builds up between calls and a skipped frame does
 * no harm.
 */
#include "tessel/motion/animaction.h"

#include <algorithm>
#include <cmath>

#include "tessel/base/globals.h"
#include "tessel/display/registry.h"

namespace tessel::gAnimaction {
namespace {

// 0..1 from a sine wave of the frame clock.
double Swing(double speed, double phase) {
  // With gTimer and phase at 0 this gives 0.5, the middle of the swing.
  return std::sin(gTimer * speed + phase) * 0.5 + 0.5;
}

// The mean of the waves; an empty mix stands still at 0.
double Mean(const WaveMix& mix) {
  if (mix.waves.empty()) return 0;
  double sum = 0;
  for (const Wave& wave : mix.waves) sum += std::sin(gTimer * wave.time + wave.shift);
  return sum / static_cast<double>(mix.waves.size());
}

}  // namespace

void WavingTransparencyEx(std::string_view item, double speed, double min, double max, double phase,
                          double factor) {
  if (engine::DisplayObject* object = gSDK::GetObject(item)) {
    // The factor scales the finished value and nothing is clamped: min 0.2, max 0.8, a swing of
    // 0.5 and factor 0.5 give 0.25.
    object->alpha = static_cast<float>(std::lerp(min, max, Swing(speed, phase)) * factor);
  }
}

void WavingTransparency(std::string_view item, double speed, double min, double max, double phase) {
  WavingTransparencyEx(item, speed, min, max, phase, 1);
}

void Waving(std::string_view item, double speed, double amplitude, double factor, double offset) {
  if (engine::DisplayObject* object = gSDK::GetObject(item)) {
    // The amplitude is the whole swing from side to side: 10 with factor 1 turns the item 5 either
    // way around the offset.
    object->rotation = static_cast<float>(std::sin(gTimer * speed * 0.5) * amplitude * 0.5 * factor + offset);
  }
}

void WavingTransparencyComplex(std::string_view item, const WaveMix& waves) {
  if (engine::DisplayObject* object = gSDK::GetObject(item)) {
    // A mean of 0.5 with coef 0.5 and add 0.2 gives 0.75 * 0.5 + 0.2 = 0.575.
    object->alpha =
        static_cast<float>(std::clamp(0.5 * (Mean(waves) + 1) * waves.coef + waves.add, 0.0, 1.0));
  }
}

void WavingAngleComplex(std::string_view item, const WaveMix& waves) {
  if (engine::DisplayObject* object = gSDK::GetObject(item)) {
    object->rotation = static_cast<float>(Mean(waves) * waves.angle);
  }
}

void WavingScale(std::string_view item, const ScaleWaves& params) {
  if (engine::DisplayObject* object = gSDK::GetObject(item)) {
    const ScaleWave& x = params.xscale;
    const ScaleWave& y = params.yscale;
    // Each axis has its own wave; the default min and max of 1 hold its scale at 1.
    object->xScale = static_cast<float>(std::lerp(x.min, x.max, Swing(x.time, x.shift)));
    object->yScale = static_cast<float>(std::lerp(y.min, y.max, Swing(y.time, y.shift)));
  }
}

}  // namespace tessel::gAnimaction
