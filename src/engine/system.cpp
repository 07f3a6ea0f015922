/*
 * Puts SDL's message boxes, links, window mode, pointer, locale and platform queries behind plain
 * functions. The window and the flags are file-level state that the setters change and the other
 * functions consult. Full-screen requests do nothing until SetSystemWindow has supplied a window.
 */
#include "engine/system.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

SDL_Window* system_window = nullptr;
bool fullscreen_allowed = true;
bool headless = false;
bool on_device = false;
bool exit_requested = false;

// "en_GB.UTF-8@euro" -> "en_GB"; the C and POSIX locales name no language.
std::string LanguageFromLocaleName(std::string_view name) {
  // Without a dot or an at sign the search gives npos, and the whole name is kept.
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  return std::string(name);
}

}  // namespace

void SetSystemWindow(SDL_Window* window) {
  system_window = window;
}

void SetHeadless(bool on) {
  headless = on;
}

bool IsHeadless() {
  return headless;
}

void ShowAlert(std::string_view title, std::string_view message) {
  Log("{}: {}", title, message);
  if (headless) return;
  // A string_view need not end in a null character, which SDL's C strings require, hence the
  // copies.
  const std::string title_text(title), message_text(message);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_text.c_str(), message_text.c_str(),
                               system_window) != 0) {
    Log("Cannot show the message box: {}", SDL_GetError());
  }
}

bool OpenUrl(std::string_view url) {
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log("Cannot open '{}': {}", text, SDL_GetError());
    return false;
  }
  return true;
}

// Forbidding also leaves full screen at once; allowing does not enter it.
void AllowFullscreen(bool allowed) {
  fullscreen_allowed = allowed;
  if (!allowed) SetFullscreen(false);
}

void SetFullscreen(bool fullscreen) {
  // Only entering is refused when full screen is not allowed. Leaving must still pass, as
  // AllowFullscreen relies on it.
  if (!system_window || (fullscreen && !fullscreen_allowed)) return;
  if (SDL_SetWindowFullscreen(system_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log("Cannot change the window mode: {}", SDL_GetError());
  }
}

bool IsFullscreen() {
  // The desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test covers both
  // kinds.
  return system_window && (SDL_GetWindowFlags(system_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void ShowSystemPointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool IsSystemPointerShown() {
  return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

std::string PreferredLanguage() {
  // Only the first, most preferred locale is used. Its strings are copied before the list is
  // freed.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string language;
    if (locales[0].language) {
      language = locales[0].language;
      if (locales[0].country) language += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    language = LanguageFromLocaleName(language);
    if (!language.empty()) return language;
  }
  // A variable that is unset, empty or names no language passes the turn to the next: LC_ALL=C
  // with LANG=de_DE.UTF-8 gives "de_DE".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      if (std::string language = LanguageFromLocaleName(value); !language.empty()) return language;
    }
  }
  return {};
}

std::string PlatformName() {
  std::string platform = SDL_GetPlatform();
  if (platform == "Linux") return "linux";
  if (platform == "Windows") return "windows";
  if (platform == "Mac OS X") return "macos";
  if (platform == "Android") return "android";
  if (platform == "iOS") return "ios";
  return platform;
}

void SetOnDevice(bool on) {
  on_device = on;
}

bool IsOnDevice() {
  return on_device;
}

void RequestExit() {
  exit_requested = true;
}

bool IsExitRequested() {
  return exit_requested;
}

}  // namespace engine
