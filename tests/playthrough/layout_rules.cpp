/*
 * Turns one item's measurements into lines of text without touching the scene, so the limits can
 * be tested on plain numbers. The checks do not stop at the first breach: a findable can gather up
 * to four lines.
 */
#include "playthrough/layout_rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace playthrough {
namespace {

constexpr float kLeft = 10, kRight = 1014, kTop = 185, kBottom = 700;
constexpr float kSmallest = 28;
constexpr double kShown = 0.5;

}  // namespace

std::vector<std::string> RuleBreaches(const MeasuredItem& item) {
  std::vector<std::string> breaches;
  const engine::Bounds& r = item.room;
  const float cx = (r.xMin + r.xMax) / 2, cy = (r.yMin + r.yMax) / 2;
  // A centre exactly on a limit passes. An item from x 0 to 19 has its centre at 9.5 and breaches.
  if (cx < kLeft || cx > kRight || cy < kTop || cy > kBottom) {
    breaches.push_back(fmt::format("'{}' has its centre at {:.0f}, {:.0f}", item.name, cx, cy));
  }
  if (item.findable) {
    // Only the longer side counts: 40 by 5 passes, 27 by 20 does not.
    const float longer = std::max(r.xMax - r.xMin, r.yMax - r.yMin);
    if (longer < kSmallest) breaches.push_back(fmt::format("'{}' is only {:.0f} px long", item.name, longer));
    if (item.shown < kShown) {
      breaches.push_back(fmt::format("'{}' shows only {:.0f}% of itself", item.name, item.shown * 100));
    }
  }
  if (!item.reachable) {
    breaches.push_back(fmt::format("'{}' has no spot that a click reaches ({})", item.name, item.blocker));
  }
  return breaches;
}

}  // namespace playthrough
