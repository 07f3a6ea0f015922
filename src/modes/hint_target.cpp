/*
 * Picks one candidate object at random for a hint, preferring those inside the open zoom window so
 * that the hint points at something already in view.
 */
#include "modes/hint_target.h"

#include <algorithm>

#include "interface/interface_zoom_windows.h"
#include "tessel/base/extends_table.h"

namespace modes {

std::optional<HintTarget> ChooseAnyHintTarget(const std::vector<std::string>& candidates) {
  const std::optional<std::string> target = tessel::table::random(candidates);
  // The draw gives no value for an empty list, which is how a search without candidates ends up
  // with no hint.
  if (!target) return std::nullopt;
  return HintTarget{.item = *target, .window = ui::gWindowManager.GetItemWindow(*target)};
}

std::optional<HintTarget> ChooseHintTarget(const std::vector<std::string>& candidates) {
  const std::string open = ui::gWindowManager.GetActiveWindow();
  if (open.empty()) return ChooseAnyHintTarget(candidates);
  const std::vector<std::string> windowItems = ui::gWindowManager.GetWindowItems(open);
  std::vector<std::string> inside;
  std::ranges::copy_if(candidates, std::back_inserter(inside),
                       [&](const std::string& item) { return std::ranges::count(windowItems, item) > 0; });
  if (inside.empty()) {
    // The full list is handed on afterwards, since none of it lies in the window being closed.
    ui::gWindowManager.CloseActiveWindow();
    return ChooseAnyHintTarget(candidates);
  }
  // The window is open, so the object itself is seen: it is marked, not the window.
  return HintTarget{.item = *tessel::table::random(inside)};
}

}  // namespace modes
