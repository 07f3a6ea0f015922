// The abandoned fountain: the basin floor opens, and the loose tiles are carried back to their sockets (in
// expert mode the tile whose socket shows water, one after another); then the puddle is touched.

#include <optional>
#include <string>

#include "playthrough/carry.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "state/game_modes.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr int kTiles = 8;

std::string Loose(int n) {
  return "part_" + std::to_string(n);
}

// Any loose tile in regular mode; in expert mode only the one whose socket is wet.
std::optional<int> TileToLay(Harness& harness, bool expert) {
  for (int n = 1; n <= kTiles; ++n) {
    if (!tessel::GetVisible(Loose(n)) || !harness.CanClick(Loose(n))) continue;
    if (expert && !tessel::GetVisible(Loose(n) + "_water")) continue;
    return n;
  }
  return std::nullopt;
}

const ScriptRegistration kFountainAb{
    "fountain_ab", [] {
      SceneScript script;
      script.tasks["look_fountain"] = [](Harness& harness) { harness.OpenCloseUp("floor"); };
      script.tasks["collect_tiles"] = [](Harness& harness) {
        if (LayDownCarried(harness, "floor_background")) return;
        const bool expert = harness.options().mode == state::GameMode::EXPERT;
        const std::optional<int> tile = TileToLay(harness, expert);
        if (!tile) return harness.Wait(0.5);
        const std::string home = Loose(*tile) + "_place";
        harness.DragTo(Loose(*tile), [&] { return CarryTarget(home); });
        harness.Wait(0.3);
      };
      // The puddle shows the fountain in its day: one touch, and the scene
      // leaves.
      script.tasks["look_puddle"] = [](Harness& harness) {
        if (tessel::GetVisible("fade_screen")) return harness.Frame();
        harness.Click("puddle");
      };
      return script;
    }};

}  // namespace
}  // namespace playthrough
