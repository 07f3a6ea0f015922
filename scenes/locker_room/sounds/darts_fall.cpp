// The dartboard slips off its nail: a scrape down the locker doors, the heavy board thumps onto the floor
// boards, its three darts tinkle loose, and the board rocks on its rim until it lies still.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound DartsFall(Random& random) {
  const double slide = 0.22;
  const Signal scrape = Noise(random, slide, 700, 4500) * Curve(slide, {{0, 0}, {0.05, 1}, {slide, 0.6}});
  const Signal doors = Ring({{210, 0.25, 1}, {338, 0.2, 0.7}, {870, 0.1, 0.4}});
  const Signal floor = Wood(random, 110, 0.25);
  const Signal board = Wood(random, 180, 0.12);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.25 * Through(scrape, doors)});
  parts.push_back({slide + 0.1, Knock(random, floor, 1800)});
  parts.push_back({slide + 0.11, 0.5 * Knock(random, board, 2600)});
  // The darts: steel barrels on wood, one after another.
  parts.push_back({slide + 0.16, 0.22 * Unit(Coin(random, 4100, 0.05))});
  parts.push_back({slide + 0.23, 0.16 * Unit(Coin(random, 3700, 0.04))});
  parts.push_back({slide + 0.34, 0.12 * Unit(Coin(random, 4500, 0.04))});
  // Rocking on its rim, quicker and quieter.
  parts.push_back({slide + 0.42, 0.4 * Knock(random, board, 2000)});
  parts.push_back({slide + 0.6, 0.25 * Knock(random, board, 1800)});
  parts.push_back({slide + 0.72, 0.14 * Knock(random, board, 1600)});
  parts.push_back({slide + 0.8, 0.07 * Knock(random, board, 1500)});
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kDartsFall({.name = "sfx/locker_room/darts_fall", .lufs = -22, .make = DartsFall});

}  // namespace
}  // namespace sound_baker
