// The toggle button's handler. Touching never changes the state: the release callback decides.

#include "tessel/display/button_fields.h"
#include "tessel/display/game_window.h"

namespace tessel {
namespace {

// Indices into the button's images. The pressed picture of a state directly follows its plain one.
enum : std::size_t { kOff = 0, kPressedOff = 1, kOn = 2, kPressedOn = 3 };

// Switches between the two pictures of the current state and leaves the other state's pair alone.
// That is why a touch that begins hides both plain pictures first.
void ShowHeld(ButtonFields& fields, bool held) {
  const std::size_t plain = fields.state ? kOn : kOff;
  const std::size_t pressed = fields.state ? kPressedOn : kPressedOff;
  ShowImage(fields.images[plain], !held);
  ShowImage(fields.images[pressed], held);
}

}  // namespace

bool ToggleButtonTouch(engine::Group& button, const engine::TouchEvent& touch) {
  if (TGameWindow.IsListenersLocked()) return true;
  ButtonFields& fields = *ButtonOf(&button);
  bool result = true;
  switch (touch.phase) {
    case engine::TouchPhase::kBegan:
      ShowImage(fields.images[kOff], false);
      ShowImage(fields.images[kOn], false);
      ShowHeld(fields, true);
      engine::SetTouchFocus(&button, touch.id);
      fields.isFocus = true;
      TGameWindow.multitouchClear();
      break;
    case engine::TouchPhase::kMoved:
      if (fields.isFocus) ShowHeld(fields, Inside(button, touch.point));
      break;
    case engine::TouchPhase::kEnded:
    case engine::TouchPhase::kCancelled:
      if (fields.isFocus) {
        ShowHeld(fields, false);
        // A cancelled touch, or a finger lifted outside the button, ends with the plain picture
        // back and no callback. That picture is restored before the callback runs, so whatever the
        // callback shows for a new state is not overwritten here.
        if (touch.phase == engine::TouchPhase::kEnded && Inside(button, touch.point) && fields.release) {
          // Called through a copy, so the running function survives if it replaces fields.release.
          const ButtonTouch command = fields.release;
          result = command(touch);
        }
        engine::ClearTouchFocus(touch.id);
        fields.isFocus = false;
      }
      break;
  }
  return result;
}

}  // namespace tessel
