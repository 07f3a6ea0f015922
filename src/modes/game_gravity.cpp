/*
 * Lists which object rests on which and, once Setup has switched drops on, shifts the resting ones
 * when Apply names their support.
 */
#include "modes/game_gravity.h"

#include "tessel/display/item_ops.h"

namespace modes {

void Gravity::Init() {
  items_.clear();
  avalable_ = false;
}

void Gravity::Add(std::string_view object, const GravityHold& hold) {
  items_.push_back({.object = std::string(object), .hold = hold});
}

void Gravity::Apply(std::string_view item) const {
  if (!avalable_) return;
  for (const Entry& entry : items_) {
    // Drops do not chain: what rests on a dropped object stays put. Entries are kept, so a second
    // Apply shifts again.
    if (entry.object != item) continue;
    const auto& [hold, x, y] = entry.hold;
    tessel::ShiftPosition(hold, x, y);
    if (const std::string shadow = hold + "_shadow"; tessel::IsItemExists(shadow)) {
      tessel::ShiftPosition(shadow, x, y);
    }
  }
}

}  // namespace modes
