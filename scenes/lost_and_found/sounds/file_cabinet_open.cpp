// The steel file cabinet's top drawer pulled open: the thumb latch clicks, the drawer runs out on its ball
// runners with a faint rattle of the folders inside, and stops at its catch with a dull ring of sheet steel.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// A drawer of thin steel sheet: a few low panel modes and a bright, short rim.
Signal SteelDrawer() {
  return Ring({{180, 0.35, 1},
               {267, 0.3, 0.7},
               {412, 0.22, 0.5},
               {655, 0.16, 0.35},
               {1130, 0.09, 0.25},
               {2210, 0.05, 0.15}});
}

Sound FileCabinetOpen(Random& random) {
  const double run = 0.55;
  const Signal drawer = SteelDrawer();
  const Signal pull = Curve(run, {{0, 0}, {0.06, 0.7}, {0.3, 1}, {0.48, 0.8}, {run, 0}});
  const Signal roll = Noise(random, run, 900, 6000) * Wander(random, run, 55, 0.5) * pull;
  const Signal balls = Slips(random, 90 + 120 * pull, 0.5) * pull;
  const Signal folders = Noise(random, run, 300, 2500) * Wander(random, run, 9, 0.8) * pull;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.35 * Unit(Coin(random, 3100, 0.04))});
  parts.push_back({0.04, 0.12 * Unit(roll)});
  parts.push_back({0.04, 0.3 * Through(balls, drawer)});
  parts.push_back({0.04, 0.06 * Unit(folders)});
  parts.push_back({0.04 + run, Knock(random, drawer, 2400)});
  parts.push_back({0.1 + run, 0.2 * Knock(random, Wood(random, 420, 0.05), 4000)});
  return Mono(Room(random, Mix(parts), 0.35, 0.18));
}

const RecipeRegistration kFileCabinetOpen({.name = "sfx/lost_and_found/file_cabinet_open",
                                           .lufs = -22,
                                           .make = FileCabinetOpen});

}  // namespace
}  // namespace sound_baker
