#pragma once

// The game messages that the keys and the panel's buttons send, and the menu's quit confirmation.

#include <functional>
#include <string_view>

namespace ui {

// "pause" inverts the pause and opens the options dialog with it or closes it, unless the dialog is fading
// out; "quit" leaves for the menu; "exitgame" shuts the sound down. Any other message does nothing.
void PostGameMessage(std::string_view message);

// Unless the menu is the current scene, leaves for it through the scene change.
void QuitToMainMenu();

// The menu's quit confirmation; the menu installs it while it is loaded, so it does nothing elsewhere.
inline std::function<void()> QuitDialog;

}  // namespace ui
