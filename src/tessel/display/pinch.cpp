/*
 * Turns finger events into pan and zoom of the game scene through one shared gesture. The first
 * finger down starts it, two fingers some distance apart switch it from panning to zooming, and
 * lifting the last one clears it. PinchListener counts the fingers before the phase functions
 * change the stored touches, so a finger that has just landed is included in the count.
 */
#include "tessel/display/pinch.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/log.h"
#include "tessel/base/extends_math.h"
#include "tessel/display/game_window.h"

namespace tessel {
namespace {

struct Gesture {
  bool isFocus = false;
  std::map<int, engine::TouchEvent> previousTouches;  // by touch id: the last event of each finger
  std::optional<engine::Point> middlePoint;           // the pivot, content coordinates
  std::optional<float> distance;                      // between the fingers when the pinch began
  float xScaleOriginal = 1, yScaleOriginal = 1;
};

Gesture gesture;

// The vector from this touch to the first tracked touch that is another one.
std::optional<engine::Point> ToOtherTouch(const engine::TouchEvent& event) {
  // The map runs in ascending id order, so with three fingers down the partner is the other one
  // with the smallest id.
  for (const auto& [id, other] : gesture.previousTouches) {
    if (id != event.id) return engine::Point{other.point.x - event.point.x, other.point.y - event.point.y};
  }
  return std::nullopt;
}

float Length(engine::Point v) {
  return std::hypot(v.x, v.y);
}

bool Began(const engine::TouchEvent& event, engine::DisplayObject& scene, std::size_t fingers) {
  if (!gesture.isFocus) {
    gesture = Gesture{};
    gesture.isFocus = true;
  }
  if (!gesture.distance && fingers >= 2) {
    if (const auto v = ToOtherTouch(event)) {
      // Set once per gesture: when one finger lifts and another lands, the new pinch keeps the old
      // pivot. Touches at (100, 100) and (300, 200) give (200, 150).
      if (!gesture.middlePoint)
        gesture.middlePoint = engine::Point{event.point.x + v->x / 2, event.point.y + v->y / 2};
      if (const float length = Length(*v); length > 0) {
        // Two fingers that touch down at one point give no distance: the gesture pans until one does.
        gesture.distance = length;
        gesture.xScaleOriginal = scene.xScale;
        gesture.yScaleOriginal = scene.yScale;
      }
    }
  }
  gesture.previousTouches[event.id] = event;
  return fingers >= 2;  // a second finger does not reach the items below
}

void Moved(const engine::TouchEvent& event, engine::DisplayObject& scene, std::size_t fingers, bool tracked) {
  if (gesture.distance && fingers >= 2) {
    if (const auto v = ToOtherTouch(event)) {
      // Measured against the start of the pinch, not the last move, so rounding does not build up.
      // A distance of 200 grown to 300 gives 1.5, and an original scale of 0.8 becomes 1.2 before
      // clamping. Zero, both fingers on one point, leaves the zoom alone.
      if (const float ratio = Length(*v) / *gesture.distance; ratio > 0) {
        const float scale =
            math::clamp(gesture.xScaleOriginal * ratio, TGameWindow.minZoom, TGameWindow.maxZoom);
        const engine::Point pivot = gesture.middlePoint.value_or(engine::Point{});
        TGameWindow.SetZoom(scale, scale, pivot.x, pivot.y);
      }
    }
  } else if (!gesture.distance && tracked) {
    const engine::Point last = gesture.previousTouches[event.id].point;
    scene.x += event.point.x - last.x;
    scene.y += event.point.y - last.y;
  } else {
    // Without a stored touch there is no earlier point to pan from. The touch is stored below, so
    // this finger's next move can pan.
    engine::Log("!!! Not existing event.id");
  }
  TGameWindow.SetGameScenePosition();
  if (gesture.isFocus) gesture.previousTouches[event.id] = event;
}

void Ended(const engine::TouchEvent& event) {
  gesture.previousTouches.erase(event.id);
  if (gesture.previousTouches.empty()) {
    ClearGesture();
  } else {
    // Were the distance kept, a lone finger would fit neither branch of Moved that changes the
    // scene.
    gesture.distance.reset();  // the remaining finger pans
  }
}

}  // namespace

bool PinchListener(const engine::TouchEvent& event) {
  engine::DisplayObject* scene = TGameWindow.gamescene();
  if (!scene || !TGameWindow.multitouchListening()) return false;
  const bool tracked = gesture.previousTouches.contains(event.id);
  // The event's own finger counts once, stored or not: a new finger beside one stored gives 1 + 1
  // - 0 = 2, a move of one of two stored gives 1 + 2 - 1 = 2.
  const std::size_t fingers = 1 + gesture.previousTouches.size() - (tracked ? 1 : 0);
  switch (event.phase) {
    case engine::TouchPhase::kBegan:
      return Began(event, *scene, fingers);
    case engine::TouchPhase::kMoved:
      if (gesture.isFocus) Moved(event, *scene, fingers, tracked);
      return false;
    case engine::TouchPhase::kEnded:
    case engine::TouchPhase::kCancelled:
      if (gesture.isFocus) Ended(event);
      return false;
  }
  return false;
}

void ClearGesture() {
  gesture = Gesture{};
}

bool IsGestureUnderway() {
  return gesture.isFocus;
}

}  // namespace tessel
