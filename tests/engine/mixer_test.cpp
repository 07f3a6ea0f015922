#include "engine/mixer.h"

#include <SDL2/SDL_hints.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "support/sound_files.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

// A silent mixer on a stepped clock, with sounds of 100 ms.
class SilentMixer : public ::testing::Test {
 protected:
  SilentMixer() {
    test::WriteWav(dir_.path() / "short.wav", 4410);
    sound_ = mixer_.Load(dir_.path() / "short.wav");
  }

  // Moves the clock and lets the mixer catch up, as the main loop does between frames.
  void Step(double ms) {
    clock_.Advance(ms);
    mixer_.Update();
  }

  PlayRequest Recorded(int loops = 0) {
    return {.loops = loops, .onEnd = [this](int channel) { ended_.push_back(channel); }};
  }

  test_support::TemporaryFolder dir_;
  SteppedClock clock_{5000};
  ScopedClock use_{clock_};
  Mixer mixer_{{.mode = MixerMode::kSilent, .channels = 4}};
  SoundId sound_ = 0;
  std::vector<int> ended_;
};

TEST_F(SilentMixer, TimesAChannelAndEndsItOnTheGameClock) {
  ASSERT_TRUE(mixer_.IsSilent());
  ASSERT_NE(sound_, 0u);
  EXPECT_DOUBLE_EQ(mixer_.LengthMs(sound_), 100);
  const auto channel = mixer_.Play(sound_, Recorded());
  ASSERT_EQ(channel, 1);
  Step(99);
  EXPECT_TRUE(mixer_.IsPlaying(1));
  EXPECT_TRUE(ended_.empty());
  Step(1);
  EXPECT_FALSE(mixer_.IsPlaying(1));
  EXPECT_EQ(ended_, std::vector<int>{1});
  Step(1000);
  EXPECT_EQ(ended_, std::vector<int>{1});  // once
}

TEST_F(SilentMixer, LoopsRepeatAndForeverNeverEnds) {
  mixer_.Play(sound_, Recorded(2));
  mixer_.Play(sound_, Recorded(-1));
  Step(299);
  EXPECT_TRUE(ended_.empty());
  Step(1);
  EXPECT_EQ(ended_, std::vector<int>{1});
  Step(60 * 60 * 1000);
  EXPECT_TRUE(mixer_.IsPlaying(2));
}

TEST_F(SilentMixer, PauseHoldsTheTimeAndFadeOutEndsEarly) {
  mixer_.Play(sound_, Recorded());
  mixer_.Play(sound_, Recorded(-1));
  Step(50);
  mixer_.Pause(1);
  EXPECT_TRUE(mixer_.IsPaused(1));
  EXPECT_TRUE(mixer_.IsPlaying(1));
  Step(1000);
  mixer_.Resume(1);
  mixer_.FadeOut(2, 30);
  Step(30);
  EXPECT_EQ(ended_, std::vector<int>{2});
  Step(20);
  EXPECT_EQ(ended_, (std::vector<int>{2, 1}));
}

TEST_F(SilentMixer, StoppedPlaysReportTheirEndBetweenFramesNotDuringTheCall) {
  mixer_.Play(sound_, Recorded(-1));
  mixer_.Stop(1);
  EXPECT_FALSE(mixer_.IsPlaying(1));
  EXPECT_TRUE(ended_.empty());
  mixer_.Update();
  EXPECT_EQ(ended_, std::vector<int>{1});
}

TEST_F(SilentMixer, TheAutomaticChoiceSkipsReservedAndUnreportedChannels) {
  mixer_.ReserveChannels(1);
  EXPECT_EQ(mixer_.Play(sound_, Recorded()), 2);
  EXPECT_EQ(mixer_.Play(sound_, Recorded()), 3);
  mixer_.Stop(2);
  // Channel 2 is silent, but its end is not reported yet: a new sound there would get its old volume.
  EXPECT_EQ(mixer_.Play(sound_, Recorded()), 4);
  EXPECT_EQ(mixer_.Play(sound_, Recorded()), std::nullopt);
  mixer_.Update();
  EXPECT_EQ(mixer_.Play(sound_, Recorded()), 2);
  // An explicit request may use a reserved channel, and replaces what plays there.
  EXPECT_EQ(mixer_.Play(sound_, {.channel = 3}), 3);
  mixer_.Update();
  EXPECT_EQ(ended_, (std::vector<int>{2, 3}));
}

TEST_F(SilentMixer, DisposingASoundStopsItsChannelsAndMakesTheHandleStale) {
  mixer_.Play(sound_, Recorded(-1));
  mixer_.Dispose(sound_);
  EXPECT_FALSE(mixer_.IsLoaded(sound_));
  EXPECT_FALSE(mixer_.IsPlaying(1));
  EXPECT_EQ(mixer_.Play(sound_), std::nullopt);
  mixer_.Update();
  EXPECT_EQ(ended_, std::vector<int>{1});
}

TEST_F(SilentMixer, VolumesAreClampedAndAGivenVolumeIsSetBeforeThePlay) {
  mixer_.SetVolume(2, 1.5f);
  EXPECT_EQ(mixer_.Volume(2), 1.f);
  mixer_.SetMasterVolume(-1);
  EXPECT_EQ(mixer_.MasterVolume(), 0.f);
  mixer_.Play(sound_, {.channel = 3, .volume = 0.25f});
  EXPECT_EQ(mixer_.Volume(3), 0.25f);
  // Fading at master volume 0 stops at once rather than never.
  mixer_.FadeOut(3, 1000);
  EXPECT_FALSE(mixer_.IsPlaying(3));
}

TEST_F(SilentMixer, TheGamesOwnOggFilesDecodeToTheirExactLength) {
  test::WriteOgg(dir_.path() / "tone.ogg", 22050);
  const SoundId ogg = mixer_.Load(dir_.path() / "tone.ogg");
  ASSERT_NE(ogg, 0u);
  EXPECT_DOUBLE_EQ(mixer_.LengthMs(ogg), 500);
}

TEST_F(SilentMixer, FilesThatDoNotDecodeAreLoggedAndGiveNoSound) {
  std::vector<std::string> log;
  SetLogEcho(false);
  {
    ScopedLogListener listen([&](std::string_view line) { log.emplace_back(line); });
    std::ofstream(dir_.path() / "junk.ogg") << "not a sound";
    EXPECT_EQ(mixer_.Load(dir_.path() / "junk.ogg"), 0u);
    EXPECT_EQ(mixer_.Load(dir_.path() / "missing.ogg"), 0u);
  }
  SetLogEcho(true);
  EXPECT_EQ(log.size(), 2u);
}

// On a device the ends come from SDL_mixer's own thread; the callbacks must still run in Update, on the
// game's thread. SDL's dummy driver plays in real time without speakers.
TEST(DeviceMixer, EndCallbacksRunOnTheGameThreadInUpdate) {
  test_support::TemporaryFolder dir;
  test::WriteWav(dir.path() / "blip.wav", 441);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Mixer mixer;
  ASSERT_FALSE(mixer.IsSilent());
  const SoundId blip = mixer.Load(dir.path() / "blip.wav");
  std::vector<std::thread::id> callers;
  ASSERT_EQ(mixer.Play(blip, {.onEnd = [&](int) { callers.push_back(std::this_thread::get_id()); }}), 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (mixer.IsPlaying(1) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(callers.empty());    // ended on the audio thread, reported only in Update
  EXPECT_EQ(mixer.Play(blip), 2);  // until then channel 1 is not free
  mixer.Update();
  EXPECT_EQ(callers, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(Mixer, OnlyOneIsOpenAtATime) {
  Mixer first({.mode = MixerMode::kSilent});
  EXPECT_EQ(CurrentMixer(), &first);
  EXPECT_THROW(Mixer({.mode = MixerMode::kSilent}), FatalError);
}

}  // namespace
}  // namespace engine
