/*
 * Keeps the room's rules as one constant table and functions that work from their arguments alone,
 * so a call here changes nothing in the room and remembers nothing. The table ties a pushed item
 * to the pictures it swaps, while the hint and the lamp are worked out afresh from the state or
 * time passed in.
 */
#include "scenes/warehouse/warehouse_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tessel/base/extends_math.h"

namespace scenes::warehouse {
namespace {

constexpr std::array kMovables{
    Movable{.item = "wheel", .moved = "wheel_moved", .reveal = "anvil", .conceal = "anvil_double"},
    Movable{.item = "plank_1", .moved = "plank_1_fallen"},
    Movable{.item = "plank_2", .moved = "plank_2_fallen"},
    Movable{.item = "window_bush", .moved = "bush_2", .fadeIn = "planks_light"},
    Movable{.item = "cannon",
            .moved = "cannon_bowed",
            .lockedAtLoad = true,
            .conceal = "rope",
            .fadeInQuick = "bowling_ball"},
};

}  // namespace

std::span<const Movable> Movables() {
  return kMovables;
}

const Movable* FindMovable(std::string_view item) {
  // Names must match whole; an unknown item gives null. The pointer leads into the constant table,
  // so it stays valid for the whole run.
  const auto it = std::ranges::find(kMovables, item, &Movable::item);
  return it == kMovables.end() ? nullptr : &*it;
}

std::vector<std::string> HintTargets(const HintState& state) {
  if (!state.ball_picked) {
    if (state.cannon_moved) return {"bowling_ball"};
    // With nothing moved this gives plank_1, plank_2 and cannon. A moved plank drops out, but the
    // cannon stays until it is moved itself.
    std::vector<std::string> targets;
    if (!state.plank_1_moved) targets.emplace_back("plank_1");
    if (!state.plank_2_moved) targets.emplace_back("plank_2");
    targets.emplace_back("cannon");
    return targets;
  }
  if (!state.hose_picked) return {"fire_hose"};
  if (!state.hose_held) return {state.window_clear ? "window_planks" : "window_bush"};
  return {"anvil"};
}

double LampAlpha(double seconds) {
  // Halving the sine and adding 0.5 brings it from -1..1 into 0..1, as the blend needs. At 0
  // seconds sin(3.02) is about 0.12, which gives 0.56 and a glow of about 0.6; one full swell
  // takes about 3.5 seconds.
  return tessel::math::lerp(0.1, 1.0, std::sin(seconds * 1.78 + 3.02) / 2 + 0.5);
}

}  // namespace scenes::warehouse
