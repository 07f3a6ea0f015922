// The layout rules that a player's reach depends on, checked on the running scene: every findable of a
// search, every close-up's items and every passage.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "interface/interface_zoom_windows.h"
#include "playthrough/harness.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

// Whatever must be clicked has its centre in this part of the design space.
constexpr float kLeft = 10, kRight = 1014, kTop = 185, kBottom = 700;
// A findable's longer side, in design pixels, and the share of it that shows.
constexpr float kSmallest = 28;
constexpr double kShown = 0.5;

// An item's rectangle in the room's own (design) coordinates.
engine::Bounds InRoom(const engine::DisplayObject& object) {
  const engine::Bounds content = object.ContentBounds();
  const engine::DisplayObject* room = tessel::gSDK::GetObject("gamescene");
  if (!room) return content;
  const engine::Point a = room->ContentToLocal({content.xMin, content.yMin});
  const engine::Point b = room->ContentToLocal({content.xMax, content.yMax});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

std::vector<std::string> Harness::LayoutBreaches(const std::vector<std::string>& items, bool findables) {
  std::vector<std::string> breaches;
  for (const std::string& item : items) {
    const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
    if (!object) {
      breaches.push_back(fmt::format("'{}' is not in the scene", item));
      continue;
    }
    const engine::Bounds room = InRoom(*object);
    const float cx = (room.xMin + room.xMax) / 2, cy = (room.yMin + room.yMax) / 2;
    if (cx < kLeft || cx > kRight || cy < kTop || cy > kBottom) {
      breaches.push_back(fmt::format("'{}' has its centre at {:.0f}, {:.0f}", item, cx, cy));
    }
    if (findables) {
      const float longer = std::max(room.xMax - room.xMin, room.yMax - room.yMin);
      if (longer < kSmallest) breaches.push_back(fmt::format("'{}' is only {:.0f} px long", item, longer));
      const Aim::Reach reach = aim_->ReachOf(*object);
      if (reach.shown < kShown) {
        breaches.push_back(fmt::format("'{}' shows only {:.0f}% of itself", item, reach.shown * 100));
      }
    }
    if (!aim_->SpotOn(*object)) {
      breaches.push_back(
          fmt::format("'{}' has no spot that a click reaches ({})", item, aim_->Blocker(*object)));
    }
  }
  return breaches;
}

void Harness::CheckLayoutOf(const std::vector<std::string>& findables) {
  std::vector<std::string> breaches;
  // The room first, with no close-up open; then each close-up that holds findables, open.
  std::vector<std::string> room;
  std::map<std::string, std::vector<std::string>> windows;
  for (const std::string& item : findables) {
    const std::string window = ui::gWindowManager.GetItemWindow(item);
    (window.empty() ? room : windows[window]).push_back(item);
  }
  CloseCloseUp();
  std::vector<std::string> hotspots;
  for (const auto& [window, items] : windows) hotspots.push_back(window);
  for (std::string& line : LayoutBreaches(room, true)) breaches.push_back(std::move(line));
  for (std::string& line : LayoutBreaches(hotspots, false)) breaches.push_back(std::move(line));
  for (const auto& [window, items] : windows) {
    if (!CanClick(window)) continue;  // already reported
    OpenCloseUp(window);
    for (std::string& line : LayoutBreaches(items, true)) breaches.push_back(std::move(line));
    CloseCloseUp();
  }
  if (!breaches.empty()) Fail(fmt::format("the layout breaks its rules: {}", fmt::join(breaches, "; ")));
}

}  // namespace playthrough
