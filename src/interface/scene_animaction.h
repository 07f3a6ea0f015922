#pragma once

// gSceneAnimaction: stateless periodic animations (swinging, pulsing transparency, wiggling) that scenes
// call every frame. t is the frame clock gTimer in seconds, angles are degrees and alpha 0..1. Callers
// fade an animation in over its first second with factor = clamp(t - start, 0, 1). An item that is not
// registered is left alone.

#include <string_view>

namespace ui::gSceneAnimaction {

// rotation = sin(t speed / 2) amplitude / 2: the amplitude is the full swing.
void Waving(std::string_view item, double speed, double amplitude);
void WavingEx(std::string_view item, double speed, double amplitude, double factor);
// rotation = sin(t speed) amplitude + base.
void WavingAdd(std::string_view item, double speed, double amplitude, double base);
// alpha = min + (max - min) (sin(t speed + phase) / 2 + 0.5).
void WavingTransparency(std::string_view item, double speed, double min, double max, double phase);
void WavingTransparencyEx(std::string_view item, double speed, double min, double max, double phase,
                          double factor);
// The built position moved by sin(t speed / 2) (ampX / 2, ampY / 2).
void Wiggle(std::string_view item, double speed, double ampX, double ampY);

}  // namespace ui::gSceneAnimaction
