#pragma once

// The warehouse's way out without its pictures: the loose things that can be pushed aside, what moving
// each one does to the room, and what the hint button points at.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::warehouse {

// One loose thing in the way: the picture shown once it is moved, and what else moving it changes.
struct Movable {
  std::string_view item;
  std::string_view moved;        // shown with a short fade once it is moved
  bool lockedAtLoad = false;     // the cannon, until both planks are down
  std::string_view reveal;       // shown at once, or "" (the hydrant behind the wheel)
  std::string_view conceal;      // hidden at once, or ""
  std::string_view fadeIn;       // faded in slowly, or "" (the moonlight through the boards)
  std::string_view fadeInQuick;  // faded in quickly, or "" (the ball that rolls out)
};

// In the order the room lists them.
std::span<const Movable> Movables();
const Movable* FindMovable(std::string_view item);

// What the hint needs to know of the room.
struct HintState {
  bool plank_1_moved = false;
  bool plank_2_moved = false;
  bool cannon_moved = false;
  bool window_clear = false;  // the bush is pushed aside
  bool ball_picked = false;
  bool hose_picked = false;
  bool hose_held = false;  // the hose is in the inventory
};

// The items the hint highlights together, first matching rule: the ball and what keeps it in the cannon;
// the hose; once the hose is on the hydrant, the window (the bush first); else the hydrant, also while
// the wheel still hides it.
std::vector<std::string> HintTargets(const HintState& state);

// The hanging lamp's glow at `seconds` on the game clock: it swells and sinks between .1 and 1.
double LampAlpha(double seconds);

}  // namespace scenes::warehouse
