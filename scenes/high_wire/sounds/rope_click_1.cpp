// A rope end carried over to another knot, the first: a short throw and a bright hook.
#include "rope_click.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound RopeClick1(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, high_wire::RopeClick(random, 1.0, 0.12)});
  return SoftClip(Mono(Room(random, Mix(parts), 0.4, 0.16)), 2);
}

const RecipeRegistration kRopeClick1({.name = "sfx/high_wire/rope_click_1", .lufs = -22, .make = RopeClick1});

}  // namespace
}  // namespace sound_baker
