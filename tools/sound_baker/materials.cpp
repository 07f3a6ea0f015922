/*
 * Builds the sounds of objects, water, wind and thunder from simpler blocks. Struck things are
 * lists of Modes, each with a frequency, a ring time and a level, handed to Ring; airy things are
 * bands of noise multiplied by envelopes. Larger sounds place smaller ones in time as At events
 * and Mix them. No function keeps state: variation comes from the caller's Random, so adding or
 * removing a draw also alters what is drawn after it.
 */
#include "sound_baker/materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_baker {

Signal Wood(Random& random, double hertz, double seconds) {
  std::vector<double> ratios{1};
  // Each mode lies 8 to 28 per cent above the one before, so the 24th ends up somewhere between
  // about 6 and 290 times `hertz`.
  for (int i = 0; i < 23; ++i) ratios.push_back(ratios.back() * random.Uniform(1.08, 1.28));
  std::vector<Mode> modes;
  for (const double r : ratios) {
    const double level = random.Uniform(0.4, 1) / std::pow(r, 0.45);
    // A mode at 4 times `hertz` rings a little under half as long as the lowest.
    modes.push_back({.hertz = hertz * r, .seconds = seconds / std::pow(r, 0.55), .level = level});
  }
  return Unit(Ring(modes));
}

// The blow is a 12 ms burst of noise from 40 Hz up to `hardness`, heard through `body`. The body
// is passed in so that many blows can land on the same one.
Signal Knock(Random& random, const Signal& body, double hardness) {
  return Through(Noise(random, 0.012, 40, hardness) * Decay(0.012, 0.0003), body);
}

Signal Coin(Random& random, double hertz, double seconds) {
  std::vector<Mode> modes;
  for (const double r : {1.0, 1.73, 2.33, 3.9, 4.1}) {
    // The two modes of a pair beat against each other at 0.4 per cent of their frequency: 12 times
    // a second at 3000 Hz.
    for (const double split : {1.0, 1.004}) {
      const double level = random.Uniform(0.2, 1) / std::sqrt(r);
      modes.push_back({.hertz = hertz * r * split, .seconds = seconds / std::sqrt(r), .level = level});
    }
  }
  Signal ring = Unit(Ring(modes));
  Signal tick = 0.3 * Noise(random, 0.006, 2500, 12000) * Decay(0.006, 0.0002);
  return Mix({{0, std::move(ring)}, {0, std::move(tick)}});
}

Signal Bell(double hertz, double seconds) {
  // The second mode beats slowly with the first, twice a second for a bell of 1000 Hz. The levels
  // are not passed through Unit, unlike those of Wood and Coin.
  return Ring({{hertz, seconds, 1},
               {hertz * 1.002, seconds, 0.35},
               {hertz * 2.756, seconds / 3, 0.25},
               {hertz * 5.404, seconds / 8, 0.08}});
}

Signal Drop(Random& random, double hertz) {
  // Sixty cycles at the starting pitch, so high drops are short: 0.1 s at 600 Hz, 0.03 s at 2000
  // Hz.
  const double life = 60 / hertz;
  Signal bubble =
      Map(Clock(life),
          [&](double t) { return std::sin(2 * std::numbers::pi * hertz * t * (1 + 0.15 * t / life)); }) *
      Decay(life);
  Signal tick = 0.5 * Noise(random, 0.012, hertz / 2, hertz * 2) * Decay(0.012, 0.0003);
  return Mix({{0, 0.35 * std::move(bubble)}, {0, std::move(tick)}});
}

Signal Wind(Random& random, double seconds, double low, double high, double gust_hertz, double depth) {
  return Noise(random, seconds, low, high, 3) * Wander(random, seconds, gust_hertz, depth);
}

Signal Whistle(Random& random, double seconds, double hertz, double gust_hertz) {
  // Only the positive half of the slow noise is kept, which leaves real silences between swells;
  // squaring makes the swells more peaked.
  const Signal swell = Map(Noise(random, seconds, gust_hertz / 8, gust_hertz, 4),
                           [](double x) { return std::pow(std::max(x, 0.0), 2); });
  return Noise(random, seconds, hertz * 0.985, hertz * 1.015, 3) * swell;
}

Signal Chirp(double hertz, double glide, double seconds, double trill_hertz) {
  const Signal t = Clock(seconds);
  const Signal pitch = Map(t, [&](double time) {
    const double share = time / seconds;
    // The glide is even in musical steps: with a `glide` of 4 the pitch has doubled at half time.
    // The trill swings it 6 per cent either way.
    return hertz * std::pow(glide, share) * (1 + 0.06 * std::sin(2 * std::numbers::pi * trill_hertz * time));
  });
  return Sine(pitch) * Hump(seconds);
}

Signal Creak(Random& random, double seconds, double slow, double fast, double hertz) {
  // Runs from 0 up to 1 at half time and back, and drives both the rate of the slips and their
  // strength.
  const Signal rise =
      Map(Clock(seconds), [&](double t) { return std::pow(std::sin(std::numbers::pi * t / seconds), 1.5); });
  const Signal rate = (slow + (fast - slow) * rise) * Wander(random, seconds, 6, 0.12);
  const Signal slips = Slips(random, rate, 0.02) * (0.3 + 0.7 * rise);
  // Dense slips would pile up and drown the sparse ones, so they are scaled down: ten times the
  // rate is divided by about 2.
  const Signal friction = Band(slips / Map(rate, [](double r) { return std::pow(r, 0.3); }), 120, 5000);
  return Through(friction, Wood(random, hertz, 0.08));
}

Signal Rumble(Random& random, double seconds, double high, double attack) {
  return Noise(random, seconds, 30, high, 4) * Decay(seconds, attack) * Wander(random, seconds, 7, 0.5);
}

Signal Tine(double hertz, double seconds) {
  // At 440 Hz the close pair drifts about half a hertz apart, one slow swell roughly every two
  // seconds.
  return Ring({{hertz, seconds, 1}, {hertz * 1.0012, seconds, 0.4}, {hertz * 5.93, seconds / 6, 0.18}});
}

Signal Bar(double hertz, double seconds) {
  return Ring({{hertz, seconds, 1}, {hertz * 3.93, seconds / 4, 0.3}, {hertz * 9.2, seconds / 12, 0.1}});
}

Signal Swish(Random& random, double seconds, double from_hertz, double to_hertz) {
  constexpr int kBands = 10;
  const Signal t = Clock(seconds);
  std::vector<At<Signal>> bands;
  for (int band = 0; band < kBands; ++band) {
    // The middle of the band's slot, from 0.05 for the first band to 0.95 for the last; it sets
    // both when the band peaks and its pitch.
    const double share = (band + 0.5) / kBands;
    const double centre = from_hertz * std::pow(to_hertz / from_hertz, share);
    const Signal hump = Map(t, [&](double time) {
      // One slot away from its peak a band has fallen to about half, so where two neighbours cross
      // over, the one takes up what the other loses.
      const double distance = (time / seconds - share) * kBands / 1.2;
      return std::exp(-distance * distance);
    });
    bands.push_back({0, Noise(random, seconds, centre / 1.3, centre * 1.3, 4) * hump});
  }
  return Mix(bands);
}

Signal Keys(Random& random, int shakes, double seconds) {
  std::vector<double> blades;
  // Drawn once for the whole bunch, so the same five keys are heard again in every shake.
  for (int key = 0; key < 5; ++key) blades.push_back(random.Uniform(2300, 5200));
  std::vector<At<Signal>> clinks;
  for (int shake = 0; shake < shakes; ++shake) {
    const double start = seconds * shake / shakes;
    // Later shakes are weaker: four of them start at 1, 0.875, 0.75 and 0.625.
    const double strength = 1 - 0.5 * shake / shakes;
    for (int clink = 0; clink < 4; ++clink) {
      const double at = start + random.Uniform(0, 0.06);
      // The upper bound stays below 5 so that the cut to a whole number gives an index from 0 to
      // 4.
      const double blade = blades[static_cast<std::size_t>(random.Uniform(0, 4.999))];
      const double ring = random.Uniform(0.12, 0.3);
      const double level = strength * random.Uniform(0.4, 1);
      std::vector<Mode> modes;
      for (const double ratio : {1.0, 2.76, 5.4, 8.9}) {
        const double detune = random.Uniform(0.99, 1.01);
        modes.push_back(
            {.hertz = blade * ratio * detune, .seconds = ring / std::sqrt(ratio), .level = 1 / ratio});
      }
      const Signal tick = Noise(random, 0.004, 3000, 14000) * Decay(0.004, 0.0002);
      // The last clinks ring on after `seconds`, which only spaces the starts of the shakes.
      clinks.push_back({at, level * Unit(Ring(modes))});
      clinks.push_back({at, 0.4 * level * tick});
    }
  }
  return Mix(clinks);
}

Sound ThunderRolls(Random& random, std::span<const ThunderRoll> rolls) {
  std::vector<At<Sound>> sounds;
  for (const ThunderRoll& roll : rolls) {
    // Each roll is panned on its own before the mix, so the rolls of one thunder can come from
    // different sides.
    sounds.push_back(
        {roll.start, Pan(roll.level * Rumble(random, roll.seconds, roll.high, roll.attack), roll.side)});
  }
  return Mix(sounds);
}

Signal Clatter(Random& random, int coins, double pitch) {
  // One tile serves every coin, so that all of them seem to strike the same floor.
  const Signal tile = Wood(random, 520, 0.05);
  std::vector<At<Signal>> events;
  double start = 0;
  for (int coin = 0; coin < coins; ++coin) {
    const double hertz = pitch * random.Uniform(3000, 4600);
    double level = random.Uniform(0.7, 1);
    double gap = random.Uniform(0.05, 0.08);
    double at = start;
    // Water damps the ring at once, so each tap is short and the taps come close.
    for (int tap = 0; tap < 4; ++tap) {
      events.push_back({at, level * Band(Coin(random, hertz, random.Uniform(0.06, 0.14)), 300, 6000)});
      events.push_back({at, 0.35 * level * Knock(random, tile, 3000)});
      at += gap;
      // The taps close up as they weaken: a first gap of 60 ms shrinking by 0.7 puts them at 0,
      // 60, 102 and about 131 ms, each at half the level of the last.
      gap *= random.Uniform(0.6, 0.8);
      level *= 0.5;
    }
    events.push_back({start, 0.12 * Drop(random, random.Uniform(700, 1300))});
    start += random.Uniform(0.04, 0.11);
  }
  return Mix(events);
}

Signal Splash(Random& random, double seconds, double size) {
  // `size` opens the top of the band from 2500 Hz at 0 to 6500 Hz at 1.
  const Signal rush = Noise(random, seconds, 250, 2500 + 4000 * size, 3) * Hump(seconds, 0.3);
  const Signal hiss = 0.4 * Noise(random, seconds, 3000, 9000) * Hump(seconds, 0.2);
  std::vector<At<Signal>> events{{0, 0.5 * rush}, {0, 0.3 * size * hiss}};
  // Gives 6 drops for a ripple, 15 at a `size` of 0.5 and 24 for a full wave.
  const int drops = 6 + static_cast<int>(18 * size);
  for (int drop = 0; drop < drops; ++drop) {
    // Drops start within the middle 80 per cent of the sweep, so none comes before the water has
    // begun to move.
    const double at = random.Uniform(0.1, 0.9) * seconds;
    events.push_back({at, random.Uniform(0.2, 0.6) * Drop(random, random.Uniform(600, 2000))});
  }
  return Mix(events);
}

}  // namespace sound_baker
