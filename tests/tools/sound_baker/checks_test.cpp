#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound_baker/blocks.h"
#include "sound_baker/master.h"

namespace sound_baker {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Target kAmbience{.lufs = -28, .loop = true, .loudness = Loudness::kIntegrated};

Sound Tone(double seconds, double hertz) {
  const Signal t = Clock(seconds);
  const Signal left = Map(t, [&](double s) { return std::sin(2 * std::numbers::pi * hertz * s); });
  const Signal right = Map(t, [&](double s) { return std::sin(2 * std::numbers::pi * hertz * 1.5 * s); });
  return Sound{.channels = {left, right}};
}

// Through the whole mastering, Vorbis included, since the encoder blurs the first and last samples a little.
// (A pure tone would fail even when whole: its own kinks are far smaller than that blur.)
TEST(LoopCheckTest, WholeLoopPassesAndBrokenSeamFails) {
  Random random("loop");
  const Sound whole{.channels = {0.1 * Noise(random, 2, 200, 2000), 0.1 * Noise(random, 2, 200, 2000)}};
  const Mastered mastered = Master(whole, kAmbience);
  EXPECT_THAT(mastered.verdict.faults, IsEmpty()) << mastered.verdict.figures.Line();

  Sound broken = whole;  // a slow rise under it leaves its end 0.3 above its start
  for (Signal& channel : broken.channels) {
    for (std::size_t i = 0; i < channel.size(); ++i)
      channel[i] += 0.3 * static_cast<double>(i) / channel.size();
  }
  const Mastered clicking = Master(broken, kAmbience);
  EXPECT_THAT(clicking.verdict.faults, ElementsAre(HasSubstr("click at the seam")));
}

TEST(LoopCheckTest, QuietHoleInALoopIsAGap) {
  Sound hole = Tone(2, 220);
  for (Signal& channel : hole.channels) {
    for (std::size_t i = Frames(0.6); i < Frames(1.2); ++i) channel[i] *= 1e-4;
  }
  const Verdict verdict = Judge(hole, hole.frames(), 0, kAmbience);
  EXPECT_THAT(verdict.faults, ::testing::Contains(HasSubstr("gap: a quarter second at")));
}

TEST(LoudnessCheckTest, SpikyEffectThatCannotReachItsTargetFails) {
  // One click: the peak ceiling stops the gain far short of the loudness asked for, and there is no limiter.
  Signal click(Frames(0.5));
  click[100] = 1;
  const Mastered mastered =
      Master(Mono(click), {.lufs = -16, .loop = false, .loudness = Loudness::kLoudest400Ms});
  EXPECT_THAT(mastered.verdict.faults, ElementsAre(HasSubstr("off its loudness")));
  EXPECT_LE(mastered.verdict.figures.true_peak_dbtp, kTruePeakLimit);
}

TEST(LoudnessCheckTest, MonoCountsAsPlayedOnBothSpeakers) {
  const Sound stereo = Tone(2, 220);
  const Sound mono = Mono(stereo.channels[0]);
  const Sound both = Sound{.channels = {stereo.channels[0], stereo.channels[0]}};
  EXPECT_NEAR(LoudnessLufs(mono, Loudness::kIntegrated), LoudnessLufs(both, Loudness::kIntegrated), 0.05);
  EXPECT_NEAR(LoudnessLufs(mono, Loudness::kLoudest400Ms), LoudnessLufs(both, Loudness::kLoudest400Ms), 0.05);
}

TEST(MasterTest, RefusesSilenceAndNonNumbers) {
  EXPECT_THROW(Master(Mono(Signal(1000)), kAmbience), BakeError);
  Signal broken(1000, 0.5);
  broken[10] = NAN;
  EXPECT_THROW(Master(Mono(broken), kAmbience), BakeError);
}

TEST(MasterTest, OneShotIsTrimmedWhereItFalls60DbAndKeepsItsLength) {
  Signal ping =
      Map(Clock(3), [](double t) { return std::sin(2 * std::numbers::pi * 600 * t) * std::exp(-t / 0.05); });
  const Mastered mastered =
      Master(Mono(ping), {.lufs = -22, .loop = false, .loudness = Loudness::kLoudest400Ms});
  EXPECT_THAT(mastered.verdict.faults, IsEmpty());
  // exp(-t / 0.05) reaches -60 dB at 0.345 s; the encoder must give back exactly the frames it was given.
  EXPECT_NEAR(mastered.verdict.figures.seconds, 0.345, 0.01);
}

}  // namespace
}  // namespace sound_baker
