#include "tessel/audio/master_fade.h"

#include <algorithm>

#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"

namespace tessel {

void AudioFade(double seconds, double dir) {
  gAudioVolumeTime = seconds;
  gAudioVolumeDir = dir;
}

void ProcessAudioVolume() {
  if (gAudioVolumeTime <= 0) return;
  // A long frame may not jump the volume: below 20 frames a second the fade slows down.
  gAudioVolumeTime = std::max(0.0, gAudioVolumeTime - std::min(gDeltaTime, 0.05));
  const double volume = gAudioVolumeDir > 0 ? 1 - gAudioVolumeTime : gAudioVolumeTime;
  SetAudioVolume(std::clamp(volume, 0.0, 1.0));
}

}  // namespace tessel
