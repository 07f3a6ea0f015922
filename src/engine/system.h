#pragma once

// What the game asks of the operating system: alerts, links, the window mode, the pointer, the user's
// language, the platform's name, and leaving.

#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

// The window that full-screen requests act on (the app hands over the one the video part opened).
void SetSystemWindow(SDL_Window* window);

// Headless runs show no dialogs: alerts are only logged.
void SetHeadless(bool headless);
bool IsHeadless();

// A modal message box; logged as well, and only logged when headless or when no box can be shown.
void ShowAlert(std::string_view title, std::string_view message);

// Hands an address to the system's browser. False (and logged) when the system refuses it.
bool OpenUrl(std::string_view url);

// Desktop window mode: full screen on the desktop's resolution, or a normal window. A window of a size
// the player asked for is never made full screen.
void SetFullscreen(bool fullscreen);
void AllowFullscreen(bool allowed);
bool IsFullscreen();

// The system's mouse pointer (the game may draw its own instead).
void ShowSystemPointer(bool shown);
bool IsSystemPointerShown();

// The user's preferred interface language, as language or language_REGION ("de", "en_GB"), from the
// system's locale list, else from LANG; empty when neither says.
std::string PreferredLanguage();

// The operating platform: "linux", "windows", "macos", "android", "ios" or the system's own name.
std::string PlatformName();

// Whether the game runs on a real device rather than in a development setup; the app decides.
void SetOnDevice(bool onDevice);
bool IsOnDevice();

// Asks the main loop to end after the current frame.
void RequestExit();
bool IsExitRequested();

}  // namespace engine
