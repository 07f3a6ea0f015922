/*
 * Looks items up by name and reports what is wrong with them, through engine::Fatal or as a log
 * line. Each check resolves its names with gSDK::GetObject at the call, and the position checks
 * compare rectangles that CentredRect derives from an item's position and size. Only
 * CheckIntegrity and CheckImageScreen test dDebug; the others work whenever they are called.
 */
#include "tessel/motion/debug_checks.h"

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "tessel/base/geometry.h"
#include "tessel/base/globals.h"
#include "tessel/base/items.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

// An item's rectangle in its parent's coordinates, centred on its position, at its own size.
engine::Bounds CentredRect(const engine::DisplayObject& object) {
  const float halfWidth = object.width() / 2, halfHeight = object.height() / 2;
  return {object.x - halfWidth, object.y - halfHeight, object.x + halfWidth, object.y + halfHeight};
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return geometry::Check::RectRect(a.xMin, a.yMin, a.xMax, a.yMax, b.xMin, b.yMin, b.xMax, b.yMax);
}

// The walk starts at the parent, so an item does not count as inside itself. An empty window asks
// only for registration; an unregistered window leaves group null, which no ancestor equals, so
// the answer is false.
bool ExistsIn(std::string_view window, std::string_view item) {
  const engine::DisplayObject* object = gSDK::GetObject(item);
  if (!object) return false;
  if (window.empty()) return true;
  const engine::DisplayObject* group = gSDK::GetObject(window);
  for (const engine::DisplayObject* o = object->parent(); o; o = o->parent()) {
    if (o == group) return true;
  }
  return false;
}

}  // namespace

void CheckIntegrity(std::string_view label, const ItemList& items, std::string_view window) {
  if (!dDebug) return;
  for (const std::string& item : items) {
    if (!ExistsIn(window, item)) engine::Fatal(fmt::format("{} integrity error: {}/{}", label, window, item));
  }
}

void CheckImageScreen(std::string_view label, std::string_view window,
                      const std::vector<std::string>& items) {
  if (!dDebug) return;
  constexpr float kMargin = 32;
  for (const std::string& item : items) {
    const engine::DisplayObject* object = gSDK::GetObject(item);
    // An unregistered item has no rectangle to test; CheckIntegrity is the check that reports it.
    if (!object) continue;
    const engine::Bounds rect = CentredRect(*object);
    if (rect.xMin < kMargin || rect.xMax > gContentArea.width + kMargin ||
        rect.yMin < gContentArea.screenOrigin.y || rect.yMax > gContentArea.height) {
      engine::Log("{} Image out of screen: {}/{}", label, window, item);
    }
  }
}

void CheckItemIntersection(const std::vector<std::string>& paths) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const engine::DisplayObject* a = gSDK::GetObject(GetItem(paths[i]));
    if (!a) continue;
    // Starting at i + 1 takes each pair once and no entry with itself: 4 paths give 6 pairs.
    for (std::size_t j = i + 1; j < paths.size(); ++j) {
      // The rectangles are in parent coordinates, so they are compared only within one window.
      if (GetItemWindow(paths[j]) != GetItemWindow(paths[i])) continue;
      const engine::DisplayObject* b = gSDK::GetObject(GetItem(paths[j]));
      if (b && Overlap(CentredRect(*a), CentredRect(*b))) {
        engine::Log("Items intersected: {}, {}", paths[i], paths[j]);
      }
    }
  }
}

void CheckItemSize(const ItemList& items, float minWidth, float minHeight) {
  for (const std::string& item : items) {
    const engine::DisplayObject* object = gSDK::GetObject(item);
    // One short side is enough: with the minimum at 44 by 44, 50 by 40 is logged and 44 by 44
    // passes.
    if (object && (object->width() < minWidth || object->height() < minHeight)) {
      engine::Log("Item is too small: {}", item);
    }
  }
}

// All callers share one previous reading, so a measurement is two calls with no other call between
// them: readings of 1000 and 1016 give 16.
double CheckTimer() {
  static double previous = 0;
  const double now = engine::NowMs();
  const double elapsed = now - previous;
  previous = now;
  return elapsed;
}

namespace gSDK {

engine::DisplayObject& CheckFunctionObject(std::string_view fname, std::string_view name) {
  if (name.empty()) engine::Fatal(fmt::format("Calling function: {} for undefined object", fname));
  engine::DisplayObject* object = GetObject(name);
  if (!object) engine::Fatal(fmt::format("{}: Unknown window name '{}'", fname, name));
  return *object;
}

}  // namespace gSDK
}  // namespace tessel
