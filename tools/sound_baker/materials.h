#pragma once

#include <span>

#include "sound_baker/blocks.h"

// Bodies and blows that several recipes share.
namespace sound_baker {

// A wooden panel: many uneven modes, the high ones short.
Signal Wood(Random& random, double hertz, double seconds);

// A blow on `body`; `hardness` is the top of its spectrum in hertz.
Signal Knock(Random& random, const Signal& body, double hardness);

// A thin metal disc; each mode is a close pair, which makes it shimmer.
Signal Coin(Random& random, double hertz, double seconds);

// A small bell.
Signal Bell(double hertz, double seconds);

// A water drop: a bubble whose pitch rises, and a tick.
Signal Drop(Random& random, double hertz);

// A music-box tine: a pure, slowly beating tone with a short metallic overtone.
Signal Tine(double hertz, double seconds);

// A wooden bar of a marimba, its overtones tuned high and short.
Signal Bar(double hertz, double seconds);

// A swish of air whose colour moves from `from_hertz` to `to_hertz` over `seconds`, at an even strength:
// the caller shapes it.
Signal Swish(Random& random, double seconds, double from_hertz, double to_hertz);

// A bunch of keys on a ring shaken `shakes` times over `seconds`: thin steel blades clinking together.
Signal Keys(Random& random, int shakes, double seconds);

// Wind in a band of noise, gusting at about `gust_hertz` by `depth`; it loops like Noise.
Signal Wind(Random& random, double seconds, double low, double high, double gust_hertz, double depth);

// A whistle of wind through a gap: a narrow band round `hertz`, swelling and fading at about `gust_hertz`.
Signal Whistle(Random& random, double seconds, double hertz, double gust_hertz);

// A bird's chirp: a sine gliding from `hertz` by the factor `glide` in `seconds`, trilled at `trill_hertz`.
Signal Chirp(double hertz, double glide, double seconds, double trill_hertz);

// Old wood creaking under a load: stick-slip at a rate that swells from `slow` to `fast` and back over
// `seconds`, heard through a wooden body of `hertz`.
Signal Creak(Random& random, double seconds, double slow, double fast, double hertz);

// A roll of thunder: low noise up to `high` that rises in `attack` and dies over `seconds`, rumbling.
Signal Rumble(Random& random, double seconds, double high, double attack);

// One roll of a thunder: when it starts, how loud it is, how long it lasts, the top of its band in hertz,
// how long it takes to rise, and where it stands from -1 (left) to 1 (right).
struct ThunderRoll {
  double start, level, seconds, high, attack, side;
};

// A thunder from its rolls, each a Rumble in its place.
Sound ThunderRolls(Random& random, std::span<const ThunderRoll> rolls);

// A hand's worth of `coins` little coins let fall onto stone tiles under shallow water: each strikes,
// rings dully through the water and settles in a few quick taps. `pitch` scales the coins' ring.
Signal Clatter(Random& random, int coins, double pitch);

// A hand sweeping through shallow water: a rush of broken water over `seconds` that rises and ebbs, and
// the drops it throws plinking back down. `size` from 0 (a ripple) to 1 (a wave) sets its weight.
Signal Splash(Random& random, double seconds, double size);

}  // namespace sound_baker
