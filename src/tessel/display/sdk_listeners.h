#pragma once

// Global engine event listeners: the per-frame event, keys and pointer movement. A listener is removed by
// the token that adding it gave.

#include <cstdint>
#include <functional>

#include "engine/geometry.h"
#include "engine/input.h"

namespace tessel::gSDK {

enum class ListenerToken : std::uint64_t { kNone = 0 };

using FrameListener = std::function<void()>;
using KeyListener = std::function<bool(const engine::KeyEvent&)>;  // true when it used the key
using PointerListener = std::function<void(engine::Point content)>;

// An empty function adds nothing and gives kNone.
ListenerToken addRuntimeListener(FrameListener listener);
ListenerToken addRuntimeListener(KeyListener listener);
ListenerToken addRuntimeListener(PointerListener listener);
// An unknown or spent token does nothing. A listener removed while an event is delivered is not called
// for it any more.
void removeRuntimeListener(ListenerToken token);

// Delivery, called by the main loop: every listener of the kind, in the order they were added.
void DispatchEnterFrame();
// True when any key listener used the key.
bool DispatchKey(const engine::KeyEvent& event);
void DispatchPointerMove(engine::Point content);

}  // namespace tessel::gSDK
