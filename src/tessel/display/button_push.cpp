// The push button's handler: touches from the engine, "enter" and "leave" from the hover dispatch.

#include "tessel/display/button_fields.h"
#include "tessel/display/game_window.h"

namespace tessel {
namespace {

// Slots of ButtonFields::images for a push button; a toggle uses the same array in another order.
enum : std::size_t { kNormal = 0, kPressed = 1, kOver = 2 };

template <class Callback, class Argument>
bool Run(const Callback& callback, const Argument& argument) {
  const Callback copy = callback;  // the callback may rebuild the button
  return copy(argument);
}

}  // namespace

// Returns whether the input was handled. `touch` may be null for the hover inputs only, since the
// began, moved, ended and cancelled cases read its id or point.
bool PushButtonInput(engine::Group& button, ButtonInput input, const engine::TouchEvent* touch) {
  if (TGameWindow.IsListenersLocked()) return true;
  ButtonFields& fields = *ButtonOf(&button);
  if (!fields.isActive) return true;
  // Without a pressed image the normal one stays up during a press, and moving or releasing
  // changes no image.
  const bool hasPressed = static_cast<bool>(fields.images[kPressed]);
  bool result = false;
  switch (input) {
    case ButtonInput::kBegan:
      if (hasPressed) {
        ShowImage(fields.images[kNormal], false);
        ShowImage(fields.images[kOver], false);
        ShowImage(fields.images[kPressed], true);
      }
      // A press counts as handled by default, but a callback's own answer replaces this.
      result = true;
      if (fields.onEvent) {
        result = Run(fields.onEvent, ButtonEvent{.phase = ButtonPhase::kPress, .id = fields.id});
      } else if (fields.press) {
        result = Run(fields.press, *touch);
      }
      engine::SetTouchFocus(&button, touch->id);
      // Lets the moved and ended cases ignore a touch that did not begin on this button.
      fields.isFocus = true;
      TGameWindow.multitouchClear();
      break;
    case ButtonInput::kEnter:
      ShowImage(fields.images[kNormal], false);
      ShowImage(fields.images[kOver], true);
      break;
    case ButtonInput::kLeave:
      ShowImage(fields.images[kNormal], true);
      ShowImage(fields.images[kOver], false);
      break;
    case ButtonInput::kHover:
      break;
    case ButtonInput::kMoved:
      if (fields.isFocus && hasPressed) {
        // Sliding off the button shows the normal image, and sliding back on shows the pressed one
        // again while the touch is held.
        const bool inside = Inside(button, touch->point);
        ShowImage(fields.images[kNormal], !inside);
        ShowImage(fields.images[kPressed], inside);
      }
      break;
    case ButtonInput::kEnded:
    case ButtonInput::kCancelled:
      if (fields.isFocus) {
        const bool inside = Inside(button, touch->point);
        if (hasPressed) {
          ShowImage(fields.images[kNormal], true);
          ShowImage(fields.images[kPressed], false);
        }
        // The focus and the flag are dropped before any callback runs, so a callback finds the
        // touch already released.
        engine::ClearTouchFocus(touch->id);
        fields.isFocus = false;
        // A cancelled touch, or one lifted outside the bounds, only restores the look and returns
        // false.
        if (input == ButtonInput::kEnded && inside) {
          if (fields.onEvent) {
            result = Run(fields.onEvent, ButtonEvent{.phase = ButtonPhase::kRelease, .id = fields.id});
          } else if (fields.release) {
            result = Run(fields.release, *touch);
          }
        }
      }
      break;
  }
  return result;
}

void HoverButton(engine::Group& button, HoverPhase phase) {
  ButtonFields* fields = ButtonOf(&button);
  // Toggles have no hover look, and their image slots mean something else, so they must not reach
  // the push handler.
  if (!fields || fields->type == kRadio) return;
  const bool entering = phase == HoverPhase::kEnter;
  PushButtonInput(button, entering ? ButtonInput::kEnter : ButtonInput::kLeave, nullptr);
  // The handler may have removed the button; its callbacks go with it.
  if (!engine::ObjectRef<>(&button)) return;
  // Copied out of the fields, so that the callback stays alive while it runs even if it removes
  // the button.
  const auto callback = entering ? fields->onButtonEnter : fields->onButtonLeave;
  if (callback) callback(button);
}

}  // namespace tessel
