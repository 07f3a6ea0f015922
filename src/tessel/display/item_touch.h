#pragma once

// The touch listener of items built by GameItem, RectItem and CircleItem. An item with a handler of its
// own calls it; any other reports its name in gGameWindow and asks the scene's hook. A false answer lets
// the touch go on to the item below, which reports its own name to the same hook.

#include <functional>

#include "engine/display_object.h"

namespace tessel {

// What the listener reads of the root window: the touch lock and the scene's click and release hooks.
struct ItemTouchRouting {
  bool lockTouchListener = false;  // while set, item touches are swallowed
  std::function<bool()> OnClick, OnMouseUp;
};
inline ItemTouchRouting gItemTouchRouting;

// A listener for the object, reading its ItemFields when a touch arrives. Items do not take the focus of
// a touch, so a move or an end goes to whatever item is under the finger at that moment.
engine::TouchListener ItemTouchListener(engine::DisplayObject& object);

}  // namespace tessel
