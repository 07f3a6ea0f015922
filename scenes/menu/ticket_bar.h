#pragma once

// The ticket bar: five admission tickets along the bottom edge of the screen under the welcome sign, each a
// button with its caption, and the current player's name written across the two plain tickets on the left.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display_object.h"

namespace scenes::menu {

// The pictures of the ticket bar and the menu's own pieces of its dialogs.
inline constexpr const char* kMenuPictures = "interface/menu/";

struct TicketActions {
  // In ticket order: choose the player, start, options, how to play, and achievements or quit.
  std::array<std::function<void()>, 5> onRelease;
};

std::unique_ptr<engine::DisplayObject> TicketBar(TicketActions actions);

}  // namespace scenes::menu
