/*
 * Tracks which objects are back in place by two name lists: items_ holds each object once,
 * restored_ those put back. OnUse marks an object, cross-fades it with its outline and opens a
 * pick window; Update runs that window down, and CheckDone waits for it before it looks at the
 * lists.
 */
#include "modes/game_contour.h"

#include <algorithm>

#include "interface/game_effects.h"
#include "interface/interface_inventory.h"
#include "tessel/base/extends_table.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace modes {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kWindowSeconds = 1;

std::string Outline(std::string_view item) {
  return std::string(item) + "_contour";
}

}  // namespace

void ContourRestoration::Init() {
  items_.clear();
  restored_.clear();
  pick.Close();
}

void ContourRestoration::AddItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    // An object added twice is listed once, but its restored flag is cleared again.
    if (std::ranges::find(items_, item) == items_.end()) items_.push_back(item);
    EnableItem(item, false);
  }
}

void ContourRestoration::Enable(bool flag) {
  for (const std::string& item : items_) {
    const std::string outline = Outline(item);
    tessel::EnableWindow(item, flag);
    tessel::EnableWindow(outline, flag);
    if (!flag) continue;
    // Enabled yet transparent, the object is ready for OnUse to fade it in. This covers restored
    // objects too and leaves their flags alone.
    tessel::SetAlpha(item, 0);
    tessel::gEffects::Fade(outline, kFadeSeconds, 0.f, 1.f);
  }
}

void ContourRestoration::EnableItem(std::string_view item, bool flag) {
  const auto it = std::ranges::find(restored_, item);
  if (flag && it == restored_.end()) restored_.emplace_back(item);
  if (!flag && it != restored_.end()) restored_.erase(it);
}

bool ContourRestoration::IsRestored(std::string_view item) const {
  return std::ranges::find(restored_, item) != restored_.end();
}

bool ContourRestoration::OnUse(std::string_view held, std::string_view target) {
  // Only the matching pair passes: a held "vase" needs the target "vase_contour".
  if (held.empty() || std::ranges::find(items_, held) == items_.end() || target != Outline(held))
    return false;
  const std::string item(held);  // the hand is emptied below
  EnableItem(item, true);
  tessel::gEffects::Fade(item, kFadeSeconds, {}, 1.f);
  tessel::gEffects::Fade(Outline(item), kFadeSeconds, {}, 0.f);
  ui::gInventory.RemoveItem(item);
  ui::gInventory.DropItem();
  // The 1 s window outlasts the 0.5 s fades, so the last object is fully in view before the task
  // can complete.
  pick.Open(kWindowSeconds);
  return true;
}

void ContourRestoration::Update() {
  pick.Update(tessel::gDeltaTime);
}

bool ContourRestoration::CheckDone() const {
  if (pick.animate) return false;
  // With no objects added this is true at once.
  return std::ranges::all_of(items_, [this](const std::string& item) { return IsRestored(item); });
}

void ContourRestoration::Hint() const {
  std::vector<std::string> left;
  std::ranges::copy_if(items_, std::back_inserter(left),
                       [this](const std::string& item) { return !IsRestored(item); });
  // The effect gets the object's own name, not its outline's; without a pick nothing is marked.
  if (const std::optional<std::string> target = tessel::table::random(left)) ui::HintItemEffect(*target);
}

}  // namespace modes
