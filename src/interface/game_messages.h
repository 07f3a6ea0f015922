#pragma once

// The game messages that the keys and the panel's buttons send, and the menu's quit confirmation.

#include <functional>
#include <string_view>

namespace ui {

// "pause" inverts the pause; "quit" returns to the menu; "exitgame" shuts the sound down. Any other
// message does nothing.
void PostGameMessage(std::string_view message);

// Stores the profiles and leaves the scene for the menu; nothing in the menu itself.
void QuitToMainMenu();

// The menu's quit confirmation; the menu installs it while it is loaded, so it does nothing elsewhere.
inline std::function<void()> QuitDialog;

}  // namespace ui
