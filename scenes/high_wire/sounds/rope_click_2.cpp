// A rope end carried over to another knot, the second: a longer throw and a lower, heavier hook.
#include "rope_click.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound RopeClick2(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, high_wire::RopeClick(random, 0.88, 0.16)});
  return SoftClip(Mono(Room(random, Mix(parts), 0.4, 0.16)), 2);
}

const RecipeRegistration kRopeClick2({.name = "sfx/high_wire/rope_click_2", .lufs = -22, .make = RopeClick2});

}  // namespace
}  // namespace sound_baker
