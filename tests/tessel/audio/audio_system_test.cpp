/*
 * Checks channel choice, volumes, stopping, pausing and loading of the global audio system against
 * a mixer that makes no sound. Each test gets freshly written sound files, a newly initialised
 * system and a clock that moves only when told, so the ends of sounds and fades can be checked to
 * the millisecond. The free functions act on the shared gAudioSystem, while the fixture's mixer
 * shows what really runs on each channel.
 */
#include "tessel/audio/audio_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "support/sound_files.h"
#include "support/temporary_folder.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

// The audio system over a silent mixer of 8 channels, with 100 ms sounds in a resource folder of its own.
class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"sfx/pop", "sfx/rattle", "ambients/rain", "music/waltz", "music/waltz_dark"}) {
      const fs::path file = dir_.path() / "audio" / (std::string(name) + ".wav");
      fs::create_directories(file.parent_path());
      test::WriteWav(file, 4410);
    }
    // The sounds are found through this directory, so it has to be set before the first play.
    engine::SetResourceDirectory(dir_.path());
    // The system is global; a fresh value drops the volumes and loaded sounds of the test before.
    gAudioSystem = AudioSystem{};
    gAudioSystem.Init(".wav", ".wav");
    gAudioSystem.SetVolumes(1, 1);
    SetAudioVolume(1);  // Init leaves the master at 0 for the scene intro to raise
  }

  // Runs before the members are destroyed, so the sounds are released while the mixer and the
  // folder still exist.
  void TearDown() override {
    gAudioSystem.Release();
    engine::SetResourceDirectory(old_resources_);
  }

  // The clock moves first, so that the update sees the new time. A step of 0 lets the mixer take
  // note of a stop without time passing.
  void Step(double ms) {
    clock_.Advance(ms);
    mixer_.Update();
  }

  // Read at construction, before SetUp changes the directory, so TearDown can put it back.
  const fs::path old_resources_ = engine::ResourceDirectory();
  test_support::TemporaryFolder dir_;
  engine::SteppedClock clock_;
  engine::ScopedClock use_{clock_};
  // Declared after the clock and its scope, hence destroyed before them.
  engine::Mixer mixer_{{.mode = engine::MixerMode::kSilent, .channels = 8}};
};

TEST_F(AudioSystemTest, InitReservesTheMusicChannelAndSilencesTheMaster) {
  // Called again because SetUp has raised the master volume since its own Init.
  gAudioSystem.Init(".wav", ".wav");
  EXPECT_EQ(GetAudioVolume(), 0);
  EXPECT_EQ(mixer_.ReservedChannels(), 1);
  // Channel 1 is kept for music, so the first effect gets 2 and the stream 3, even though no music
  // plays yet.
  EXPECT_EQ(PlaySound("sfx/pop"), 2);
  EXPECT_EQ(PlayStream("ambients/rain", true), 3);
  EXPECT_EQ(PlayMusic("music/waltz", true), 1);
}

// Asking for a loop that already runs returns its channel, for sounds and streams alike; the next
// free number shows that nothing extra was started.
TEST_F(AudioSystemTest, ALoopingSoundThatRunsIsNotStartedTwice) {
  const int channel = PlaySound("sfx/rattle", true);
  EXPECT_EQ(PlaySound("sfx/rattle", true), channel);
  EXPECT_EQ(PlayStream("ambients/rain", true), channel + 1);
  EXPECT_EQ(PlayStream("ambients/rain", true), channel + 1);
  // Not looping: a second copy starts.
  EXPECT_EQ(PlaySound("sfx/rattle"), channel + 2);

  StopSound(channel);
  Step(0);
  const int again = PlaySound("sfx/rattle", true);
  // Once stopped, the loop must start afresh. Which channel it gets is left open.
  EXPECT_NE(again, -1);
  EXPECT_TRUE(mixer_.IsPlaying(again));
}

// Mended: the loop's old channel may carry another sound by now; that is no reason to skip the loop.
TEST_F(AudioSystemTest, ALoopWhoseChannelWentToAnotherSoundStartsAgain) {
  const int channel = PlaySound("sfx/rattle", true);
  StopSound(channel);
  Step(0);
  // The freed channel goes to pop, so the channel remembered for the rattle now carries a
  // different sound.
  EXPECT_EQ(PlaySound("sfx/pop", true), channel);
  const int rattle = PlaySound("sfx/rattle", true);
  EXPECT_NE(rattle, channel);
  EXPECT_EQ(mixer_.SoundOn(rattle), gAudioSystem.tracks.at("audio/sfx/rattle").handle);
}

TEST_F(AudioSystemTest, ASoundWithItsOwnVolumeGivesTheChannelBackToTheEffectVolume) {
  SetSFXVolume(0.8);
  const int channel = PlaySound("sfx/pop", false, 0.5);
  // The sound's own volume is multiplied by the effect volume: 0.5 times 0.8 is 0.4. The sound
  // lasts 100 ms, so at 99 ms the channel still has 0.4 and at 100 ms it returns to 0.8.
  EXPECT_FLOAT_EQ(GetAudioVolume(channel), 0.4f);
  Step(99);
  EXPECT_FLOAT_EQ(GetAudioVolume(channel), 0.4f);
  Step(1);
  EXPECT_FLOAT_EQ(GetAudioVolume(channel), 0.8f);
}

TEST_F(AudioSystemTest, EffectAndMusicVolumesKeepToTheirChannels) {
  SetMusicVolume(0.3);
  SetSFXVolume(0.6);
  EXPECT_FLOAT_EQ(GetAudioVolume(1), 0.3f);
  // Channel 1 belongs to music and 2 to 8 to effects; setting one group must leave the other
  // alone.
  for (int channel = 2; channel <= 8; ++channel) EXPECT_FLOAT_EQ(GetAudioVolume(channel), 0.6f) << channel;
  SetMusicVolume(0.9);
  EXPECT_FLOAT_EQ(GetAudioVolume(2), 0.6f);
  EXPECT_FLOAT_EQ(GetMusicVolume(), 0.9f);
  // Without a channel number the call sets the master volume.
  SetAudioVolume(0.5);
  EXPECT_FLOAT_EQ(GetAudioVolume(), 0.5f);
}

TEST_F(AudioSystemTest, PlayMusicReplacesTheTrackAtOnce) {
  PlayMusic("music/waltz", true);
  const auto dark = PlayMusic("music/waltz_dark", true);
  EXPECT_EQ(dark, 1);
  // No step lies between the two plays, so the new track holds channel 1 immediately.
  EXPECT_EQ(mixer_.SoundOn(1), gAudioSystem.streams.at("audio/music/waltz_dark").handle);
}

// Zero means all channels for PauseSound but is refused here, and the running loop goes on.
TEST_F(AudioSystemTest, StopSoundRefusesChannelsOfZeroAndBelow) {
  const int channel = PlaySound("sfx/rattle", true);
  std::vector<std::string> log;
  {
    engine::ScopedLogListener listen([&](std::string_view line) { log.emplace_back(line); });
    StopSound(-1);
    StopSound(0);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"StopSound: audio track '-1' not found",
                                           "StopSound: audio track '0' not found"}));
  EXPECT_TRUE(mixer_.IsPlaying(channel));
  // The fade lasts 250 ms, so the channel plays at 249 and is silent at 250. A loop is used
  // because a plain 100 ms sound would have ended by itself.
  StopSound(channel, 0.25);
  Step(249);
  EXPECT_TRUE(mixer_.IsPlaying(channel));
  Step(1);
  EXPECT_FALSE(mixer_.IsPlaying(channel));
}

TEST_F(AudioSystemTest, PauseSoundHoldsOneChannelOrAll) {
  const int pop = PlaySound("sfx/pop");
  const int rain = PlayStream("ambients/rain", true);
  PauseSound(pop, true);
  EXPECT_TRUE(mixer_.IsPaused(pop));
  EXPECT_FALSE(mixer_.IsPaused(rain));
  PauseSound(0, true);
  EXPECT_TRUE(mixer_.IsPaused(rain));
  // Resuming all channels also frees pop, which had been paused on its own.
  PauseSound(0, false);
  EXPECT_FALSE(mixer_.IsPaused(pop));
  EXPECT_FALSE(mixer_.IsPaused(rain));
}

TEST_F(AudioSystemTest, ReleaseDisposesEverySoundAndTheNextPlayLoadsAgain) {
  // Set below 1 so that the check for a volume of 1 after Release shows a real reset.
  SetSFXVolume(0.5);
  PlaySound("sfx/pop");
  PlayMusic("music/waltz", true);
  const engine::SoundId pop = gAudioSystem.tracks.at("audio/sfx/pop").handle;
  const engine::SoundId waltz = gAudioSystem.streams.at("audio/music/waltz").handle;
  gAudioSystem.Release();
  EXPECT_TRUE(gAudioSystem.tracks.empty());
  EXPECT_TRUE(gAudioSystem.streams.empty());
  EXPECT_FALSE(mixer_.IsLoaded(pop));
  EXPECT_FALSE(mixer_.IsLoaded(waltz));
  for (int channel = 1; channel <= 8; ++channel) {
    EXPECT_FALSE(mixer_.IsPlaying(channel));
    EXPECT_EQ(GetAudioVolume(channel), 1) << channel;
  }
  PlaySound("sfx/pop");
  const engine::SoundId reloaded = gAudioSystem.tracks.at("audio/sfx/pop").handle;
  EXPECT_NE(reloaded, pop);
  EXPECT_TRUE(mixer_.IsLoaded(reloaded));
}

TEST_F(AudioSystemTest, AMissingFileIsLookedForOnceAndPlaysGiveMinusOne) {
  std::vector<std::string> log;
  // Keeps the expected messages out of the test output; it is switched back on below.
  engine::SetLogEcho(false);
  {
    engine::ScopedLogListener listen([&](std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(PlaySound("sfx/tiger_roar"), -1);
    EXPECT_EQ(PlaySound("sfx/tiger_roar", true), -1);
    EXPECT_EQ(PlayMusic("music/none"), -1);
  }
  engine::SetLogEcho(true);
  // Two plays of the roar give one message, because the failed search is remembered.
  EXPECT_EQ(log, (std::vector<std::string>{"Missing sound file 'audio/sfx/tiger_roar.wav'",
                                           "Missing sound file 'audio/music/none.wav'"}));
}

TEST_F(AudioSystemTest, APlayWithNoFreeChannelGivesMinusOne) {
  // Eight channels less the one for music leave seven, and with no step none of them ends.
  for (int i = 0; i < 7; ++i) ASSERT_NE(PlaySound("sfx/pop"), -1);
  EXPECT_EQ(PlaySound("sfx/pop"), -1);
}

TEST_F(AudioSystemTest, InitAudioTakesTheSettingsInForce) {
  // No source is set yet, so both volumes take the default of 0.75.
  InitAudio();
  EXPECT_FLOAT_EQ(GetAudioVolume(1), 0.75f);
  EXPECT_FLOAT_EQ(GetAudioVolume(2), 0.75f);
  SetAudioSettingsSource([] { return AudioSettings{.sfx = 0.2, .music = 0.4}; });
  InitAudio();
  EXPECT_FLOAT_EQ(GetAudioVolume(1), 0.4f);
  EXPECT_FLOAT_EQ(GetAudioVolume(8), 0.2f);
  EXPECT_DOUBLE_EQ(GetSFXVolume(), 0.2);
  // The source is global and would otherwise reach later tests.
  SetAudioSettingsSource(nullptr);
}

}  // namespace
}  // namespace tessel
