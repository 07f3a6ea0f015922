#pragma once

// Push buttons and toggle buttons with their image states and labels. A button takes the focus of the
// touch that pressed it, so that its release comes back to it, and ends any pinch of the root window.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "tessel/base/globals.h"
#include "tessel/base/value.h"
#include "tessel/display/button_images.h"
#include "tessel/display/text_item_fonts.h"

namespace tessel {

enum class ButtonPhase { kPress, kRelease };

// What onEvent hears.
struct ButtonEvent {
  ButtonPhase phase = ButtonPhase::kPress;
  Value id;  // the button's id, nil when it has none
};

using ButtonTouch = std::function<bool(const engine::TouchEvent&)>;

struct ButtonDesc {
  std::string name;         // required
  ButtonKind type = kPush;  // kRadio makes a toggle; anything else a push button
  // Paths without extension. Push: normal, pressed, over. Toggle: off, on, pressed while off, pressed while
  // on.
  std::vector<std::string> graphics;
  engine::Directory root =
      engine::Directory::kResources;  // push only; toggle images always come from the resources
  std::string label;                  // a string key; "#" + text shows the text itself
  std::optional<FontSpec> font;       // the label font; the system face at 20 in white by default
  ButtonTouch touch;                  // push: pressed
  ButtonTouch command;                // released inside the button
  std::function<bool(const ButtonEvent&)> onEvent;       // push: replaces touch and command
  std::function<void(engine::Group&)> onEnter, onLeave;  // push: after the hover look changed
  Value id;
  float x = 0, y = 0;  // the centre
  bool visible = true;
};

// Builds and registers a button. Without a name nothing is built.
std::unique_ptr<engine::DisplayObject> Button(const ButtonDesc& desc);

// Replaces the label by the raw text (not looked up).
void SetButtonLabel(std::string_view name, std::string_view text);
// Shows a toggle's off or on image and stores the state.
void SetButtonToggleState(std::string_view name, bool on);
bool GetButtonToggleState(std::string_view name);
// While inactive a push button swallows touches and hover without reacting.
void SetButtonActive(std::string_view name, bool flag);

}  // namespace tessel
