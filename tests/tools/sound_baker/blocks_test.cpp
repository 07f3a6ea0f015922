/*
 * Tests the building blocks of baked sounds, from filters and noise to loops, mixing, tones and
 * clipping, on signals whose right answer can be worked out separately. Frames turns seconds into
 * a sample count, and Clock gives the time of each sample, which Map turns into a wave. Filtering,
 * convolution and tones are held against a response, a direct sum or a plain formula.
 */
#include "sound_baker/blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sound_baker/fft.h"
#include "sound_baker/filters.h"
#include "sound_baker/measure.h"

namespace sound_baker {
namespace {

TEST(ButterworthBandTest, HasUnitGainAtItsCentreAndHalfPowerAtItsEdges) {
  struct Case {
    int order;
    double low, high;
  };
  for (const Case c : {Case{2, 35, 16000}, Case{2, 150, 6000}, Case{2, 1500, 5000}, Case{3, 200, 3500}}) {
    const auto sections = ButterworthBand(c.order, c.low, c.high);
    // A band-pass of order n has 2n poles, two to a section.
    EXPECT_EQ(sections.size(), static_cast<std::size_t>(c.order));
    // The digital filter bends the frequency axis by tan(pi * f / kRate), so its centre is the
    // geometric mean of the bent edges, bent back with atan. Plain sqrt(low * high) would drift
    // from it as the high edge rises.
    const double centre =
        std::atan(std::sqrt(std::tan(M_PI * c.low / kRate) * std::tan(M_PI * c.high / kRate))) * kRate / M_PI;
    EXPECT_NEAR(Decibels(Gain(sections, centre)), 0, 1e-6) << c.low << "-" << c.high;
    EXPECT_NEAR(Decibels(Gain(sections, c.low)), -3.01, 0.01) << c.low << "-" << c.high;
    EXPECT_NEAR(Decibels(Gain(sections, c.high)), -3.01, 0.01) << c.low << "-" << c.high;
    // A tenth of the low edge is one decade down, where the slope gives about 20 dB per order:
    // below -39 dB for order 2, below -59 for order 3.
    EXPECT_LT(Decibels(Gain(sections, c.low / 10)), -20.0 * c.order + 1);
  }
}

TEST(ButterworthBandTest, FilteringMatchesItsResponse) {
  const Signal tone = Map(Clock(0.5), [](double t) { return std::sin(2 * M_PI * 1000 * t); });
  const auto sections = ButterworthBand(2, 1500, 5000);
  const Signal out = Filter(tone, sections);
  double peak = 0;
  // The first half is skipped because the filter is still settling there, and its peak need not be
  // the steady one.
  for (std::size_t i = out.size() / 2; i < out.size(); ++i) peak = std::max(peak, std::abs(out[i]));
  EXPECT_NEAR(peak, Gain(sections, 1000), 0.01);
}

TEST(ConvolveTest, TransformAgreesWithTheDirectSum) {
  Random random("convolve");
  const Signal a = random.Uniform(-1, 1, 3001);
  const Signal b = random.Uniform(-1, 1, 257);  // large enough to go through the transform
  const Signal fast = Convolve(a, b);
  ASSERT_EQ(fast.size(), a.size() + b.size() - 1);
  // The first sample, one where all of b overlaps a, and the last: 3001 + 257 - 1 = 3257 samples
  // end at 3256.
  for (const std::size_t at : {std::size_t{0}, std::size_t{1000}, std::size_t{3256}}) {
    double sum = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      // The indices are unsigned, so at >= j must be tested first or the subtraction would wrap.
      if (at >= j && at - j < a.size()) sum += a[at - j] * b[j];
    }
    EXPECT_NEAR(fast[at], sum, 1e-9) << at;
  }
}

TEST(NoiseTest, HasUnitRmsStaysInItsBandAndLoops) {
  Random random("noise");
  const Signal noise = Noise(random, 1, 1000, 2000);
  const double energy = std::inner_product(noise.begin(), noise.end(), noise.begin(), 0.0);
  EXPECT_NEAR(std::sqrt(energy / static_cast<double>(noise.size())), 1, 1e-6);
  // The power lies in the band, and the end joins the start without a kink.
  const auto power = [](const Signal& x) { return std::inner_product(x.begin(), x.end(), x.begin(), 0.0); };
  EXPECT_GT(power(Band(noise, 700, 2800)) / energy, 0.7);
  EXPECT_LT(power(Band(noise, 8000, 16000)) / energy, 0.03);  // white noise would put a third there
  EXPECT_LT(power(Band(noise, 30, 150)) / energy, 0.03);
  EXPECT_LT(SeamRatio(Mono(noise)), 1.2);
}

TEST(FoldTest, AddsWhatSoundsPastTheLoopOntoItsStart) {
  Signal long_sound(Frames(2.5), 0);
  long_sound[5] = 1;
  long_sound[Frames(1) + 5] = 2;
  long_sound[Frames(2) + 7] = 4;
  // The sound lasts two and a half loops, so it wraps twice: sample 5 gets 1 + 2 = 3, and sample 7
  // gets the 4 from the third second.
  const Sound folded = Fold(Mono(long_sound), 1);
  ASSERT_EQ(folded.frames(), Frames(1));
  EXPECT_EQ(folded.channels[0][5], 3);
  EXPECT_EQ(folded.channels[0][7], 4);
}

TEST(MixTest, PlacesEachSoundAtItsStartAndLastsUntilTheLastEnds) {
  const Signal mixed = Mix({{0, Signal(10, 1)}, {1, Signal(5, 2)}});
  ASSERT_EQ(mixed.size(), Frames(1) + 5);
  EXPECT_EQ(mixed[0], 1);
  // Past the ten samples of the first sound and before the second starts at 1 s, the mix is
  // silent.
  EXPECT_EQ(mixed[20], 0);
  EXPECT_EQ(mixed[Frames(1) + 4], 2);
  EXPECT_THROW(Mix({At<Sound>{0, Mono(Signal(3))}, At<Sound>{0, Pan(Signal(3), 0)}}), BakeError);
}

TEST(ToneTest, SineFollowsItsCurveAndBuzzLeavesOutWhatLiesAboveHearing) {
  // A glide from 200 to 600 Hz over a second passes 400 cycles: 800 zero crossings.
  const Signal glide = Sine(Curve(1, {{0, 200}, {1, 600}}));
  int crossings = 0;
  for (std::size_t i = 1; i < glide.size(); ++i) crossings += (glide[i - 1] < 0) != (glide[i] < 0);
  EXPECT_NEAR(crossings, 800, 2);
  // At 5 kHz only three of ten partials lie below 18 kHz; a fourth would fold back as a false tone.
  const Signal buzz = Buzz(Signal(Frames(0.1), 5000), 10, 0);
  const Signal three = Map(Clock(0.1), [](double t) {
    const double phase = 2 * M_PI * 5000 * t;
    return std::sin(phase) + std::sin(2 * phase) + std::sin(3 * phase);
  });
  for (std::size_t i = 0; i < buzz.size(); i += 97) EXPECT_NEAR(buzz[i], three[i], 1e-6) << i;
}

TEST(HumpTest, RisesFromNothingToOneAtItsTopAndFallsBack) {
  const Signal hump = Hump(1, 0.25);
  EXPECT_NEAR(hump[0], 0, 1e-9);
  EXPECT_NEAR(hump[Frames(0.25)], 1, 1e-6);
  EXPECT_NEAR(hump[hump.size() - 1], 0, 1e-6);
  EXPECT_EQ(std::max_element(hump.begin(), hump.end()) - hump.begin(), static_cast<long>(Frames(0.25)));
}

// One peak for both channels: clipping each at its own would pull a sound that leans to one side to the
// middle.
TEST(SoftClipTest, RoundsOffAtThePeakOfAllChannels) {
  // The shared peak is 2, so 2 becomes tanh(2 / 2 * 1.5) and -1 becomes -tanh(1 / 2 * 1.5) =
  // -tanh(0.75). With a peak of its own the second channel would come out as loud as the first.
  const Sound clipped = SoftClip(Sound{.channels = {Signal(4, 2), Signal(4, -1)}}, 1.5);
  EXPECT_NEAR(clipped.channels[0][0], std::tanh(1.5), 1e-12);
  EXPECT_NEAR(clipped.channels[1][0], -std::tanh(0.75), 1e-12);
  // Silence has no peak to scale by, so it is refused.
  EXPECT_THROW(SoftClip(Mono(Signal(4)), 1.5), BakeError);
}

}  // namespace
}  // namespace sound_baker
