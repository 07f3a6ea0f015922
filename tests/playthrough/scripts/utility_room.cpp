// The utility room: the standard players do the search and the talks; this script opens the key cabinet,
// hangs the fallen hanger back and sorts the keys by what the cabinet shows. In regular mode each click
// sends the key that belongs on the empty hook there; in expert mode the keys slide, row by row.

#include <optional>
#include <string>
#include <vector>

#include "playthrough/harness.h"
#include "playthrough/key_slider.h"
#include "playthrough/scripts.h"
#include "scenes/utility_room/key_board.h"
#include "state/game_modes.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr int kHooks = 25;
constexpr int kHomeEmpty = 19;

std::string Key(int k) {
  return "key_" + std::to_string(k);
}
std::string Place(int p) {
  return Key(p) + "_place";
}

// Which key hangs on which hook, read from where the keys are drawn; nothing while one is on its way.
// A key in flight can pass exactly over another hook's place, so two keys on one hook mean that one of
// them is moving.
std::optional<KeyHooks> ReadHooks() {
  KeyHooks hooks;
  hooks.fill(-1);
  for (int k = 1; k <= kHooks; ++k) {
    if (k == kHomeEmpty) continue;
    const engine::Point at = tessel::GetPosition(Key(k));
    bool hung = false;
    for (int p = 1; p <= kHooks && !hung; ++p) {
      const engine::Point place = tessel::GetPosition(Place(p));
      if (at.x == place.x && at.y == place.y) {
        if (hooks[p - 1] >= 0) return std::nullopt;
        hooks[p - 1] = k;
        hung = true;
      }
    }
    if (!hung) return std::nullopt;
  }
  return hooks;
}

bool Sorted(const KeyHooks& hooks) {
  for (int p = 1; p <= kHooks; ++p)
    if (hooks[p - 1] != (p == kHomeEmpty ? -1 : p)) return false;
  return true;
}

// Regular rules: a clicked key jumps to the empty hook. The key that belongs there goes first; when the
// empty hook is the one that stays empty, any key out of place goes there to free its own hook.
int RegularClick(const KeyHooks& hooks) {
  int empty = 0;
  for (int p = 1; p <= kHooks; ++p)
    if (hooks[p - 1] < 0) empty = p;
  for (int p = 1; p <= kHooks; ++p) {
    const int k = hooks[p - 1];
    if (empty != kHomeEmpty ? k == empty : k > 0 && k != p) return p;
  }
  return empty;
}

void SortKeys(Harness& harness) {
  // The fallen hanger lies at the foot of the cabinet until it is hung back.
  if (tessel::GetVisible("hanger_broken")) {
    harness.Click("hanger_broken");
    harness.Wait(0.6);
    return;
  }
  const std::optional<KeyHooks> hooks = ReadHooks();
  if (!hooks || Sorted(*hooks)) return harness.Frame();
  const bool expert = harness.options().mode == state::GameMode::EXPERT;
  // The plan is worked out once and followed while the cabinet looks as it expects.
  static std::vector<int> plan;
  static KeyHooks expected;
  if (expert && (plan.empty() || *hooks != expected)) plan = SlideKeysHome(*hooks);
  const int hook = expert ? plan.front() : RegularClick(*hooks);
  if (!harness.CanClick(Place(hook))) return harness.Wait(0.3);  // a prompt is in the way
  harness.Click(Place(hook));
  harness.Frame();
  if (!expert) return;
  expected = *hooks;
  for (const int next : scenes::utility_room::KeyBoard::Moves(hook)) {
    if (expected[next - 1] >= 0) continue;
    expected[next - 1] = expected[hook - 1];
    expected[hook - 1] = -1;
  }
  plan.erase(plan.begin());
}

const ScriptRegistration kUtilityRoom{"utility_room", [] {
                                        SceneScript script;
                                        script.tasks["keycabinet_intro"] = [](Harness& harness) {
                                          harness.OpenCloseUp("keycabinet");
                                        };
                                        script.tasks["keycabinet_minigame"] = SortKeys;
                                        return script;
                                      }};

}  // namespace
}  // namespace playthrough
