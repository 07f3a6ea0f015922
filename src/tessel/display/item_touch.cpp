/*
 * Builds the closure that turns a touch on an item into a call of the item's own handler or of the
 * scene's hook, and passes the handler's answer back to the engine.
 */
#include "tessel/display/item_touch.h"

#include "tessel/base/globals.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

// Handlers run from copies: a handler may replace itself or remove its item while it runs.
bool Call(std::function<bool()> handler) {
  return handler ? handler() : false;
}

}  // namespace

engine::TouchListener ItemTouchListener(engine::DisplayObject& object) {
  // The closure keeps an ObjectRef and tests it on each touch, so one that arrives after the
  // object is gone answers false.
  return [item = engine::ObjectRef<>(&object)](const engine::TouchEvent& event) {
    if (gItemTouchRouting.lockTouchListener) return true;
    engine::DisplayObject* object = item.get();
    if (!object) return false;
    const ItemFields& fields = Fields(*object);
    switch (event.phase) {
      case engine::TouchPhase::kBegan:
        if (fields.command) return Call(fields.command);
        // Stored before the hook runs, because the hook takes no arguments.
        gGameWindow.OnClick = object->name;
        return Call(gItemTouchRouting.OnClick);
      case engine::TouchPhase::kMoved:
        if (fields.slide) {
          const auto slide = fields.slide;
          slide(event.point.x, event.point.y);
        }
        return false;
      case engine::TouchPhase::kEnded:
        if (fields.touchRelease) return Call(fields.touchRelease);
        gGameWindow.OnMouseUp = object->name;
        return Call(gItemTouchRouting.OnMouseUp);
      default:
        return false;
    }
  };
}

}  // namespace tessel
