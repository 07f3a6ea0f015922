/*
 * Keeps each state of a two-state object under its own item name with a link to its partner, so
 * one lookup by the clicked name is enough to swap the two.
 */
#include "modes/game_switcher.h"

#include "engine/log.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace modes {

void Switcher::Init() {
  items_.clear();
}

void Switcher::Add(const SwitcherPair& pair) {
  items_.insert_or_assign(pair.a, State{.partner = pair.b, .group = pair.groupA, .sfx = pair.sfxA});
  // The pair is stored in both directions, so a click on either state leads to the other; without
  // b, a click on a just hides it.
  if (!pair.b.empty()) {
    items_.insert_or_assign(pair.b, State{.partner = pair.a, .group = pair.groupB, .sfx = pair.sfxB});
  }
}

bool Switcher::ItemClick(std::string_view item) {
  const auto it = items_.find(item);
  if (it == items_.end()) return false;
  const State state = it->second;
  Show(item, false);
  if (!state.partner.empty()) Show(state.partner, true);
  if (!state.sfx.empty()) tessel::PlaySound(state.sfx);
  return true;
}

void Switcher::Enable(std::string_view item, bool flag) {
  const auto it = items_.find(item);
  if (it == items_.end()) {
    engine::Log("gSwitcher.Enable: '{}' is not registered", item);
    return;
  }
  Show(item, flag);
  if (!it->second.partner.empty()) Show(it->second.partner, !flag);
}

void Switcher::Show(std::string_view item, bool flag) const {
  tessel::EnableWindow(item, flag);
  // An unregistered item is still switched itself; it has no group to follow.
  if (const auto it = items_.find(item); it != items_.end()) tessel::EnableItems(it->second.group, flag);
}

}  // namespace modes
