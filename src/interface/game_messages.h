#pragma once

// The game messages that the keys and the panel's buttons send, and the menu's quit confirmation.

#include <functional>
#include <string_view>

namespace ui {

// "pause" inverts the pause; "exitgame" shuts the sound down. Any other message does nothing.
void PostGameMessage(std::string_view message);

// The menu's quit confirmation; the menu installs it while it is loaded, so it does nothing elsewhere.
inline std::function<void()> QuitDialog;

}  // namespace ui
