#pragma once

// The master-volume fade of the scene intro and outro: at most 1 per second and 0.05 per frame.

namespace tessel {

// Starts a fade of that many seconds: dir above 0 fades in, otherwise out. Replaces a running one.
void AudioFade(double seconds, double dir);
// One frame's step of the fade, with the frame step of the frame clock.
void ProcessAudioVolume();

}  // namespace tessel
