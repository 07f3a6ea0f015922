// The receiver laid back on its hook: the fork is pressed down with a clack and a small ring of brass,
// and the cord settles against the cabinet.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PhoneReceiverHangup(Random& random) {
  const Signal cabinet = Wood(random, 240, 0.1);
  const Signal hook = Wood(random, 1500, 0.04);
  std::vector<At<Signal>> events;
  events.push_back({0, 0.25 * Knock(random, cabinet, 2500)});
  events.push_back({0.06, Knock(random, hook, 6000)});
  events.push_back({0.06, 0.3 * Coin(random, 3800, 0.25)});
  for (const double at : {0.16, 0.24}) events.push_back({at, 0.2 * Knock(random, cabinet, 2500)});
  return Mono(Room(random, Mix(events), 0.4, 0.15));
}

const RecipeRegistration kPhoneReceiverHangup({.name = "sfx/fortune_teller/phone_receiver_hangup",
                                               .lufs = -22,
                                               .make = PhoneReceiverHangup});

}  // namespace
}  // namespace sound_baker
