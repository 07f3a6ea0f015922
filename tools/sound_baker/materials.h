#pragma once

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

}  // namespace sound_baker
