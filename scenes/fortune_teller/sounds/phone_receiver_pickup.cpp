// The receiver lifted off its hook: the brass fork springs up with a click, the cord rattles against the
// cabinet, and a faint hum opens on the line.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PhoneReceiverPickup(Random& random) {
  const Signal cabinet = Wood(random, 260, 0.08);
  const Signal hook = Wood(random, 1800, 0.03);
  std::vector<At<Signal>> events;
  events.push_back({0, 0.7 * Knock(random, hook, 7000)});
  events.push_back({0.01, 0.35 * Coin(random, 4200, 0.12)});
  for (const double at : {0.08, 0.13, 0.2}) events.push_back({at, 0.3 * Knock(random, cabinet, 3000)});
  const Signal line = Sine(Signal(Frames(0.9), 220)) * Hump(0.9, 0.3);
  events.push_back({0.2, 0.05 * line});
  return Mono(Room(random, Mix(events), 0.4, 0.15));
}

const RecipeRegistration kPhoneReceiverPickup({.name = "sfx/fortune_teller/phone_receiver_pickup",
                                               .lufs = -22,
                                               .make = PhoneReceiverPickup});

}  // namespace
}  // namespace sound_baker
