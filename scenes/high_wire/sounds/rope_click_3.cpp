// A rope end carried over to another knot, the third: a flick of the wrist and a small, high hook.
#include "rope_click.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound RopeClick3(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, high_wire::RopeClick(random, 1.12, 0.1)});
  return SoftClip(Mono(Room(random, Mix(parts), 0.4, 0.16)), 2);
}

const RecipeRegistration kRopeClick3({.name = "sfx/high_wire/rope_click_3", .lufs = -22, .make = RopeClick3});

}  // namespace
}  // namespace sound_baker
