#pragma once

// What a button keeps, shared by its builder, its two touch handlers and the hover dispatch.

#include <array>
#include <functional>
#include <optional>

#include "engine/display_object.h"
#include "engine/geometry.h"
#include "tessel/display/button.h"
#include "tessel/display/registry.h"

namespace tessel {

// The phases that reach a push button: the engine's touch phases and the hover dispatch's.
enum class ButtonInput { kBegan, kMoved, kEnded, kCancelled, kEnter, kLeave, kHover };
enum class HoverPhase { kEnter, kLeave };

struct ButtonFields : ItemFields {
  ButtonKind type = kPush;
  std::optional<FontSpec> font;          // as the descriptor gave it
  engine::ObjectRef<engine::Text> text;  // the label
  // Push: normal, pressed, over. Toggle: off, pressed while off, on, pressed while on.
  std::array<engine::ObjectRef<>, 4> images;
  ButtonTouch press, release;
  std::function<bool(const ButtonEvent&)> onEvent;
  std::function<void(engine::Group&)> onButtonEnter, onButtonLeave;
  Value id;
  bool state = false;  // toggle: on
  bool isActive = true;
  bool isFocus = false;  // a touch is held
};

// The button's fields, or null for any other object.
ButtonFields* ButtonOf(engine::DisplayObject* object);

bool PushButtonInput(engine::Group& button, ButtonInput input, const engine::TouchEvent* touch);
bool ToggleButtonTouch(engine::Group& button, const engine::TouchEvent& touch);

// The hover dispatch on one of the button's images: the handler's "enter" or "leave", then onEnter or
// onLeave of the button.
void HoverButton(engine::Group& button, HoverPhase phase);

// Shows or hides an image of the button when it has one.
void ShowImage(const engine::ObjectRef<>& image, bool shown);

// The touch lies within the button's bounds, edges included.
bool Inside(const engine::Group& button, engine::Point point);

}  // namespace tessel
