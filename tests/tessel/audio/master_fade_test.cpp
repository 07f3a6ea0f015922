/*
 * Drives the master volume fade frame by frame through the global frame time.
 */
#include "tessel/audio/master_fade.h"

#include <gtest/gtest.h>

#include "engine/mixer.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

class MasterFade : public ::testing::Test {
 protected:
  // The frame time is global, so it is put back to 0 for later tests.
  ~MasterFade() override { gDeltaTime = 0; }
  engine::Mixer mixer_{{.mode = engine::MixerMode::kSilent, .channels = 4}};
};

double FadeFor(double frameSeconds) {
  gDeltaTime = frameSeconds;
  ProcessAudioVolume();
  return GetAudioVolume();
}

TEST_F(MasterFade, AFadeInOfOnePointFourSecondsIsSilentForItsFirstFourTenths) {
  SetAudioVolume(0);
  AudioFade(1.4, 1);
  for (int frame = 0; frame < 8; ++frame) EXPECT_NEAR(FadeFor(0.05), 0, 1e-6) << frame;  // 0.4 s
  EXPECT_NEAR(FadeFor(0.05), 0.05, 1e-6);
  // With these, 28 frames of 0.05 s make up the 1.4 s: 8 silent ones, then 20 steps of 0.05 up to
  // 1.
  for (int frame = 0; frame < 19; ++frame) FadeFor(0.05);
  EXPECT_NEAR(GetAudioVolume(), 1, 1e-6);
  EXPECT_EQ(gAudioVolumeTime, 0);
}

TEST_F(MasterFade, MovesAtMostOneTwentiethPerFrame) {
  SetAudioVolume(1);
  AudioFade(1, -1);
  EXPECT_NEAR(FadeFor(0.5), 0.95, 1e-6);  // a half-second frame still moves only 0.05
}

}  // namespace
}  // namespace tessel
