#include "tessel/display/hover.h"

#include <optional>

#include "tessel/base/globals.h"
#include "tessel/display/button_fields.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

// Held by id: a callback may remove it, or switch the scene, at any time.
engine::ObjectRef<> hovered;
std::optional<engine::Point> previous_pointer;

// The topmost hover target under the point. Shown or hit-testable children only; inside a group first.
engine::DisplayObject* FindTarget(const engine::Group& group, engine::Point p) {
  for (auto it = group.children().rbegin(); it != group.children().rend(); ++it) {
    engine::DisplayObject& child = **it;
    if (!child.IsShown() && !child.hitTestable) continue;
    if (child.IsGroup()) {
      if (engine::DisplayObject* hit = FindTarget(static_cast<const engine::Group&>(child), p)) return hit;
    }
    const auto* fields = FieldsAs<ItemFields>(child);
    if (fields && fields->hoverMouse && child.ContentBounds().Contains(p)) return &child;
  }
  return nullptr;
}

void RunHook(const SceneHook& hook) {
  const SceneHook copy = hook;
  if (copy) copy();
}

void Cross(engine::DisplayObject& object, HoverPhase phase) {
  const auto* fields = FieldsAs<ItemFields>(object);
  const bool entering = phase == HoverPhase::kEnter;
  if (!object.name.empty()) {
    const std::function<bool()> own = fields ? (entering ? fields->onEnter : fields->onLeave) : nullptr;
    if (own) {
      own();
    } else if (entering) {
      gGameWindow.OnMouseEnter = object.name;
      RunHook(TGameWindow.OnMouseEnter);
    } else {
      gGameWindow.OnMouseLeave = object.name;
      RunHook(TGameWindow.OnMouseLeave);
    }
  } else if (fields) {
    if (engine::Group* button = fields->button.get()) HoverButton(*button, phase);
  }
}

}  // namespace

void OnPointerMoved(engine::Point content) {
  engine::Group* cursors = TGameWindow.cursors();
  if (!cursors) return;
  previous_pointer = engine::Point{cursors->x, cursors->y};
  cursors->x = content.x;
  cursors->y = content.y;

  const engine::Group* root = TGameWindow.object();
  const engine::ObjectRef<> hit(root ? FindTarget(*root, content) : nullptr);
  if (hit != hovered) {
    // A remembered object that is gone is forgotten, not left; a hit that the leave removed is not entered.
    if (engine::DisplayObject* old = hovered.get()) Cross(*old, HoverPhase::kLeave);
    hovered = hit;
    if (engine::DisplayObject* now = hit.get()) Cross(*now, HoverPhase::kEnter);
  } else if (engine::DisplayObject* same = hovered.get()) {
    const auto* fields = FieldsAs<ItemFields>(*same);
    if (fields && fields->onMove) {
      const auto onMove = fields->onMove;
      onMove();
    }
  }
}

void ResetHover() {
  hovered = {};
  previous_pointer.reset();
}

namespace gSDK {

void DispatchMouseListener(bool reset) {
  if (!TGameWindow.cursors()) return;
  if (reset) hovered = {};
  OnPointerMoved(previous_pointer.value_or(engine::Point{}));
}

}  // namespace gSDK
}  // namespace tessel
