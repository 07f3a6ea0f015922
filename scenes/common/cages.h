#pragma once

// What the three cages behind the big top share: the moonlight that breathes through the fog over them,
// and the night they sound of.

#include <span>
#include <string_view>

namespace scenes::cages {

// One layer of light whose alpha swings between two values: lerp(from, to, sin(t * speed + phase) / 2 +
// 0.5), t the game clock in seconds.
struct BreathingLight {
  std::string_view item;
  double speed;  // radians per second
  double from, to;
  double phase;
};

// A full turn as the cages' light tables give their speeds in.
constexpr double kTurn = 6.2831853;

double BreathingAlpha(const BreathingLight& light, double seconds);
// Sets every layer's alpha for the time.
void UpdateLights(std::span<const BreathingLight> lights, double seconds);

// The wind over the yard, looping, then the scene's own music.
void PlayNight(std::string_view scene);

}  // namespace scenes::cages
