#pragma once

// The application's life around the frames: suspend and resume, exit, and the back and escape keys.

#include <string_view>

namespace app {

void OnGameSuspend();
void OnGameResume();
void OnGameExit();
// "back" and "escape" going down: the menu's quit dialog in the menu, the pause elsewhere. True when used.
bool OnKeyEvent(std::string_view key, bool down);

}  // namespace app
