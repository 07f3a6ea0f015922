// The layout rules that a player's reach depends on, checked on the running scene: every findable of a
// search, every close-up's items and every passage.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "interface/interface_zoom_windows.h"
#include "playthrough/harness.h"
#include "playthrough/layout_rules.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

// An item's rectangle in the room's own (design) coordinates.
engine::Bounds InRoom(const engine::DisplayObject& object) {
  // Without a "gamescene" object there is nothing to convert against, so the content coordinates
  // come back as they are.
  const engine::Bounds content = object.ContentBounds();
  const engine::DisplayObject* room = tessel::gSDK::GetObject("gamescene");
  if (!room) return content;
  const engine::Point a = room->ContentToLocal({content.xMin, content.yMin});
  const engine::Point b = room->ContentToLocal({content.xMax, content.yMax});
  // The corners are put in order again after the conversion, so that the width and height
  // RuleBreaches takes from them are never negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// Measures the items in the scene as it stands at the call, so the caller must first open or close
// the close-up they belong to. An item that is not there gives one line and the rest are still
// measured.
std::vector<std::string> Harness::LayoutBreaches(const std::vector<std::string>& items, bool findables) {
  std::vector<std::string> breaches;
  for (const std::string& item : items) {
    const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
    if (!object) {
      breaches.push_back(fmt::format("'{}' is not in the scene", item));
      continue;
    }
    const bool reachable = aim_->SpotOn(*object).has_value();
    // Only findables have their visible share measured; a hotspot gets 1, which RuleBreaches does
    // not read. The blocker is looked up only when no spot was found.
    const MeasuredItem measured{.name = item,
                                .room = InRoom(*object),
                                .findable = findables,
                                .shown = findables ? aim_->ReachOf(*object).shown : 1,
                                .reachable = reachable,
                                .blocker = reachable ? std::string() : aim_->Blocker(*object)};
    for (std::string& line : RuleBreaches(measured)) breaches.push_back(std::move(line));
  }
  return breaches;
}

void Harness::CheckLayoutOf(const std::vector<std::string>& findables) {
  std::vector<std::string> breaches;
  // The room first, with no close-up open; then each close-up that holds findables, open.
  std::vector<std::string> room;
  std::map<std::string, std::vector<std::string>> windows;
  for (const std::string& item : findables) {
    // The window's name serves twice: it groups the findables, and it is the hotspot in the room
    // that is measured and clicked to open the close-up.
    const std::string window = ui::gWindowManager.GetItemWindow(item);
    (window.empty() ? room : windows[window]).push_back(item);
  }
  CloseCloseUp();
  std::vector<std::string> hotspots;
  for (const auto& [window, items] : windows) hotspots.push_back(window);
  for (std::string& line : LayoutBreaches(room, true)) breaches.push_back(std::move(line));
  for (std::string& line : LayoutBreaches(hotspots, false)) breaches.push_back(std::move(line));
  for (const auto& [window, items] : windows) {
    // A close-up that no click can open is passed over, and its findables stay unmeasured in this
    // run.
    if (!CanClick(window)) continue;  // already reported
    OpenCloseUp(window);
    for (std::string& line : LayoutBreaches(items, true)) breaches.push_back(std::move(line));
    // Back to the bare room, where the next window's hotspot is to be clicked.
    CloseCloseUp();
  }
  // Breaches from the room and the close-ups are gathered first, so one failure names them
  // together.
  if (!breaches.empty()) Fail(fmt::format("the layout breaks its rules: {}", fmt::join(breaches, "; ")));
}

// Applies only the centre and reach rules, to whatever view is open now; it opens and closes
// nothing.
void Harness::CheckTargets(const std::vector<std::string>& targets) {
  const std::vector<std::string> breaches = LayoutBreaches(targets, false);
  if (!breaches.empty()) Fail(fmt::format("the layout breaks its rules: {}", fmt::join(breaches, "; ")));
}

}  // namespace playthrough
