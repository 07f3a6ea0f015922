// The album opened: the stiff cover lifting off the counter, then a heavy page turned over, its paper
// rustling as it bends and landing with a soft flap.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound BookPage(Random& random) {
  const Signal cover = Wood(random, 210, 0.08);
  const Signal bend = Curve(0.55, {{0, 0}, {0.08, 0.6}, {0.25, 1}, {0.42, 0.7}, {0.55, 0}});
  const Signal rustle = Noise(random, 0.55, 1800, 9000) * Wander(random, 0.55, 40, 0.6) * bend;
  const Signal body = Noise(random, 0.55, 300, 1800) * bend;
  const Signal flap = Noise(random, 0.09, 150, 1200) * Curve(0.09, {{0, 1}, {0.09, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * Knock(random, cover, 1500)});
  parts.push_back({0.08, 0.5 * Unit(rustle)});
  parts.push_back({0.08, 0.35 * Unit(body)});
  parts.push_back({0.6, 0.6 * Unit(flap)});
  return Mono(Room(random, Mix(parts), 0.5, 0.2));
}

const RecipeRegistration kBookPage({.name = "sfx/ticket_wagon_ab/book_page", .lufs = -22, .make = BookPage});

}  // namespace
}  // namespace sound_baker
