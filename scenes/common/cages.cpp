/*
 * Sets each light to the alpha that the game clock gives it, keeping no state between calls, and
 * starts the night's wind and music.
 */
#include "scenes/common/cages.h"

#include <cmath>

#include "stage/scene_music.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_math.h"
#include "tessel/display/item_ops.h"

namespace scenes::cages {

double BreathingAlpha(const BreathingLight& light, double seconds) {
  // The sine's -1 to 1 becomes 0 to 1: at sine 0 the alpha lies midway between the two ends.
  return tessel::math::lerp(light.from, light.to, std::sin(seconds * light.speed + light.phase) / 2 + 0.5);
}

void UpdateLights(std::span<const BreathingLight> lights, double seconds) {
  for (const BreathingLight& light : lights)
    tessel::SetAlpha(light.item, static_cast<float>(BreathingAlpha(light, seconds)));
}

void PlayNight(std::string_view scene) {
  tessel::PlayStream("ambients/mystical_wind", true);
  stage::PlaySceneMusic(scene);
}

}  // namespace scenes::cages
