// The desk lamp's little push switch: a dry double click, down and up.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound TableLamp(Random& random) {
  const Signal button = Wood(random, 2100, 0.03);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Knock(random, button, 6000)});
  parts.push_back({0.07, 0.3 * Knock(random, button, 4200)});
  return Mono(Room(random, Mix(parts), 0.2, 0.1));
}

const RecipeRegistration kTableLamp({.name = "sfx/lighting_control_room/table_lamp",
                                     .lufs = -30,
                                     .make = TableLamp});

}  // namespace
}  // namespace sound_baker
